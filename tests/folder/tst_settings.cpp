// The settings store: per-user values that round-trip exactly, reach the disk before a write
// returns, are shared with other running copies, and whose failed writes never stop the program.
// Linux keeps them in an INI file, Windows in the current user's registry; the cases about the
// file run on Linux only, the registry's on Windows only.

#include "common/Failure.h"
#include "common/Texts.h"
#include "folder/Settings.h"
#include "platform/SettingsFormat.h"
#include "support/SettingsSandbox.h"
#include "support/SpecialFiles.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <cstdlib>
#include <memory>
#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace {

const QString Key = QStringLiteral("Output Folder");

// Set in a copy of this executable that acts as a second running program: it reads or writes one
// setting in the settings store it is given (SettingsSandbox::path()) and ends.
const char* const ChildMode = "QUORVANE_SETTINGS_CHILD";
const char* const ChildDir = "QUORVANE_SETTINGS_DIR";
const char* const ChildOut = "QUORVANE_SETTINGS_OUT"; // the test log has stdout

[[noreturn]] void runAsChild(const QByteArray& mode) {
    if (!SettingsSandbox::adopt(qEnvironmentVariable(ChildDir)))
        std::_Exit(4);
    QFile in;
    QFile out(qEnvironmentVariable(ChildOut));
    if (!in.open(stdin, QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        std::_Exit(3);
    const QByteArray input = in.readAll();
    if (mode == "read") {
        out.write(Settings().outputFolder(QStringLiteral("<default>")).toUtf8());
    } else if (mode == "write") {
        try {
            Settings().setOutputFolder(QString::fromUtf8(input));
            out.write("stored");
        } catch (const Failure& failure) {
            out.write(("failed: " + failure.description()).toUtf8());
        }
    } else {
        std::_Exit(2);
    }
    out.close();
    std::_Exit(0);
}

struct ChildResult {
    bool ok = false;
    QString value;
};

// Runs a copy of this executable on the store; a copy that does not end within the watchdog's time
// is killed and counts as failed, so that a hang shows as a failure rather than a stuck test.
ChildResult runChild(const char* mode, const QString& store, const QString& input = {},
                     int watchdogMs = 60000) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(ChildMode), QString::fromLatin1(mode));
    env.insert(QString::fromLatin1(ChildDir), store);
    static const QTemporaryDir scratch;
    const QString outFile = scratch.filePath(QStringLiteral("child.out"));
    env.insert(QString::fromLatin1(ChildOut), outFile);
    // A child that could not be started, or died on its way, is started once more: under Wine a
    // new process now and then fails for reasons of Wine's own. A child that ran and answered
    // wrongly is not.
    for (int attempt = 1;; ++attempt) {
        QFile::remove(outFile);
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        const bool started = child.waitForStarted();
        if (started) {
            child.write(input.toUtf8());
            child.closeWriteChannel();
        }
        const bool ended = started && child.waitForFinished(watchdogMs);
        const bool crashed = started && ended && child.exitStatus() != QProcess::NormalExit;
        if ((!started || crashed) && attempt == 1) {
            qWarning("child %s: %s; started once more", mode,
                     started ? "crashed" : qPrintable(child.errorString()));
            continue;
        }
        if (!ended || crashed || child.exitCode() != 0) {
            qWarning("child %s: %s, exit code %d: %s", mode,
                     !started ? "not started"
                     : !ended ? "no end in time"
                              : "ended",
                     child.exitCode(), child.readAllStandardError().constData());
            return {};
        }
        break;
    }
    QFile out(outFile);
    if (!out.open(QIODevice::ReadOnly))
        return {};
    const QString value = QString::fromUtf8(out.readAll());
    out.close();
    out.remove();
    return {true, value};
}

#ifndef Q_OS_WIN
ino_t inodeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}
#endif

} // namespace

class TestSettings : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void valuesRoundTripExactly_data();
    void valuesRoundTripExactly();
    void missingValuesYieldTheDefault_data();
    void missingValuesYieldTheDefault();
    void otherKeyReadsAsUnset();
    void valuesForAllUsersAreNotRead();
    void storedEmptyTextReadsAsTheDefault();
    void writingAgainReplacesTheValue();
    void storeLivesInTheUsersFolderAndIsReplacedWhole();
    void storeLivesInTheCurrentUsersRegistry();
    void otherRunningCopiesShareTheValues();
    void damagedStoreFileTakesNewValues();
    void failedWriteThrowsAFailureNamingTheStore();
    void hostileStoreIsNeitherReadNorWritten_data();
    void hostileStoreIsNeitherReadNorWritten();
    void leftoverLockFileCostsNoMoreThanAMoment_data();
    void leftoverLockFileCostsNoMoreThanAMoment();

private:
    QString dir() const { return sandbox.path(); }
    QString file() const { return Settings().filePath(); }

    SettingsSandbox sandbox;
};

void TestSettings::initTestCase() {
    if (const QByteArray mode = qgetenv(ChildMode); !mode.isEmpty())
        runAsChild(mode);
    QVERIFY(sandbox.start());
}

void TestSettings::init() {
    // A fresh, empty store for every test: a first start of the program.
    QVERIFY(sandbox.fresh());
}

void TestSettings::valuesRoundTripExactly_data() {
    QTest::addColumn<QString>("value");
    QTest::newRow("windows folder") << QStringLiteral("C:\\Users\\ana\\Desktop\\");
    QTest::newRow("unix folder") << QStringLiteral("/home/ana/Desktop/");
    QTest::newRow("network share") << QStringLiteral("\\\\server\\share\\");
    QTest::newRow("backslash lookalike escapes") << QStringLiteral("C:\\x41\\u00e9\\n\\0\\");
    QTest::newRow("spaces at both ends") << QStringLiteral("  /home/ana/with spaces/  ");
    QTest::newRow("blanks only") << QStringLiteral("   ");
    QTest::newRow("tabs") << QStringLiteral("\t/tab\tbed/\t");
    QTest::newRow("non-ascii") << QString::fromUtf8(
        "/home/zoë/Bürofächer/Рабочий стол/桌面/🗂/");
    QTest::newRow("non-ascii before hex digits") << QString::fromUtf8("/é1a/ü0f/Ωbeef");
    QTest::newRow("ini syntax") << QStringLiteral("a=b;c#d\"e\"[f]\\g=;#");
    QTest::newRow("quoted") << QStringLiteral("\"/quoted folder/\"");
    QTest::newRow("commas look like a list") << QStringLiteral("/a, b,c/, ");
    QTest::newRow("newlines") << QStringLiteral("line 1\nline 2\r\nline 3\r");
    QTest::newRow("variant lookalike") << QStringLiteral("@Variant(\\0\\0\\0\\x7f\\0\\0\\0)");
    QTest::newRow("bytearray lookalike") << QStringLiteral("@ByteArray(/x/)");
    QTest::newRow("invalid lookalike") << QStringLiteral("@Invalid()");
    QTest::newRow("at signs") << QStringLiteral("@@/@");
    QTest::newRow("number lookalike") << QStringLiteral("0042");
    QTest::newRow("boolean lookalike") << QStringLiteral("true");
    QString longText;
    while (longText.size() < 100000)
        longText += QString::fromUtf8("/folder ä\\sub=;#\"%1").arg(longText.size());
    longText.truncate(100000);
    QTest::newRow("100 000 characters") << longText;
}

void TestSettings::valuesRoundTripExactly() {
    QFETCH(QString, value);
    Settings().setOutputFolder(value);

    QCOMPARE(Settings().outputFolder(QStringLiteral("<default>")), value);
    // What reached the disk: another object over the same file, and another process.
    QSettings again(file(), platform::settingsFormat());
    QCOMPARE(again.value(Key).toString(), value);
    const ChildResult child = runChild("read", dir());
    QVERIFY(child.ok);
    QCOMPARE(child.value, value);
}

void TestSettings::missingValuesYieldTheDefault_data() {
    QTest::addColumn<QString>("organisation");
    QTest::addColumn<QString>("application");
    QTest::addColumn<QString>("defaultValue");
    QTest::newRow("other application")
        << QStringLiteral("Kestravon") << QStringLiteral("Another Product") << QStringLiteral("D");
    QTest::newRow("other organisation")
        << QStringLiteral("Other") << ProductName << QStringLiteral("D");
}

void TestSettings::missingValuesYieldTheDefault() {
    QFETCH(QString, organisation);
    QFETCH(QString, application);
    QFETCH(QString, defaultValue);
    Settings().setOutputFolder(QStringLiteral("/stored/"));
    const Settings other(organisation, application);
    QCOMPARE(other.outputFolder(defaultValue), defaultValue);
    QCOMPARE(other.lastFolder(), QString());
}

// One key written, the other still reads as nothing stored.
void TestSettings::otherKeyReadsAsUnset() {
    Settings().setOutputFolder(QStringLiteral("/home/ana/Desktop/"));
    QCOMPARE(Settings().lastFolder(), QString());
}

// What an administrator or another program put beside the user's store, for every user of the
// machine or of the organisation (HKEY_LOCAL_MACHINE, the system's INI folder), is not the user's
// setting: it is never read, on Windows as on Linux.
void TestSettings::valuesForAllUsersAreNotRead() {
    const QString organisation = QStringLiteral("QuorvaneTests");
    const QString application =
        QStringLiteral("all-users-%1").arg(QCoreApplication::applicationPid());
    const QTemporaryDir systemFolder;
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, systemFolder.path());
    QSettings machine(platform::settingsFormat(), QSettings::SystemScope, organisation,
                      application);
    QSettings organisationWide(platform::settingsFormat(), QSettings::UserScope, organisation);
    for (QSettings* other : {&machine, &organisationWide}) {
        other->setValue(Key, QStringLiteral("/for/everyone/"));
        other->setValue(QStringLiteral("LastFolderDot"), QStringLiteral("/for/everyone/"));
        other->sync();
        QCOMPARE(other->status(), QSettings::NoError);
    }
    const Settings settings(organisation, application);
    const QString read = settings.outputFolder(QStringLiteral("<default>"));
    const QString last = settings.lastFolder();
    for (QSettings* other : {&machine, &organisationWide}) {
        other->clear();
        other->sync();
    }
    QCOMPARE(read, QStringLiteral("<default>"));
    QCOMPARE(last, QString());
}

void TestSettings::storedEmptyTextReadsAsTheDefault() {
    Settings().setOutputFolder(QStringLiteral("/was/here/"));
    Settings().setOutputFolder(QString());
    QCOMPARE(Settings().outputFolder(QStringLiteral("/desk/")), QStringLiteral("/desk/"));
    const ChildResult child = runChild("read", dir());
    QVERIFY(child.ok);
    QCOMPARE(child.value, QStringLiteral("<default>"));
}

void TestSettings::writingAgainReplacesTheValue() {
    Settings().setOutputFolder(QStringLiteral("/first/long/folder/"));
    Settings().setLastFolder(QStringLiteral("/picked"));
    Settings().setOutputFolder(QStringLiteral("/b/"));
    QCOMPARE(Settings().outputFolder({}), QStringLiteral("/b/"));
    QCOMPARE(Settings().lastFolder(), QStringLiteral("/picked"));
}

void TestSettings::storeLivesInTheUsersFolderAndIsReplacedWhole() {
#ifdef Q_OS_WIN
    QSKIP("Windows keeps settings in the registry: no folder, file or inode to look at");
#else
    // Per user: under the user-scope folder, apart from other applications' settings.
    QVERIFY2(file().startsWith(dir() + QLatin1Char('/')), qPrintable(file()));
    QVERIFY(file().contains(QLatin1String("/Kestravon/")));

    Settings().setOutputFolder(QStringLiteral("/one/"));
    // On disk when the call returns, not at some later flush.
    QVERIFY(QFileInfo(file()).isFile());
    const ino_t before = inodeOf(file());
    Settings().setOutputFolder(QStringLiteral("/two/"));
    // Replaced by a new file rather than rewritten in place, so a crash mid-write cannot leave
    // a half-written store; and no temporary or lock file is left behind.
    QVERIFY(before != 0);
    QVERIFY(inodeOf(file()) != before);
    QCOMPARE(QDir(QFileInfo(file()).absolutePath())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QFileInfo(file()).fileName()});

    // The value that is already stored is not written again; a different one is.
    const ino_t stored = inodeOf(file());
    Settings().setOutputFolder(QStringLiteral("/two/"));
    QCOMPARE(inodeOf(file()), stored);
    Settings().setOutputFolder(QStringLiteral("/two"));
    QVERIFY(inodeOf(file()) != stored);
    QCOMPARE(Settings().outputFolder({}), QStringLiteral("/two"));
#endif
}

void TestSettings::storeLivesInTheCurrentUsersRegistry() {
#ifndef Q_OS_WIN
    QSKIP("Windows only: Linux keeps settings in an INI file");
#else
    // Per user, under the vendor's key, apart from other applications' settings.
    const QString productKey = QStringLiteral("Software\\Kestravon\\") + ProductName;
    QCOMPARE(file(), QStringLiteral("\\HKEY_CURRENT_USER\\") + productKey);

    // There when the call returns, as a plain string another program reads without Qt.
    Settings().setOutputFolder(QStringLiteral("C:\\Users\\ana\\"));
    wchar_t data[64] = {};
    DWORD size = sizeof data;
    QCOMPARE(RegGetValueW(HKEY_CURRENT_USER, productKey.toStdWString().c_str(),
                          Key.toStdWString().c_str(), RRF_RT_REG_SZ, nullptr, data, &size),
             LSTATUS(ERROR_SUCCESS));
    QCOMPARE(QString::fromWCharArray(data), QStringLiteral("C:\\Users\\ana\\"));
#endif
}

void TestSettings::otherRunningCopiesShareTheValues() {
    // Same length on purpose: the reader must notice the new file, not just a new size.
    Settings().setOutputFolder(QStringLiteral("/copy/AAAA/"));
    QCOMPARE(Settings().outputFolder({}), QStringLiteral("/copy/AAAA/"));
    QVERIFY(runChild("write", dir(), QStringLiteral("/copy/BBBB/")).ok);
    // The last write wins, also for a reader that had the older value.
    QCOMPARE(Settings().outputFolder({}), QStringLiteral("/copy/BBBB/"));
    Settings().setOutputFolder(QStringLiteral("/copy/CCCC/"));
    const ChildResult child = runChild("read", dir());
    QVERIFY(child.ok);
    QCOMPARE(child.value, QStringLiteral("/copy/CCCC/"));
}

void TestSettings::damagedStoreFileTakesNewValues() {
#ifdef Q_OS_WIN
    QSKIP("a damaged settings file is an INI-store case; the registry has no file to damage");
#else
    QVERIFY(QDir().mkpath(QFileInfo(file()).absolutePath()));
    {
        QFile damaged(file());
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray("[Gen\xff\xfe\x00ral\n=\n\"open quote\n[[[\n", 28));
    }
    Settings().setOutputFolder(QStringLiteral("/after/damage/"));
    QCOMPARE(Settings().outputFolder({}), QStringLiteral("/after/damage/"));
    const ChildResult child = runChild("read", dir());
    QVERIFY(child.ok);
    QCOMPARE(child.value, QStringLiteral("/after/damage/"));
#endif
}

void TestSettings::failedWriteThrowsAFailureNamingTheStore() {
#ifdef Q_OS_WIN
    QSKIP("a blocked settings file is an INI-store case; the registry has no file to block");
#else
    const QString appFolder = QFileInfo(file()).absolutePath();
    // Tests run as root, whom permissions do not stop: put a file where the folder must go.
    {
        QFile blocker(appFolder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    for (const QString& value : {QStringLiteral("/a"), QStringLiteral("/ab"), QString()}) {
        try {
            Settings().setOutputFolder(value);
            QFAIL("a write into a blocked store went through");
        } catch (const Failure& failure) {
            // The caller tells the user, naming the file.
            QCOMPARE(failure.description(), settingsNotStoredFailureText().arg(file()));
        }
    }
    QVERIFY(QFileInfo(appFolder).isFile());
    const ChildResult blocked = runChild("read", dir());
    QVERIFY(blocked.ok);
    QCOMPARE(blocked.value, QStringLiteral("<default>"));

    // The settings file's own name taken by a folder.
    QVERIFY(QFile::remove(appFolder));
    QVERIFY(QDir().mkpath(file()));
    QVERIFY_THROWS_EXCEPTION(Failure, Settings().setOutputFolder(QStringLiteral("/abc")));
    QVERIFY(QFileInfo(file()).isDir());

    // Once the obstacle is gone, the next write reaches the disk again.
    QVERIFY(QDir(file()).removeRecursively());
    Settings().setOutputFolder(QStringLiteral("/abcd"));
    const ChildResult recovered = runChild("read", dir());
    QVERIFY(recovered.ok);
    QCOMPARE(recovered.value, QStringLiteral("/abcd"));
#endif
}

#ifndef Q_OS_WIN
namespace {

// What a hostile file looks like from outside, to check that nothing touched it.
struct Seen {
    bool exists = false;
    bool isDir = false;
    bool isFile = false;
    bool isSymLink = false;
    qint64 size = -1;
    QDateTime modified;
    bool operator==(const Seen&) const = default;
};
Seen look(const QString& path) {
    const QFileInfo info(path);
    return {info.exists(),    info.isDir(), info.isFile(),
            info.isSymLink(), info.size(),  info.lastModified()};
}

} // namespace
#endif

void TestSettings::hostileStoreIsNeitherReadNorWritten_data() {
    QTest::addColumn<QString>("hostile"); // what is put in place
    QTest::newRow("settings file is a FIFO") << "settings fifo";
    QTest::newRow("settings file is a folder") << "settings folder";
    QTest::newRow("settings file links to a device") << "settings device";
    QTest::newRow("lock file is a folder") << "lock folder";
    QTest::newRow("lock file is a FIFO") << "lock fifo";
    QTest::newRow("settings file of 2 MiB") << "settings huge";
    QTest::newRow("sparse settings file of 2 GB") << "settings sparse";
}

// None of these may block a read or a write, nor be read whole: the store is left alone, reads
// give the defaults and writes fail. Each is tried first in a copy of the program under a
// watchdog, then here.
void TestSettings::hostileStoreIsNeitherReadNorWritten() {
    QFETCH(QString, hostile);
#ifdef Q_OS_WIN
    QSKIP("Windows keeps settings in the registry: no file to put anything in place of");
#else
    Settings().setOutputFolder(QStringLiteral("/stored/"));
    const bool onLock = hostile.startsWith(QLatin1String("lock"));
    const QString target = onLock ? file() + QStringLiteral(".lock") : file();
    QVERIFY(!onLock || !QFileInfo::exists(target));
    if (!onLock)
        QVERIFY(QFile::remove(target));
    if (hostile.endsWith(QLatin1String("fifo"))) {
        QVERIFY(makeFifo(target));
    } else if (hostile.endsWith(QLatin1String("folder"))) {
        QVERIFY(QDir().mkdir(target));
    } else if (hostile.endsWith(QLatin1String("device"))) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), target));
    } else {
        // A settings file of ours in form, with a value worth reading, made far too large.
        QFile big(target);
        QVERIFY(big.open(QIODevice::WriteOnly));
        big.write("[General]\nOutput%20Folder=/from/the/big/file/\n");
        if (hostile.endsWith(QLatin1String("huge")))
            big.write(QByteArray(2 * 1024 * 1024, ';'));
        else
            QVERIFY(big.resize(qint64(2) * 1024 * 1024 * 1024));
    }
    const Seen before = look(target);

    const ChildResult read = runChild("read", dir(), {}, 20000);
    QVERIFY2(read.ok, "reading the store hung or crashed");
    QCOMPARE(read.value, QStringLiteral("<default>"));
    const ChildResult write = runChild("write", dir(), QStringLiteral("/new/"), 20000);
    QVERIFY2(write.ok, "writing the store hung or crashed");
    QCOMPARE(write.value, QStringLiteral("failed: ") + settingsNotStoredFailureText().arg(file()));

    QVERIFY(!Settings().usable());
    QCOMPARE(Settings().outputFolder(QStringLiteral("<default>")), QStringLiteral("<default>"));
    QVERIFY_THROWS_EXCEPTION(Failure, Settings().setOutputFolder(QStringLiteral("/new/")));
    QVERIFY(look(target) == before);
    // Nothing was written beside it either.
    QStringList expected{QFileInfo(file()).fileName()};
    if (onLock)
        expected << QFileInfo(target).fileName();
    expected.sort();
    QCOMPARE(QDir(QFileInfo(file()).absolutePath())
                 .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                            QDir::Name),
             expected);
#endif
}

void TestSettings::leftoverLockFileCostsNoMoreThanAMoment_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("junk, as a crash during its write leaves")
        << QByteArray("\x01\xff junk\0\0 no lines");
    QTest::newRow("left by a program that is gone")
        << QByteArray("2147483646\nquorvane\n") + QSysInfo::machineHostName().toUtf8() + "\n";
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("too large to be a lock") << QByteArray(64 * 1024, 'x');
}

// QSettings alone would wait for such a lock until it is 30 s old, or for good when it cannot
// remove it. Here the write goes through, and the lock is gone afterwards.
void TestSettings::leftoverLockFileCostsNoMoreThanAMoment() {
    QFETCH(QByteArray, content);
#ifdef Q_OS_WIN
    QSKIP("the registry has no lock file");
#else
    Settings().setOutputFolder(QStringLiteral("/before/"));
    const QString lockFile = file() + QStringLiteral(".lock");
    {
        QFile lock(lockFile);
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(content);
    }
    QVERIFY(Settings().usable());
    const ChildResult write = runChild("write", dir(), QStringLiteral("/after/"), 20000);
    QVERIFY2(write.ok, "writing the store hung or crashed");
    QCOMPARE(write.value, QStringLiteral("stored"));
    QCOMPARE(Settings().outputFolder({}), QStringLiteral("/after/"));
    QVERIFY(!QFileInfo::exists(lockFile));
#endif
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
