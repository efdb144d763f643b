// The "..." button: the folder picker opens at the folder picked last (before the first pick at the
// field's folder, else at home), and a pick becomes the field's text with one final separator and
// the remembered last folder.

#include "app/ErrorReporting.h"
#include "common/Failure.h"
#include "common/StepRunner.h"
#include "common/Texts.h"
#include "folder/FolderBrowser.h"
#include "folder/OutputFolder.h"
#include "folder/Settings.h"
#include "support/Fakes.h"
#include "support/SettingsSandbox.h"
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

const QString Unset = QStringLiteral("<unset>");
// From the fixture's desktop, in the separators of the system the tests run on.
const QString DesktopDefault = QDir::toNativeSeparators(QStringLiteral("/home/user/Desktop/"));
// Where the picker opens when neither a last pick nor the field names an existing folder.
const QString Home = QDir::toNativeSeparators(QDir::homePath());

QString storedLastFolder() {
    const QString folder = Settings().lastFolder();
    return folder.isEmpty() ? Unset : folder;
}
QString storedOutputFolder() {
    return Settings().outputFolder(Unset);
}

// A picker that cannot be shown.
class BrokenPicker : public RecordingDialogs {
public:
    QString browseForFolder(QWidget* owner, const QString& title, const QString& start) override {
        RecordingDialogs::browseForFolder(owner, title, start);
        throw Failure(QStringLiteral("Automation error"));
    }
};

// The window with an empty catalogue: these tests are about the folder field alone.
struct Fixture : WindowFixture {
    Fixture()
        : WindowFixture(std::vector<TemplateRecord>{}) {}
};

} // namespace

class TestFolderBrowser : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void pickedFolderGetsOneFinalSeparator_data();
    void pickedFolderGetsOneFinalSeparator();
    void cancelChangesNothing();
    void firstUseStartsWhereTheUserIs_data();
    void firstUseStartsWhereTheUserIs();
    void opensAtTheLastPickNotAtTheFieldsText();
    void pickingTheShownFolderAgainKeepsTheField();
    void pickerFailureIsReportedAtLine100();
    void failedStoreStillSetsTheField();
    void settingTheFieldIsLabelledByTheKindOfFolder_data();
    void settingTheFieldIsLabelledByTheKindOfFolder();

private:
    SettingsSandbox sandbox;
};

void TestFolderBrowser::initTestCase() {
    QVERIFY(sandbox.start());
}

void TestFolderBrowser::init() {
    QVERIFY(sandbox.fresh());
}

void TestFolderBrowser::pickedFolderGetsOneFinalSeparator_data() {
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QString>("field");
    // The field shows the folder in native separators.
    QTest::newRow("root") << QStringLiteral("/") << QDir::toNativeSeparators(QStringLiteral("/"));
    QTest::newRow("deeper folder") << QStringLiteral("/srv/work/out")
                                   << QDir::toNativeSeparators(QStringLiteral("/srv/work/out/"));
    QTest::newRow("blanks and non-ascii")
        << QString::fromUtf8("/home/zoë/my out ")
        << QDir::toNativeSeparators(QString::fromUtf8("/home/zoë/my out /"));
}

void TestFolderBrowser::pickedFolderGetsOneFinalSeparator() {
    QFETCH(QString, picked);
    QFETCH(QString, field);
    Fixture fx;
    MainWindow form(fx.services());
    form.runStartUp();
    fx.dialogs.browseAnswer = picked;
    form.browseButton()->click();

    // First use: the field's folder (the fixture's desktop) does not exist, so the picker starts
    // at home.
    QCOMPARE(fx.dialogs.browseStartFolders, QStringList{Home});
    QCOMPARE(form.folderEdit()->text(), field);
    QCOMPARE(storedLastFolder(), picked);
    QCOMPARE(storedOutputFolder(), field);
    QVERIFY(fx.dialogs.messages.empty());
}

void TestFolderBrowser::cancelChangesNothing() {
    Settings().setLastFolder(QStringLiteral("/srv/last"));
    Settings().setOutputFolder(QStringLiteral("/srv/typed/"));
    Fixture fx;
    MainWindow form(fx.services());
    form.runStartUp();
    fx.dialogs.browseAnswer = QString();
    QSignalSpy changes(form.folderEdit(), &QLineEdit::textChanged);
    form.browseButton()->click();

    QCOMPARE(fx.dialogs.browseStartFolders, QStringList{QStringLiteral("/srv/last")});
    QCOMPARE(changes.count(), 0);
    QCOMPARE(form.folderEdit()->text(), QStringLiteral("/srv/typed/"));
    QCOMPARE(storedLastFolder(), QStringLiteral("/srv/last"));
    QCOMPARE(storedOutputFolder(), QStringLiteral("/srv/typed/"));
    QVERIFY(fx.dialogs.messages.empty());
}

void TestFolderBrowser::firstUseStartsWhereTheUserIs_data() {
    QTest::addColumn<QString>("lastPick");  // stored before the start; empty for none
    QTest::addColumn<QString>("fieldText"); // "<existing>" stands for an existing folder
    QTest::addColumn<QString>("start");     // the same placeholder

    QTest::newRow("field names an existing folder") << QString() << "<existing>/"
                                                    << "<existing>";
    QTest::newRow("field names a missing folder") << QString() << "/no/such/folder/" << Home;
    QTest::newRow("field is empty") << QString() << QString() << Home;
    QTest::newRow("picked before") << "/srv/last"
                                   << "<existing>/"
                                   << "/srv/last";
}

void TestFolderBrowser::firstUseStartsWhereTheUserIs() {
    QFETCH(QString, lastPick);
    QFETCH(QString, fieldText);
    QFETCH(QString, start);
    QTemporaryDir existing;
    QVERIFY(existing.isValid());
    const QString placeholder = QStringLiteral("<existing>");
    const QString existingPath = QDir::toNativeSeparators(existing.path());
    if (!lastPick.isEmpty())
        Settings().setLastFolder(lastPick);
    Fixture fx;
    MainWindow form(fx.services());
    form.runStartUp();
    form.folderEdit()->setText(
        QDir::toNativeSeparators(fieldText.replace(placeholder, existingPath)));
    fx.dialogs.browseAnswer = QString();
    form.browseButton()->click();
    QCOMPARE(fx.dialogs.browseStartFolders, QStringList{start.replace(placeholder, existingPath)});
}

void TestFolderBrowser::opensAtTheLastPickNotAtTheFieldsText() {
    {
        Fixture fx;
        MainWindow form(fx.services());
        form.runStartUp();
        fx.dialogs.browseAnswer = QStringLiteral("/srv/a");
        form.browseButton()->click();
        form.folderEdit()->setText(QStringLiteral("/typed/elsewhere/"));
        fx.dialogs.browseAnswer = QString();
        form.browseButton()->click();
        QCOMPARE(fx.dialogs.browseStartFolders, (QStringList{Home, QStringLiteral("/srv/a")}));
        QCOMPARE(form.folderEdit()->text(), QStringLiteral("/typed/elsewhere/"));
    }
    // The next start remembers the pick; the field shows what was typed last.
    Fixture fx;
    MainWindow form(fx.services());
    form.runStartUp();
    QCOMPARE(form.folderEdit()->text(), QStringLiteral("/typed/elsewhere/"));
    fx.dialogs.browseAnswer = QStringLiteral("/");
    form.browseButton()->click();
    QCOMPARE(fx.dialogs.browseStartFolders, QStringList{QStringLiteral("/srv/a")});
    QCOMPARE(storedLastFolder(), QStringLiteral("/"));
}

void TestFolderBrowser::pickingTheShownFolderAgainKeepsTheField() {
    const QString shown = QDir::toNativeSeparators(QStringLiteral("/srv/a/"));
    Settings().setOutputFolder(shown);
    Fixture fx;
    MainWindow form(fx.services());
    form.runStartUp();
    fx.dialogs.browseAnswer = QStringLiteral("/srv/a");
    form.browseButton()->click();
    QCOMPARE(form.folderEdit()->text(), shown);
    QCOMPARE(storedOutputFolder(), shown);
    QCOMPARE(storedLastFolder(), QStringLiteral("/srv/a"));
}

void TestFolderBrowser::pickerFailureIsReportedAtLine100() {
    Fixture fx;
    BrokenPicker dialogs;
    MainWindow::Services services = fx.services();
    MainWindow form(MainWindow::Services{services.desktop, dialogs, services.store, services.skin,
                                         services.draw, services.applicationFolder,
                                         services.tempFolder});
    form.runStartUp();
    QCOMPARE(form.folderEdit()->text(), DesktopDefault);
    form.browseButton()->click();

    QCOMPARE(dialogs.errorLabels(), QList<int>{100});
    QCOMPARE(dialogs.messages.front().text, errorDialogText(QStringLiteral("Automation error"),
                                                            ErrorLocation::BrowseForFolder, 100));
    // The empty result ends the handler: nothing changed.
    QCOMPARE(form.folderEdit()->text(), DesktopDefault);
    QCOMPARE(storedLastFolder(), Unset);
    QCOMPARE(storedOutputFolder(), DesktopDefault);
}

// A failed store of the pick is reported at 104, and the field is set all the same; the field's
// own store then fails too, which the user is told once.
void TestFolderBrowser::failedStoreStillSetsTheField() {
#ifdef Q_OS_WIN
    QSKIP("blocks the INI store's folder with a file; the registry has no folder to block");
#endif
    Fixture fx;
    MainWindow form(fx.services());
    form.runStartUp();
    const QString settingsFile = Settings().filePath();
    {
        // Tests run as root, whom permissions do not stop: a file where the folder must go.
        QFile blocker(QFileInfo(settingsFile).absolutePath());
        QVERIFY(QFile::remove(settingsFile));
        QVERIFY(QDir().rmdir(blocker.fileName()));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    fx.dialogs.browseAnswer = QStringLiteral("/srv/b");
    form.browseButton()->click();
    QCOMPARE(form.folderEdit()->text(), QDir::toNativeSeparators(QStringLiteral("/srv/b/")));
    QCOMPARE(fx.dialogs.errorLabels(), QList<int>{104});
    QCOMPARE(int(fx.dialogs.messages.size()), 2);
    QCOMPARE(fx.dialogs.messages[0].text,
             errorDialogText(settingsNotStoredFailureText().arg(settingsFile),
                             ErrorLocation::BrowseForFolder, 104));
    QCOMPARE(fx.dialogs.messages[1].text,
             outputFolderNotStoredText().arg(QDir::toNativeSeparators(settingsFile)));

    // A second pick: the error dialog again, for the pick is a command of its own; the field's
    // store failure was told already.
    fx.dialogs.browseAnswer = QStringLiteral("/srv/c");
    form.browseButton()->click();
    QCOMPARE(form.folderEdit()->text(), QDir::toNativeSeparators(QStringLiteral("/srv/c/")));
    QCOMPARE(fx.dialogs.errorLabels(), (QList<int>{104, 104}));
    QCOMPARE(int(fx.dialogs.messages.size()), 3);
}

// Setting the field is step 106 for a folder, 108 for a root, which comes back from the picker with
// its separator: a failure there names that step.
void TestFolderBrowser::settingTheFieldIsLabelledByTheKindOfFolder_data() {
    QTest::addColumn<QString>("picked");
    QTest::addColumn<int>("label");
    QTest::addColumn<QString>("text");
    QTest::newRow("folder") << QStringLiteral("/srv/work") << 106
                            << QDir::toNativeSeparators(QStringLiteral("/srv/work/"));
    QTest::newRow("root") << QStringLiteral("/") << 108 << QDir::toNativeSeparators("/");
    QTest::newRow("drive root") << QStringLiteral("C:\\") << 108 << QStringLiteral("C:\\");
}

void TestFolderBrowser::settingTheFieldIsLabelledByTheKindOfFolder() {
    QFETCH(QString, picked);
    QFETCH(int, label);
    QFETCH(QString, text);
#ifndef Q_OS_WIN
    if (picked.contains(QLatin1Char('\\')))
        QSKIP("a drive root is a Windows path");
#endif
    RecordingDialogs dialogs;
    dialogs.browseAnswer = picked;
    ErrorDialog errors(dialogs, nullptr);
    StepRunner steps(ErrorLocation::BrowseForFolder, errors);
    QStringList set;
    chooseOutputFolder(steps, dialogs, nullptr, QString(), [&](const QString& t) {
        set << t;
        throw Failure(QStringLiteral("Automation error"));
    });
    QCOMPARE(set, QStringList{text});
    QCOMPARE(dialogs.errorLabels(), QList<int>{label});
    QCOMPARE(storedLastFolder(), picked);
}

QTEST_MAIN(TestFolderBrowser)
#include "tst_folderbrowser.moc"
