// The "..." button: the folder picker opens at the folder picked last (before the first pick at the
// field's folder, else at home), and a pick becomes the field's text with one final separator and
// the remembered last folder.

#include "common/Failure.h"
#include "common/StepRunner.h"
#include "common/Texts.h"
#include "folder/FolderBrowser.h"
#include "folder/OutputFolder.h"
#include "folder/Settings.h"
#include "support/CreatorFixture.h"
#include "support/SettingsSandbox.h"
#include <QFile>
#include <QFileInfo>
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

// The creator with an empty catalogue: these tests are about the folder field alone.
struct Fixture : CreatorFixture {
    Fixture()
        : CreatorFixture(std::make_unique<TemplateStore>(std::vector<TemplateRecord>{})) {}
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
    void pickerFailureIsReported();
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
    fx.creator->startUp();
    fx.dialogs.browseAnswer = picked;
    fx.creator->browseForFolder();

    // First use: the field's folder (the fixture's desktop) does not exist, so the picker starts
    // at home.
    QCOMPARE(fx.dialogs.browseStartFolders, QStringList{Home});
    QCOMPARE(fx.view.folderText, field);
    QCOMPARE(storedLastFolder(), picked);
    QCOMPARE(storedOutputFolder(), field);
    QVERIFY(fx.dialogs.messages.empty());
}

void TestFolderBrowser::cancelChangesNothing() {
    Settings().setLastFolder(QStringLiteral("/srv/last"));
    Settings().setOutputFolder(QStringLiteral("/srv/typed/"));
    Fixture fx;
    fx.creator->startUp();
    fx.dialogs.browseAnswer = QString();
    const qsizetype fieldChanges = fx.view.calls.count(QStringLiteral("folder"));
    fx.creator->browseForFolder();

    QCOMPARE(fx.dialogs.browseStartFolders, QStringList{QStringLiteral("/srv/last")});
    QCOMPARE(fx.view.calls.count(QStringLiteral("folder")), fieldChanges);
    QCOMPARE(fx.view.folderText, QStringLiteral("/srv/typed/"));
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
    fx.creator->startUp();
    fx.view.setFolderText(QDir::toNativeSeparators(fieldText.replace(placeholder, existingPath)));
    fx.dialogs.browseAnswer = QString();
    fx.creator->browseForFolder();
    QCOMPARE(fx.dialogs.browseStartFolders, QStringList{start.replace(placeholder, existingPath)});
}

void TestFolderBrowser::opensAtTheLastPickNotAtTheFieldsText() {
    {
        Fixture fx;
        fx.creator->startUp();
        fx.dialogs.browseAnswer = QStringLiteral("/srv/a");
        fx.creator->browseForFolder();
        fx.view.setFolderText(QStringLiteral("/typed/elsewhere/"));
        fx.dialogs.browseAnswer = QString();
        fx.creator->browseForFolder();
        QCOMPARE(fx.dialogs.browseStartFolders, (QStringList{Home, QStringLiteral("/srv/a")}));
        QCOMPARE(fx.view.folderText, QStringLiteral("/typed/elsewhere/"));
    }
    // The next start remembers the pick; the field shows what was typed last.
    Fixture fx;
    fx.creator->startUp();
    QCOMPARE(fx.view.folderText, QStringLiteral("/typed/elsewhere/"));
    fx.dialogs.browseAnswer = QStringLiteral("/");
    fx.creator->browseForFolder();
    QCOMPARE(fx.dialogs.browseStartFolders, QStringList{QStringLiteral("/srv/a")});
    QCOMPARE(storedLastFolder(), QStringLiteral("/"));
}

void TestFolderBrowser::pickingTheShownFolderAgainKeepsTheField() {
    const QString shown = QDir::toNativeSeparators(QStringLiteral("/srv/a/"));
    Settings().setOutputFolder(shown);
    Fixture fx;
    fx.creator->startUp();
    fx.dialogs.browseAnswer = QStringLiteral("/srv/a");
    fx.creator->browseForFolder();
    QCOMPARE(fx.view.folderText, shown);
    QCOMPARE(storedOutputFolder(), shown);
    QCOMPARE(storedLastFolder(), QStringLiteral("/srv/a"));
}

void TestFolderBrowser::pickerFailureIsReported() {
    Fixture fx;
    fx.dialogs.browseFailure = QStringLiteral("Automation error");
    fx.creator->startUp();
    QCOMPARE(fx.view.folderText, DesktopDefault);
    fx.creator->browseForFolder();

    QCOMPARE(fx.errors.labels(), QList<int>{label(BrowseStep::ShowPicker)});
    QCOMPARE(fx.errors.reports.front().description, QStringLiteral("Automation error"));
    QCOMPARE(fx.errors.reports.front().location, ErrorLocation::BrowseForFolder);
    // The empty result ends the handler: nothing changed.
    QCOMPARE(fx.view.folderText, DesktopDefault);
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
    fx.creator->startUp();
    const QString settingsFile = Settings().filePath();
    {
        // Tests run as root, whom permissions do not stop: a file where the folder must go.
        QFile blocker(QFileInfo(settingsFile).absolutePath());
        QVERIFY(QFile::remove(settingsFile));
        QVERIFY(QDir().rmdir(blocker.fileName()));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    fx.dialogs.browseAnswer = QStringLiteral("/srv/b");
    fx.creator->browseForFolder();
    QCOMPARE(fx.view.folderText, QDir::toNativeSeparators(QStringLiteral("/srv/b/")));
    QCOMPARE(fx.errors.labels(), QList<int>{label(BrowseStep::StoreLastFolder)});
    QCOMPARE(fx.errors.reports.front().description,
             settingsNotStoredFailureText().arg(settingsFile));
    QCOMPARE(int(fx.dialogs.messages.size()), 1);
    QCOMPARE(fx.dialogs.messages[0].text,
             outputFolderNotStoredText().arg(QDir::toNativeSeparators(settingsFile)));

    // A second pick: the error dialog again, for the pick is a command of its own; the field's
    // store failure was told already.
    fx.dialogs.browseAnswer = QStringLiteral("/srv/c");
    fx.creator->browseForFolder();
    QCOMPARE(fx.view.folderText, QDir::toNativeSeparators(QStringLiteral("/srv/c/")));
    QCOMPARE(fx.errors.labels(), QList<int>(2, label(BrowseStep::StoreLastFolder)));
    QCOMPARE(int(fx.dialogs.messages.size()), 1);
}

// Setting the field is step 106 for a folder, 108 for a root, which comes back from the picker with
// its separator: a failure there names that step.
void TestFolderBrowser::settingTheFieldIsLabelledByTheKindOfFolder_data() {
    QTest::addColumn<QString>("picked");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("text");
    const int folder = label(BrowseStep::SetFieldWithSeparator);
    const int root = label(BrowseStep::SetFieldAsPicked);
    QTest::newRow("folder") << QStringLiteral("/srv/work") << folder
                            << QDir::toNativeSeparators(QStringLiteral("/srv/work/"));
    QTest::newRow("root") << QStringLiteral("/") << root << QDir::toNativeSeparators("/");
    QTest::newRow("drive root") << QStringLiteral("C:\\") << root << QStringLiteral("C:\\");
}

void TestFolderBrowser::settingTheFieldIsLabelledByTheKindOfFolder() {
    QFETCH(QString, picked);
    QFETCH(int, step);
    QFETCH(QString, text);
#ifndef Q_OS_WIN
    if (picked.contains(QLatin1Char('\\')))
        QSKIP("a drive root is a Windows path");
#endif
    RecordingDialogs dialogs;
    dialogs.browseAnswer = picked;
    RecordingReporter errors;
    StepRunner steps(ErrorLocation::BrowseForFolder, errors);
    Settings settings;
    QStringList set;
    chooseOutputFolder(steps, dialogs, settings, nullptr, QString(), [&](const QString& t) {
        set << t;
        throw Failure(QStringLiteral("Automation error"));
    });
    QCOMPARE(set, QStringList{text});
    QCOMPARE(errors.labels(), QList<int>{step});
    QCOMPARE(storedLastFolder(), picked);
}

QTEST_GUILESS_MAIN(TestFolderBrowser)
#include "tst_folderbrowser.moc"
