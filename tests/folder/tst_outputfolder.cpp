// The output folder field: its default from the user's desktop folder, its first value at start-up,
// and the store of every change of its text.

#include "common/Failure.h"
#include "common/Texts.h"
#include "folder/FolderBrowser.h"
#include "folder/OutputFolder.h"
#include "folder/Settings.h"
#include "platform/SettingsFormat.h"
#include "support/CreatorFixture.h"
#include "support/SettingsSandbox.h"
#include "support/SpecialFiles.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdlib>
#include <memory>
#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace {

const QString Desktop = QStringLiteral("/home/ana/Desktop");
const QString Unset = QStringLiteral("<unset>");

// Set in a copy of this executable that only reports where the system's desktop folder is, under
// the environment it was started with (the locations are read before any test mode applies).
const char* const DesktopChildOut = "QUORVANE_DESKTOP_CHILD_OUT";

[[noreturn]] void runAsDesktopChild(const QString& outFile) {
    const std::optional<QString> folder = platform::makeSystemDesktop()->desktopFolder();
    QFile out(outFile);
    if (!out.open(QIODevice::WriteOnly))
        std::_Exit(3);
    out.write(folder ? folder->toUtf8() : QByteArrayLiteral("<none>"));
    out.close();
    std::_Exit(0);
}

QString storedOutputFolder() {
    return Settings().outputFolder(Unset);
}

void storeOutputFolder(const QString& value) {
    Settings().setOutputFolder(value);
}

// The creator with an empty catalogue: these tests are about the folder field alone.
struct Fixture : CreatorFixture {
    Fixture()
        : CreatorFixture(std::make_unique<TemplateStore>(std::vector<TemplateRecord>{})) {}
    // What typing does to the field: one change per character.
    void type(const QString& text) {
        for (const QChar c : text)
            view.setFolderText(view.folderText + c);
    }
};

} // namespace

class TestOutputFolder : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void defaultIsTheDesktopWithOneSeparator_data();
    void defaultIsTheDesktopWithOneSeparator();
    void defaultFallsBackToAFolderThatExists_data();
    void defaultFallsBackToAFolderThatExists();
    void systemDesktopFolderFollowsTheUsersDirectories_data();
    void systemDesktopFolderFollowsTheUsersDirectories();

    void firstStartShowsAndStoresTheDesktopFolder();
    void laterStartShowsTheStoredTextUnchanged_data();
    void laterStartShowsTheStoredTextUnchanged();
    void desktopNotLocatedIsReportedAndLeavesTheFieldEmpty_data();
    void desktopNotLocatedIsReportedAndLeavesTheFieldEmpty();

    void everyChangeOfTheFieldIsStored();
    void clearedFieldStartsNextTimeWithTheDefault();
    void failedStoreIsToldOncePerRun();
    void typingNeverWaitsForAHeldLock();
    void unreadableStoreStartsWithTheDefaults_data();
    void unreadableStoreStartsWithTheDefaults();

private:
    QString settingsFile() const { return Settings().filePath(); }

    SettingsSandbox sandbox;
};

void TestOutputFolder::initTestCase() {
    if (const QString out = qEnvironmentVariable(DesktopChildOut); !out.isEmpty())
        runAsDesktopChild(out);
    QVERIFY(sandbox.start());
}

void TestOutputFolder::init() {
    // Every test is a first start on a fresh user account.
    QVERIFY(sandbox.fresh());
}

void TestOutputFolder::defaultIsTheDesktopWithOneSeparator_data() {
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QString>("expected");
    QTest::newRow("home desktop") << Desktop << QStringLiteral("/home/ana/Desktop/");
    QTest::newRow("blanks and non-ascii") << QString::fromUtf8(" /home/zoë/Bureau d'été ")
                                          << QString::fromUtf8(" /home/zoë/Bureau d'été /");
    QTest::newRow("already ends with a separator")
        << QStringLiteral("/srv/desk/") << QStringLiteral("/srv/desk/");
    QTest::newRow("root") << QStringLiteral("/") << QStringLiteral("/");
}

void TestOutputFolder::defaultIsTheDesktopWithOneSeparator() {
    QFETCH(QString, desktop);
    QFETCH(QString, expected);
    RecordingDesktop recorder;
    recorder.desktop = desktop;
    QCOMPARE(defaultOutputFolder(recorder), QDir::toNativeSeparators(expected));
}

void TestOutputFolder::defaultFallsBackToAFolderThatExists_data() {
    // Which of the three folders exist, and which one the default is; none is ever created.
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QString>("expected");
    QTest::newRow("all three") << "desktop documents home"
                               << "desktop";
    QTest::newRow("no desktop") << "documents home"
                                << "documents";
    QTest::newRow("home only") << "home"
                               << "home";
    QTest::newRow("desktop only") << "desktop"
                                  << "desktop";
    QTest::newRow("none") << ""
                          << "desktop";
}

void TestOutputFolder::defaultFallsBackToAFolderThatExists() {
    QFETCH(QString, existing);
    QFETCH(QString, expected);
    QTemporaryDir root;
    RecordingDesktop recorder;
    recorder.desktop = root.filePath(QStringLiteral("desktop"));
    recorder.documents = root.filePath(QStringLiteral("documents"));
    recorder.home = root.filePath(QStringLiteral("home"));
    for (const QString& name : existing.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        QVERIFY(QDir(root.path()).mkdir(name));

    QCOMPARE(defaultOutputFolder(recorder),
             QDir::toNativeSeparators(root.filePath(expected) + QLatin1Char('/')));
    QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             existing.split(QLatin1Char(' '), Qt::SkipEmptyParts));
}

void TestOutputFolder::systemDesktopFolderFollowsTheUsersDirectories_data() {
    QTest::addColumn<bool>("configHomeSet");
    QTest::addColumn<QString>("userDirs"); // contents of user-dirs.dirs; empty: no such file
    QTest::addColumn<QString>("expected"); // @HOME@ and @ROOT@ stand for the test's folders
    const QString header = QStringLiteral("# written by xdg-user-dirs-update\n");
    QTest::newRow("no user-dirs: Desktop in HOME")
        << true << QString() << QStringLiteral("@HOME@/Desktop");
    QTest::newRow("user-dirs relative to HOME")
        << true << header + QStringLiteral("XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n")
        << QStringLiteral("@HOME@/Schreibtisch");
    QTest::newRow("user-dirs absolute, final slash")
        << true
        << header + QStringLiteral("XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n"
                                   "XDG_DESKTOP_DIR=\"@ROOT@/elsewhere/Bureau/\"\n")
        << QStringLiteral("@ROOT@/elsewhere/Bureau");
    QTest::newRow("user-dirs without a desktop entry")
        << true << header + QStringLiteral("XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n")
        << QStringLiteral("@HOME@/Desktop");
    QTest::newRow("user-dirs under HOME/.config when XDG_CONFIG_HOME is unset")
        << false << QString::fromUtf8("XDG_DESKTOP_DIR=\"$HOME/Área de trabalho\"\n")
        << QString::fromUtf8("@HOME@/Área de trabalho");
}

void TestOutputFolder::systemDesktopFolderFollowsTheUsersDirectories() {
#ifdef Q_OS_WIN
    QSKIP("XDG user directories are Linux's; on Windows the shell names the Desktop folder");
#endif
    QFETCH(bool, configHomeSet);
    QFETCH(QString, userDirs);
    QFETCH(QString, expected);
    QTemporaryDir sandbox;
    QVERIFY(sandbox.isValid());
    const QString home = sandbox.filePath(QStringLiteral("home"));
    const QString configHome = configHomeSet ? sandbox.filePath(QStringLiteral("config"))
                                             : home + QStringLiteral("/.config");
    QVERIFY(QDir().mkpath(configHome));
    if (!userDirs.isEmpty()) {
        QFile file(configHome + QStringLiteral("/user-dirs.dirs"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QString(userDirs).replace(QStringLiteral("@ROOT@"), sandbox.path()).toUtf8());
    }

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    if (configHomeSet)
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    else
        env.remove(QStringLiteral("XDG_CONFIG_HOME"));
    const QString outFile = sandbox.filePath(QStringLiteral("desktop.out"));
    env.insert(QString::fromLatin1(DesktopChildOut), outFile);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitCode(), 0);
    QFile out(outFile);
    QVERIFY(out.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(out.readAll()),
             QString(expected)
                 .replace(QStringLiteral("@HOME@"), home)
                 .replace(QStringLiteral("@ROOT@"), sandbox.path()));
}

void TestOutputFolder::firstStartShowsAndStoresTheDesktopFolder() {
    Fixture fx;
    fx.desktop.desktop = Desktop;
    fx.creator->startUp();
    QCOMPARE(fx.view.folderText, QDir::toNativeSeparators(QStringLiteral("/home/ana/Desktop/")));
    QCOMPARE(storedOutputFolder(), QDir::toNativeSeparators(QStringLiteral("/home/ana/Desktop/")));
    QVERIFY(fx.dialogs.messages.empty());
}

void TestOutputFolder::laterStartShowsTheStoredTextUnchanged_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("folder with separator")
        << QStringLiteral("/srv/out/") << QStringLiteral("/srv/out/");
    QTest::newRow("no final separator") << QStringLiteral("/srv/out") << QStringLiteral("/srv/out");
    QTest::newRow("missing folder")
        << QStringLiteral("/no/such/folder/") << QStringLiteral("/no/such/folder/");
    QTest::newRow("blanks and backslashes")
        << QStringLiteral(" C:\\Work\\ ") << QStringLiteral(" C:\\Work\\ ");
    QTest::newRow("stored empty text: the default")
        << QString() << QDir::toNativeSeparators(QStringLiteral("/home/ana/Desktop/"));
}

void TestOutputFolder::laterStartShowsTheStoredTextUnchanged() {
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    storeOutputFolder(stored);
    Fixture fx;
    fx.desktop.desktop = Desktop;
    fx.creator->startUp();
    QCOMPARE(fx.view.folderText, shown);
    QCOMPARE(storedOutputFolder(), shown);
    QVERIFY(fx.dialogs.messages.empty());
}

void TestOutputFolder::desktopNotLocatedIsReportedAndLeavesTheFieldEmpty_data() {
    QTest::addColumn<QString>("stored"); // Unset: nothing stored before the start
    QTest::newRow("first start") << Unset;
    QTest::newRow("value stored") << QStringLiteral("/srv/out/");
}

void TestOutputFolder::desktopNotLocatedIsReportedAndLeavesTheFieldEmpty() {
    QFETCH(QString, stored);
    if (stored != Unset)
        storeOutputFolder(stored);
    Fixture fx;
    fx.desktop.desktop = std::nullopt;
    fx.desktop.presentationApplication = false; // shows whether start-up went on after 142
    fx.creator->startUp();

    QCOMPARE(fx.errors.labels(), QList<int>{label(StartUpStep::FillFolderField)});
    QCOMPARE(fx.errors.reports.front().description, Failure::invalidArgument().description());
    QCOMPARE(fx.errors.reports.front().location, ErrorLocation::StartUp);
    // Start-up went on to its last step.
    QCOMPARE(fx.dialogs.messages.size(), size_t(1));
    QCOMPARE(fx.dialogs.messages.back().text, noPresentationApplicationText());

    QCOMPARE(fx.view.folderText, QString());
    QCOMPARE(storedOutputFolder(), stored);
    if (stored == Unset)
        QVERIFY(!QFileInfo::exists(settingsFile()));
}

void TestOutputFolder::everyChangeOfTheFieldIsStored() {
    Fixture fx;
    fx.desktop.desktop = Desktop;
    fx.creator->startUp();

    // The changes a user's editing makes: cleared, typed, a non-ASCII letter, a backspace, a
    // paste, its undo, and a text set by the program. Each is stored before the next.
    const QStringList expected{
        QString(),
        QStringLiteral("/"),
        QStringLiteral("/t"),
        QStringLiteral("/tm"),
        QStringLiteral("/tmp"),
        QStringLiteral("/tmp/"),
        QString::fromUtf8("/tmp/ä"),
        QString::fromUtf8("/tmp/ä "),
        QString::fromUtf8("/tmp/ä b"),
        QString::fromUtf8("/tmp/ä "),
        QString::fromUtf8("/tmp/ä x\\y "),
        QString::fromUtf8("/tmp/ä "),
        QStringLiteral("/by/program"),
    };
    QStringList stored;
    for (const QString& text : expected) {
        fx.view.setFolderText(text);
        stored << storedOutputFolder();
    }
    // The empty text reads back as the default; every other text exactly as it stood.
    QStringList expectedStored = expected;
    expectedStored[0] = Unset;
    QCOMPARE(stored, expectedStored);
    QCOMPARE(fx.creator->folderText(), QStringLiteral("/by/program"));

    // Another reader of the same file, and the next start, see the last text; no separator added.
    QSettings again(settingsFile(), platform::settingsFormat());
    QCOMPARE(again.value(QStringLiteral("Output Folder")).toString(),
             QStringLiteral("/by/program"));
    Fixture next;
    next.creator->startUp();
    QCOMPARE(next.view.folderText, QStringLiteral("/by/program"));
}

void TestOutputFolder::clearedFieldStartsNextTimeWithTheDefault() {
    storeOutputFolder(QStringLiteral("/srv/out/"));
    {
        Fixture fx;
        fx.creator->startUp();
        QCOMPARE(fx.view.folderText, QStringLiteral("/srv/out/"));
        fx.view.setFolderText(QString());
    }
    QCOMPARE(storedOutputFolder(), Unset);
    Fixture fx;
    fx.desktop.desktop = QStringLiteral("/home/bo/Skrivbord");
    fx.creator->startUp();
    QCOMPARE(fx.view.folderText, QDir::toNativeSeparators(QStringLiteral("/home/bo/Skrivbord/")));
    QCOMPARE(storedOutputFolder(), QDir::toNativeSeparators(QStringLiteral("/home/bo/Skrivbord/")));
}

// The field's store fails on every keystroke; the user is told once in the run, in a plain message
// naming the settings file, and typing goes on.
void TestOutputFolder::failedStoreIsToldOncePerRun() {
#ifdef Q_OS_WIN
    QSKIP("blocks the INI store's folder with a file; the registry has no folder to block");
#endif
    {
        // Tests run as root, whom permissions do not stop: a file where the folder must go.
        QFile blocker(QFileInfo(settingsFile()).absolutePath());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    Fixture fx;
    fx.desktop.desktop = Desktop;
    fx.creator->startUp();
    QCOMPARE(fx.view.folderText, QDir::toNativeSeparators(QStringLiteral("/home/ana/Desktop/")));
    fx.type(QStringLiteral("more"));
    QCOMPARE(fx.view.folderText,
             QDir::toNativeSeparators(QStringLiteral("/home/ana/Desktop/more")));
    QCOMPARE(int(fx.dialogs.messages.size()), 1);
    const RecordedMessage& told = fx.dialogs.messages.front();
    QCOMPARE(told.text, outputFolderNotStoredText().arg(QDir::toNativeSeparators(settingsFile())));
    QCOMPARE(told.caption, MessageCaption);
    QCOMPARE(told.icon, platform::MessageIcon::None);
    QVERIFY(fx.errors.reports.isEmpty());
    QVERIFY(QFileInfo(QFileInfo(settingsFile()).absolutePath()).isFile());

    // The next run tells it again, once.
    Fixture next;
    next.creator->startUp();
    next.type(QStringLiteral("xy"));
    QCOMPARE(int(next.dialogs.messages.size()), 1);
}

// Another program holds the settings' lock (flock(1) on the lock file, as a second copy of the
// program or a script would): typing goes on without waiting, each keystroke's text waits in the
// program, and the last one is stored once the lock is free. At the end of a run the lock is
// waited for a moment; still held, the user is told once.
void TestOutputFolder::typingNeverWaitsForAHeldLock() {
#ifdef Q_OS_WIN
    QSKIP("the registry has no lock file");
#else
    storeOutputFolder(QStringLiteral("/srv/before/"));
    const QString lockFile = settingsFile() + QStringLiteral(".lock");
    const auto heldElsewhere = [&] {
        const int fd = ::open(QFile::encodeName(lockFile).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
        ::close(fd);
        return held;
    };
    QProcess holder;
    const auto hold = [&] {
        holder.start(QStringLiteral("flock"), {lockFile, QStringLiteral("cat")});
        QVERIFY(holder.waitForStarted());
        QTRY_VERIFY(heldElsewhere());
    };
    const auto release = [&] {
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished());
    };

    hold();
    Fixture fx;
    fx.desktop.desktop = Desktop;
    fx.creator->startUp();
    QCOMPARE(fx.view.folderText, QStringLiteral("/srv/before/"));
    fx.type(QStringLiteral("more"));
    // A keystroke that waited for the lock would have given up after a while and said so.
    QVERIFY(fx.dialogs.messages.empty());
    QCOMPARE(fx.view.folderText, QStringLiteral("/srv/before/more"));
    QCOMPARE(storedOutputFolder(), QStringLiteral("/srv/before/"));
    release();
    QTRY_COMPARE(storedOutputFolder(), QStringLiteral("/srv/before/more"));
    QVERIFY(fx.dialogs.messages.empty());

    // Closed while the lock is still held: told once, naming the file; nothing else is changed.
    hold();
    fx.type(QStringLiteral("/again"));
    fx.creator->close();
    QCOMPARE(int(fx.dialogs.messages.size()), 1);
    QCOMPARE(fx.dialogs.messages.front().text,
             outputFolderNotStoredText().arg(QDir::toNativeSeparators(settingsFile())));
    release();
    QCOMPARE(storedOutputFolder(), QStringLiteral("/srv/before/more"));
#endif
}

// A store that cannot be read safely (see the settings tests for each kind): the window starts on
// the default folder, says once that the settings could not be read, and leaves the file alone
// however much is typed.
void TestOutputFolder::unreadableStoreStartsWithTheDefaults_data() {
    QTest::addColumn<QString>("hostile");
    QTest::newRow("settings file is a FIFO") << "fifo";
    QTest::newRow("lock file is a folder") << "lock folder";
    QTest::newRow("settings file of 2 MiB") << "huge";
}

void TestOutputFolder::unreadableStoreStartsWithTheDefaults() {
    QFETCH(QString, hostile);
#ifdef Q_OS_WIN
    QSKIP("Windows keeps settings in the registry: no file to put anything in place of");
#else
    storeOutputFolder(QStringLiteral("/srv/stored/"));
    if (hostile == QLatin1String("fifo")) {
        QVERIFY(QFile::remove(settingsFile()));
        QVERIFY(makeFifo(settingsFile()));
    } else if (hostile == QLatin1String("lock folder")) {
        QVERIFY(QDir().mkdir(settingsFile() + QStringLiteral(".lock")));
    } else {
        QFile big(settingsFile());
        QVERIFY(big.open(QIODevice::Append));
        big.write(QByteArray(2 * 1024 * 1024, ';'));
    }
    const QDateTime modified = QFileInfo(settingsFile()).lastModified();

    Fixture fx;
    fx.desktop.desktop = Desktop;
    QVERIFY(fx.creator->startUp());
    QCOMPARE(fx.view.folderText, QDir::toNativeSeparators(Desktop + QLatin1Char('/')));
    fx.type(QStringLiteral("typed"));
    fx.dialogs.browseAnswer = QStringLiteral("/srv/picked");
    fx.creator->browseForFolder();

    QCOMPARE(fx.dialogs.messages.front().text,
             settingsUnreadableText().arg(QDir::toNativeSeparators(settingsFile())));
    QCOMPARE(fx.dialogs.messages.front().caption, MessageCaption);
    // Besides it only the failed store of the pick, in the error dialog.
    QCOMPARE(int(fx.dialogs.messages.size()), 1);
    QCOMPARE(fx.errors.labels(), QList<int>{label(BrowseStep::StoreLastFolder)});
    QCOMPARE(QFileInfo(settingsFile()).lastModified(), modified);
    QCOMPARE(fx.view.folderText, QDir::toNativeSeparators(QStringLiteral("/srv/picked/")));
#endif
}

QTEST_GUILESS_MAIN(TestOutputFolder)
#include "tst_outputfolder.moc"
