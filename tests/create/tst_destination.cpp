// The file tests and the writer the create command rests on.

#include "catalogue/TemplateStore.h"
#include "common/Failure.h"
#include "create/Destination.h"
#include "platform/FileSystem.h"
#include "support/SettingsSandbox.h"
#include "support/SpecialFiles.h"
#include "support/TestFiles.h"
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <csignal>
#include <thread>
#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

// Builds an ASCII name of exactly `bytes` bytes: for example, longName(255) is 251 letters 'n'
// plus ".pot", which is 255 bytes in all, the usual limit for one name on Linux file systems.
QString longName(int bytes) {
    return QString(bytes - 4, QLatin1Char('n')) + QStringLiteral(".pot");
}

// What init() leaves in the test folder: a file and a folder, and on POSIX systems two symbolic
// links. QFile::link makes .lnk shortcuts on Windows, which the file system does not follow, so
// the link cases are POSIX only.
#ifdef Q_OS_WIN
constexpr int SetUpEntries = 2;
// Skips only the rows named "dangling" or "folderLink". The macro expands to a bare `if`
// statement, so it must be used as a full statement of its own.
#define SKIP_LINK_CASE_ON_WINDOWS(name)                                                            \
    if ((name) == QLatin1String("dangling") || (name) == QLatin1String("folderLink"))              \
    QSKIP("symbolic links: a POSIX case (QFile::link makes .lnk shortcuts on Windows)")
#else
// Counts file.pot, folder, dangling and folderLink. Tests compare the folder's entry count against
// this to prove that a write left nothing else behind.
constexpr int SetUpEntries = 4;
#define SKIP_LINK_CASE_ON_WINDOWS(name)
#endif

} // namespace

// Runs each test against a fresh temporary folder set up by init(). Settings live in a sandbox
// started once for the whole run.
class DestinationTest : public QObject {
    Q_OBJECT

    SettingsSandbox settings_;
    // Replaced in every init(). Resetting the unique_ptr deletes the previous test's folder with
    // everything in it.
    std::unique_ptr<QTemporaryDir> dir_;
    // Resolves a name inside the current test folder. A name with a final separator keeps that
    // separator.
    QString at(const QString& name) const { return dir_->filePath(name); }

private slots:
    // Starts the settings sandbox once, before any test runs.
    void initTestCase() { QVERIFY(settings_.start()); }
    // Runs before every test function, and before every data row. The "nowhere" target is never
    // created, so "dangling" stays a link that points to nothing.
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        QVERIFY(writeFile(at(QStringLiteral("file.pot")), "content"));
        QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("folder")));
#ifndef Q_OS_WIN
        QVERIFY(QFile::link(at(QStringLiteral("nowhere")), at(QStringLiteral("dangling"))));
        QVERIFY(QFile::link(at(QStringLiteral("folder")), at(QStringLiteral("folderLink"))));
#endif
    }

    void isDirectory_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("expected");
        QTest::newRow("empty path") << "-" << false;
        QTest::newRow("folder") << "folder" << true;
        QTest::newRow("folder with final separator") << "folder/" << true;
        QTest::newRow("folder with doubled separator") << "folder//" << true;
        QTest::newRow("link to a folder") << "folderLink" << true;
        QTest::newRow("file") << "file.pot" << false;
        QTest::newRow("file with final separator") << "file.pot/" << false;
        QTest::newRow("missing") << "missing/" << false;
        QTest::newRow("dangling link") << "dangling" << false;
        // A 300-byte name is longer than one name may be. The expected result is a plain false,
        // not a failure.
        QTest::newRow("name too long") << longName(300) + QLatin1Char('/') << false;
    }
    void isDirectory() {
        QFETCH(QString, name);
        QFETCH(bool, expected);
        SKIP_LINK_CASE_ON_WINDOWS(name);
        // An empty path goes in as given; every other row name is resolved inside the test folder.
        QCOMPARE(::isDirectory(name == QLatin1String("-") ? QString() : at(name)), expected);
    }

    // Paths that Qt would take for its resource system name the file system here, like any
    // other relative path.
    void resourcePathsAreNotFiles() {
        const TemplateStore store; // makes the embedded templates visible under ":/templates"
        QVERIFY(QFileInfo(QStringLiteral(":/templates")).isDir());
        QVERIFY(QFileInfo::exists(QStringLiteral(":/templates/Risk.pot")));

        // Saves the current folder so it can be restored at 108, before any QVERIFY. A failed
        // check returns early and would otherwise leave the whole test run in the wrong folder.
        const QString cwd = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir_->path()));
        // Checked before any on-disk ":" folder exists, so only the Qt resource of that name could
        // make the answer true.
        const bool directoryBefore = ::isDirectory(QStringLiteral(":/templates/"));
        const QString onDisk = dir_->path() + QStringLiteral("/:/templates/Risk.pot");
        // The leading "./" makes mkpath create a real folder named ":" on disk, holding a
        // "templates" folder. Qt would otherwise read the path as a resource path.
        const bool made = QDir().mkpath(QStringLiteral("./:/templates"));
        const bool directoryAfter = ::isDirectory(QStringLiteral(":/templates/"));
        writeFileIfAbsent(QStringLiteral(":/templates/Risk.pot"), std::nullopt, "on disk");
        QDir::setCurrent(cwd);

        QVERIFY(!directoryBefore);
        QVERIFY(made);
        QVERIFY(directoryAfter);
        QCOMPARE(readFile(onDisk), QByteArray("on disk"));
    }

    void writeBytesIfAbsent_writesExactBytes_data() {
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("mask");
        // Each row gives a content size, a file name and a umask. The umask matters on POSIX
        // systems only.
        QTest::newRow("one byte") << qsizetype(1) << "Risk.pot" << 022;
        QTest::newRow("a template's size") << qsizetype(9'594'616) << "Big Business.potx" << 022;
        QTest::newRow("private umask") << qsizetype(4096) << "Finance.potx" << 077;
        QTest::newRow("permissive umask") << qsizetype(4096) << "Finance.potx" << 0;
        QTest::newRow("non-ASCII name")
            << qsizetype(1000) << "Präsentation Übersicht 日本 🎉.pot" << 022;
        QTest::newRow("name of 255 bytes") << qsizetype(1000) << longName(255) << 022;
        // The percent signs must reach the file system literally: the file is read back under this
        // exact name.
        QTest::newRow("name with a percent sign") << qsizetype(10) << "100%1 %2.pot" << 022;
        // The temporary name keeps only the start of the name, which here cuts a character in two.
        QTest::newRow("long name, cut inside a character")
            << qsizetype(10) << QString(63, QLatin1Char('a')) + "🎉🎉🎉.pot" << 022;
    }
    void writeBytesIfAbsent_writesExactBytes() {
        QFETCH(qsizetype, size);
        QFETCH(QString, name);
        QFETCH(int, mask);
        // Random content means a reordered, repeated or truncated write cannot pass the byte
        // comparison.
        const QByteArray bytes = randomBytes(size);
        const QString path = at(name);

#ifdef Q_OS_WIN
        if (mask != 022)
            QSKIP("the umask is a POSIX case");
        // A failure here is a finding for this row; the rows after it still run.
        QVERIFY_THROWS_NO_EXCEPTION(writeFileIfAbsent(path, std::nullopt, bytes));
        QCOMPARE(readFile(path), bytes);
        QVERIFY(QFileInfo(path).isFile());
#else
        {
            // Sets the umask for this write only. The scope guard puts the previous mask back when
            // the block ends, even when the QVERIFY returns early.
            const mode_t previous = ::umask(static_cast<mode_t>(mask));
            const auto restore = qScopeGuard([previous] { ::umask(previous); });
            QVERIFY_THROWS_NO_EXCEPTION(writeFileIfAbsent(path, std::nullopt, bytes));
        }

        QCOMPARE(readFile(path), bytes);
        struct stat st {};
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &st), 0);
        QVERIFY(S_ISREG(st.st_mode));
        // The new file's mode is 0666 less the umask: 022 gives 0644, 077 gives 0600, and 0 gives
        // 0666.
        QCOMPARE(int(st.st_mode & 07777), 0666 & ~mask);
#endif
        // Exactly one entry more than init() made, so no temporary file is left under any name.
        QCOMPARE(allEntries(dir_->path()).size(), SetUpEntries + 1); // and nothing else
    }

    void writeBytesIfAbsent_leavesExistingPathAlone_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("file with other content") << "file.pot";
        QTest::newRow("folder") << "folder";
        QTest::newRow("dangling link") << "dangling";
    }
    void writeBytesIfAbsent_leavesExistingPathAlone() {
        QFETCH(QString, name);
        SKIP_LINK_CASE_ON_WINDOWS(name);
        const QStringList before = allEntries(dir_->path());

        // The outcome is not checked here, only that the file system is unchanged.
        writeFileIfAbsent(at(name), std::nullopt, "new bytes");

        QCOMPARE(readFile(at(QStringLiteral("file.pot"))), QByteArray("content"));
        // Writing at "dangling" must not create the file the link points to.
        QVERIFY(!QFileInfo::exists(at(QStringLiteral("nowhere")))); // the link was not followed
        QCOMPARE(allEntries(dir_->path()), before);
    }

    void writeBytesIfAbsent_failsWithoutTrace_data() {
        QTest::addColumn<QString>("path"); // "@" stands for the test folder
        QTest::newRow("missing folder") << "@/missing/Risk.pot";
        QTest::newRow("file as parent") << "@/file.pot/Risk.pot";
        // /proc does not accept new files, which gives a failure from the system itself rather
        // than from the path's shape.
        QTest::newRow("folder that refuses files") << "/proc/Risk.pot";
        QTest::newRow("name longer than 255 bytes") << "@/" + longName(256);
        // 130 letters ü take 2 bytes each in UTF-8, so the name is 260 + 4 = 264 bytes, over the
        // 255-byte limit.
        QTest::newRow("non-ASCII name longer than 255 bytes")
            << "@/" + QString(130, QChar(0x00FC)) + QStringLiteral(".pot");
        QTest::newRow("name with NUL") << "@/Ri" + QString(QChar(0)) + "sk.pot";
        // The final separator makes this a folder path, which cannot be the name of a new file.
        QTest::newRow("path of a folder") << "@/newfolder/";
    }
    void writeBytesIfAbsent_failsWithoutTrace() {
        QFETCH(QString, path);
#ifdef Q_OS_WIN
        if (path.startsWith(QLatin1String("/proc/")))
            QSKIP("/proc is Linux's");
        if (QString(QTest::currentDataTag()).startsWith(QLatin1String("non-ASCII")))
            QSKIP("255 bytes is a Linux limit; Windows counts 255 UTF-16 units, and 134 fit");
#endif
        // The placeholder is replaced only after the skips, because the skips look at the raw row
        // text.
        path.replace(QLatin1Char('@'), dir_->path());
        const QStringList before = allEntries(dir_->path());

        // The error must be a Failure. Any other exception type, or no exception at all, fails the
        // row.
        QVERIFY_THROWS_EXCEPTION(Failure, writeFileIfAbsent(path, std::nullopt, randomBytes(1000)));

        // Nothing of the writer is left under any name, temporary or final.
        QCOMPARE(allEntries(dir_->path()), before);
        // The existing file is checked as well, so a failed write cannot have touched a neighbour.
        QCOMPARE(readFile(at(QStringLiteral("file.pot"))), QByteArray("content"));
        // A NUL would cut the name short; nothing may appear under the shortened name either.
        QVERIFY(!QFileInfo::exists(at(QStringLiteral("Ri"))));
        // A dot-prefixed form of the cut-short name must not exist either.
        QVERIFY(!QFileInfo::exists(at(QStringLiteral(".Ri"))));
    }

    // The file system stops the write part way (a full disk, a quota): the child process that
    // meets the limit must get the failure and leave nothing behind.
    void writeNewFileAtomically_failingHalfWayLeavesNoFile() {
#ifdef Q_OS_WIN
        QSKIP("needs fork and a file-size limit (setrlimit): POSIX only");
#else
        // The name must not exist after the failed write.
        const QString path = at(QStringLiteral("Big Business.potx"));
        // 1 MiB, far above the 64 KiB file-size limit that the child sets at 226, so the write
        // stops part way.
        const QByteArray bytes = randomBytes(1 << 20);
        // Only the child lowers its limit and ignores SIGXFSZ. The test process keeps its own
        // limits.
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the
        // process, so the writer sees the failure.
        if (child == 0) {
            ::signal(SIGXFSZ, SIG_IGN);
            struct rlimit limit {};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 64 * 1024;
            ::setrlimit(RLIMIT_FSIZE, &limit);
            // The exit code tells the parent what happened: 42 means a Failure was thrown, 2 means
            // some other exception, and 1 means the write returned without throwing.
            int code = 1;
            try {
                platform::writeNewFileAtomically(path, bytes);
            } catch (const Failure&) {
                code = 42;
            } catch (...) {
                code = 2;
            }
            ::_exit(code);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        // A child stopped by the signal would show as signalled, not exited.
        QVERIFY2(WIFEXITED(status), "the child must not be killed by the size limit");
        QCOMPARE(WEXITSTATUS(status), 42);
        QVERIFY(!QFileInfo::exists(path));
        // Exactly what init() left: neither the final name nor a temporary file remains.
        QCOMPARE(allEntries(dir_->path()).size(), SetUpEntries);
#endif
    }

    void writeNewFileAtomically_neverReplaces() {
        const QString path = at(QStringLiteral("file.pot"));
        // The call reports AlreadyExists instead of overwriting, and the old content stays.
        QCOMPARE(platform::writeNewFileAtomically(path, "replacement"),
                 platform::NewFileResult::AlreadyExists);
        QCOMPARE(readFile(path), QByteArray("content"));
#ifndef Q_OS_WIN
        // A dangling link counts as an existing name. Its target must not be created through it.
        QCOMPARE(platform::writeNewFileAtomically(at(QStringLiteral("dangling")), "x"),
                 platform::NewFileResult::AlreadyExists);
        QVERIFY(!QFileInfo::exists(at(QStringLiteral("nowhere"))));
#endif
        QCOMPARE(allEntries(dir_->path()).size(), SetUpEntries);
    }

    void ownRegularFileAsSource_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("taken");
        // Each row gives the kind of entry placed at the path, and whether it may be taken as a
        // source.
        QTest::newRow("own regular file") << "regular" << true;
        QTest::newRow("own empty file") << "empty" << true;
        QTest::newRow("missing") << "missing" << false;
        QTest::newRow("link to an own file") << "link" << false;
        QTest::newRow("folder") << "folder" << false;
        QTest::newRow("named pipe") << "fifo" << false;
        QTest::newRow("another user's file") << "foreign" << false;
    }
    void ownRegularFileAsSource() {
        QFETCH(QString, kind);
        QFETCH(bool, taken);
#ifdef Q_OS_WIN
        if (kind == QLatin1String("link") || kind == QLatin1String("fifo") ||
            kind == QLatin1String("foreign"))
            QSKIP("links, named pipes and file owners are POSIX cases here");
#endif
        const QString path = at(QStringLiteral("Green Wave.potx"));
        // 70000 random bytes, or none at all for the empty row, which must still be taken and
        // copied.
        const QByteArray bytes = kind == QLatin1String("empty") ? QByteArray() : randomBytes(70000);
        // Used only in the POSIX chown branch, hence maybe_unused for Windows builds.
        [[maybe_unused]] const QByteArray native = QFile::encodeName(path);
        if (kind == QLatin1String("regular") || kind == QLatin1String("empty") ||
            kind == QLatin1String("foreign")) {
            QVERIFY(writeFile(path, bytes));
        } else if (kind == QLatin1String("link")) {
            // The link points at file.pot. The link itself must be refused even though its target
            // is an own regular file.
            QVERIFY(QFile::link(at(QStringLiteral("file.pot")), path));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(path));
        }
        // Handled apart from the chain above because of the folder branch; makeFifo creates a
        // named pipe at the path.
        if (kind == QLatin1String("fifo"))
            QVERIFY(makeFifo(path));
#ifndef Q_OS_WIN
        if (kind == QLatin1String("foreign")) {
            // Only root may give a file away, so the row is skipped otherwise.
            if (::geteuid() != 0)
                QSKIP("giving a file to another user needs root");
            // Hands the file to another owner, so the file is no longer the running user's own.
            QCOMPARE(::chown(native.constData(), 65534, 65534), 0);
        }
#endif

        // Taken as the source of a new file, the file's bytes arrive whole.
        const std::optional<platform::SourceFile> source =
            platform::SourceFile::openOwnRegularFile(path);
        QCOMPARE(source.has_value(), taken);
        if (taken) {
            const QString copy = at(QStringLiteral("copy.potx"));
            // Copies from the opened source into a new file, whose bytes must equal the
            // original's.
            platform::copyIntoNewFile(copy, *source);
            QCOMPARE(readFile(copy), bytes);
        }
    }

#ifndef Q_OS_WIN
    // A write cut off at any step, in the mode that reserves the final name: the next create
    // finds nothing, the hidden temporary file or the empty reservation, and leaves the whole
    // file; or it finds the whole file and keeps it.
    void cutOffReservedWriteThenCreate_data() {
        // The other values are WriteStep values cast to int.
        QTest::addColumn<int>("step"); // -1: between two chunks
        using platform::testing::WriteStep;
        QTest::newRow("temporary file created") << int(WriteStep::TemporaryCreated);
        QTest::newRow("between chunks") << -1;
        QTest::newRow("bytes on disk") << int(WriteStep::BytesSynced);
        QTest::newRow("name reserved") << int(WriteStep::Reserved);
        QTest::newRow("renamed") << int(WriteStep::Linked);
    }
    void cutOffReservedWriteThenCreate() {
        QFETCH(int, step);
        using platform::testing::WriteStep;
        const QString path = at(QStringLiteral("Glass Architecture.pot"));
        const QByteArray bytes = randomBytes(20 << 20);
        platform::testing::setReservation(true);
        // With reservation on and a grace of 0, the next create treats an empty reservation left
        // by the dead child as a leftover at once. The guard restores reservation off and a grace
        // of 2000.
        platform::testing::setReservationGrace(0);
        const auto restore = qScopeGuard([] {
            platform::testing::setReservation(false);
            platform::testing::setReservationGrace(2000);
        });
        // Each cut-off happens in a forked child, so the kill ends only that copy of the writer,
        // as a crash would.
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // The hook is set in the child only, after the fork, so the parent's second write at
            // 358 runs without it. SIGKILL gives the writer no chance to clean up.
            platform::testing::setWriteHook([&](WriteStep reached) {
                if (step >= 0 && reached == WriteStep(step))
                    ::raise(SIGKILL);
            });
            try {
                // The extra callback runs between chunks; the row with step -1 dies there.
                writeFileIfAbsent(path, std::nullopt, bytes, [&] {
                    if (step < 0)
                        ::raise(SIGKILL);
                });
            } catch (...) {
            }
            ::_exit(3);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        // -1 means no file, 0 means the empty reservation, and the full size means the whole file.
        // Any other size would be a partial file under the final name.
        const qint64 left = QFileInfo(path).exists() ? QFileInfo(path).size() : -1;
        QVERIFY2(left == -1 || left == 0 || left == bytes.size(),
                 qPrintable(QStringLiteral("%1 bytes under the final name").arg(left)));

        const WriteOutcome next = writeFileIfAbsent(path, std::nullopt, bytes);

        // Once the child reached Linked, the whole file is in place, so the second write keeps it.
        // Every earlier step leaves something the second write replaces. The comparison relies on
        // Linked being the last step in this order.
        QCOMPARE(next, step >= int(WriteStep::Linked) ? WriteOutcome::KeptExisting
                                                      : WriteOutcome::Written);
        QVERIFY(readFile(path) == bytes);
        // Lists hidden files too. After file.pot is set aside, only the final name may be left,
        // with no temporary file from either write.
        QStringList left2 = QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden);
        left2.removeAll(QStringLiteral("file.pot"));
        QCOMPARE(left2, QStringList{QStringLiteral("Glass Architecture.pot")});
    }

    // An empty file held by another write (another copy of the program) is waited for: opened
    // once that write has renamed the whole file onto it, else reported as still being written
    // and left alone.
    void emptyFileOfAWriteUnderWay_data() {
        QTest::addColumn<bool>("finishes");
        QTest::newRow("the other write finishes") << true;
        QTest::newRow("the other write goes on") << false;
    }
    void emptyFileOfAWriteUnderWay() {
        QFETCH(bool, finishes);
        const QString path = at(QStringLiteral("Risk.pot"));
        // An empty file stands for the name held by another write.
        QVERIFY(writeFile(path, QByteArray()));
        // An exclusive flock on the empty file makes it look held by a write under way.
        const int held = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(held >= 0 && ::flock(held, LOCK_EX) == 0);
        bool renamed = false;
        // When the other write finishes, it writes ".other" after 300 ms and renames it onto the
        // held name, as a finishing write would.
        std::thread other([&] {
            if (finishes) {
                ::usleep(300 * 1000);
                renamed = writeFile(at(QStringLiteral(".other")), "whole") &&
                          ::rename(QFile::encodeName(at(QStringLiteral(".other"))).constData(),
                                   QFile::encodeName(path).constData()) == 0;
            }
        });
        const platform::Folder folder = platform::Folder::open(dir_->path());
        // The wait is 5000 ms when the rename comes after 300 ms, and 300 ms when no rename ever
        // comes.
        const WriteResult result =
            writeFileIfAbsent(folder, QStringLiteral("Risk.pot"), std::nullopt, "ours", {},
                              std::chrono::milliseconds(finishes ? 5000 : 300));
        // Joined before `renamed` is read, so the thread's write to it is complete.
        other.join();
        ::close(held);

        QCOMPARE(renamed, finishes);
        if (finishes) {
            QCOMPARE(result.outcome, WriteOutcome::KeptExisting);
            QCOMPARE(readFile(path), QByteArray("whole"));
            // The reported file must be the one now at the path, the renamed file, not the empty
            // file that was held.
            QCOMPARE(std::optional(result.file), platform::identityAt(path));
        } else {
            QCOMPARE(result.outcome, WriteOutcome::StillBeingWritten);
            // Left alone: the empty file is not replaced.
            QCOMPARE(QFileInfo(path).size(), 0);
        }
    }

    // Another copy that finishes the same file while this one still copies: this one keeps the
    // whole file it finds, however long its own copy took, and leaves nothing of its own.
    void nameTakenByAWholeFileDuringALongWrite() {
        const QString path = at(QStringLiteral("Finance.potx"));
        // After the own bytes are synced, the hook waits 20 ms and then writes the final name
        // itself, standing for another copy that finished first.
        platform::testing::setWriteHook([&](platform::testing::WriteStep step) {
            if (step == platform::testing::WriteStep::BytesSynced) {
                QThread::msleep(20);
                writeFile(path, "the other copy's");
            }
        });
        // Clears the hook whatever happens, so later tests write without it.
        const auto restore = qScopeGuard([] { platform::testing::setWriteHook({}); });
        const platform::Folder folder = platform::Folder::open(dir_->path());

        // The 1 ms wait is short, yet the whole file found is still kept.
        const WriteResult result =
            writeFileIfAbsent(folder, QStringLiteral("Finance.potx"), std::nullopt, "ours", {},
                              std::chrono::milliseconds(1));

        QCOMPARE(result.outcome, WriteOutcome::KeptExisting);
        QCOMPARE(readFile(path), QByteArray("the other copy's"));
        QCOMPARE(std::optional(result.file), platform::identityAt(path));
        // Only file.pot and Finance.potx remain: no temporary file of this write is left.
        QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }

    // An empty file no write holds (a leftover, or one the user made) is replaced by the
    // template; a file with content, however small, is the user's and kept.
    void emptyLeftoverIsReplaced() {
        // A grace of 0 lets an empty file that no write holds count as a leftover at once.
        platform::testing::setReservationGrace(0);
        const auto restore = qScopeGuard([] { platform::testing::setReservationGrace(2000); });
        const QString empty = at(QStringLiteral("Risk.pot"));
        const QString small = at(QStringLiteral("Finance.potx"));
        QVERIFY(writeFile(empty, QByteArray()));
        QVERIFY(writeFile(small, "x"));

        // The empty file is replaced by the template bytes.
        QCOMPARE(writeFileIfAbsent(empty, std::nullopt, "template"), WriteOutcome::Written);
        // A single byte is enough for the file to be kept.
        QCOMPARE(writeFileIfAbsent(small, std::nullopt, "template"), WriteOutcome::KeptExisting);

        QCOMPARE(readFile(empty), QByteArray("template"));
        QCOMPARE(readFile(small), QByteArray("x"));
    }
#endif

    void isAbsoluteOnDisk_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("absolute");
        QTest::newRow("absolute") << "/srv/work/" << true;
        QTest::newRow("relative") << "srv/work/" << false;
        QTest::newRow("current folder") << "." << false;
        QTest::newRow("empty") << "" << false;
        // Qt reads ":/" paths as resource paths, but on disk this is a relative name.
        QTest::newRow("Qt resource prefix") << ":/templates/" << false;
    }
    void isAbsoluteOnDisk() {
        QFETCH(QString, path);
        QFETCH(bool, absolute);
        QCOMPARE(::isAbsoluteOnDisk(path), absolute);
    }

    void joinFolderAndFile_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("joined"); // @: the system's own separator
        // Without a final separator, the system's separator is put between folder and file.
        QTest::newRow("without final separator") << "/srv/work"
                                                 << "/srv/work@Risk.pot";
        QTest::newRow("with final separator") << "/srv/work/"
                                              << "/srv/work/Risk.pot";
        // A root already ends in a separator, so no second one is added.
        QTest::newRow("root") << "/"
                              << "/Risk.pot";
    }
    void joinFolderAndFile() {
        QFETCH(QString, folder);
        QFETCH(QString, joined);
        // The @ in the expected text becomes the native separator before the comparison.
        QCOMPARE(::joinFolderAndFile(folder, QStringLiteral("Risk.pot")),
                 joined.replace(QLatin1Char('@'), QDir::separator()));
    }
};

// Builds the test runner's main(). The .moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(DestinationTest)
#include "tst_destination.moc"
