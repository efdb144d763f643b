// The file layer against hostile files: special files where a regular one is expected, writes
// killed half way, names at the length limit, and leftovers of earlier writes.

#include <QTest>

#ifdef __linux__
#include "common/Failure.h"
#include "platform/FileSystem.h"
#include "platform/TerminationCleanup.h"
#include "support/TestFiles.h"
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <atomic>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <poll.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using platform::PathKind;
using platform::testing::WriteStep;

namespace {

// Read limit handed to readOptionalFile, 1 << 20 = 1048576 bytes; the rows probe it at exactly Cap
// bytes, which must still be read, and at Cap + 1, which must fail.
constexpr qint64 Cap = 1 << 20;

// Picks out of a folder listing the names isTemporaryFileName accepts, so a test can count what a
// killed named or reservation write left behind.
QStringList temporaryEntries(const QString& folder) {
    QStringList found;
    for (const QString& name : allEntries(folder))
        if (platform::testing::isTemporaryFileName(name))
            found << name;
    return found;
}

// Leaves a UNIX socket entry at path by binding a socket there; the entry stays after the
// descriptor is closed, which is all the tests need.
bool makeSocket(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    // The address is zero-filled, so refusing a name that fills sun_path exactly keeps room for
    // the terminating zero byte.
    if (name.size() >= qsizetype(sizeof address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), name.size());
    // The descriptor is closed whether or not bind worked; only the result of bind decides the
    // return value.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound =
        fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    return bound;
}

// Makes the special file a row names at path. Returns false when it could not be made.
bool makeEntry(const QString& kind, const QString& path, const QTemporaryDir& dir,
               const QByteArray& content) {
    const QByteArray name = QFile::encodeName(path);
    // Shared target of every "link to" kind. Each kind builds only one such target, and init gives
    // each row a fresh folder, so the name never clashes.
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
    if (kind == QLatin1String("regular"))
        return writeFile(path, content);
    if (kind == QLatin1String("missing"))
        return true;
    if (kind == QLatin1String("folder"))
        return QDir().mkdir(path);
    if (kind == QLatin1String("fifo"))
        return ::mkfifo(name.constData(), 0600) == 0;
    if (kind == QLatin1String("socket"))
        return makeSocket(path);
    if (kind == QLatin1String("dangling link"))
        return QFile::link(dir.filePath(QStringLiteral("nowhere")), path);
    // A link pointing at itself, so following it ends in a loop error rather than a missing file.
    if (kind == QLatin1String("link loop"))
        return QFile::link(path, path);
    if (kind == QLatin1String("link to /dev/zero"))
        return QFile::link(QStringLiteral("/dev/zero"), path);
    if (kind == QLatin1String("link to a fifo"))
        return ::mkfifo(QFile::encodeName(elsewhere).constData(), 0600) == 0 &&
               QFile::link(elsewhere, path);
    if (kind == QLatin1String("link to a folder"))
        return QDir().mkdir(elsewhere) && QFile::link(elsewhere, path);
    if (kind == QLatin1String("link to a regular file"))
        return writeFile(elsewhere, content) && QFile::link(elsewhere, path);
    // Resizing an empty file to 3 << 30 bytes (3 GiB) gives a huge size with no data written, far
    // over Cap, so a reader must judge by size instead of reading it.
    if (kind == QLatin1String("huge sparse file")) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.resize(qint64(3) << 30);
    }
    if (kind == QLatin1String("unreadable")) {
        // Mode 0 removes every permission bit; root still reads such a file, which is why
        // readOptionalFile skips this row for root.
        return writeFile(path, content) && ::chmod(name.constData(), 0) == 0;
    }
    // Changing the owner needs root; sourceFile skips this row otherwise, and staleTemporaryFiles
    // does the same by hand.
    if (kind == QLatin1String("another user's file"))
        return writeFile(path, content) && ::chown(name.constData(), 65534, 65534) == 0;
    // An unknown kind yields false, so a misspelled row fails its QVERIFY instead of testing
    // nothing.
    return false;
}

// Runs call in a child process under a watchdog and returns what it printed, so that a call that
// waits for ever or reads without end fails the row instead of stopping the suite. The child's
// address space is capped, so a read without bound ends quickly too.
QByteArray inChild(const std::function<QByteArray()>& call) {
    // The pipe carries the child's result text back; the parent keeps the read end and the child
    // the write end.
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return "<no pipe>";
    const pid_t child = ::fork();
    // In the child only: it ends with _exit, so neither the parent's QTemporaryDir nor any other
    // object copied by the fork is destroyed twice or removes the test folder.
    if (child == 0) {
        ::close(pipeFds[0]);
        // 4 << 30 bytes (4 GiB) of address space, enough for the 20 MiB buffers the tests use but
        // small enough that reading without end soon fails instead of swapping.
        const rlimit memory{rlim_t(4) << 30, rlim_t(4) << 30};
        ::setrlimit(RLIMIT_AS, &memory);
        QByteArray out;
        // Exceptions become text with a fixed prefix, so callers match "Failure: " plus the
        // message instead of needing the exception object across processes.
        try {
            out = call();
        } catch (const Failure& failure) {
            out = "Failure: " + failure.description().toUtf8();
        } catch (const std::exception& e) {
            out = QByteArray("exception: ") + e.what();
        }
        // write may take fewer bytes than asked, so the loop resumes at the offset reached; a
        // write error or zero return just stops sending.
        for (qsizetype at = 0; at < out.size();) {
            const ssize_t n = ::write(pipeFds[1], out.constData() + at, size_t(out.size() - at));
            if (n <= 0)
                break;
            at += n;
        }
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    QByteArray out;
    // Thirty seconds for the whole child, across all reads, not per read.
    QDeadlineTimer watchdog(30000);
    bool hung = false;
    for (;;) {
        pollfd p{pipeFds[0], POLLIN, 0};
        // Waits only for the time left on the watchdog; the value is clamped at zero so a spent
        // timer makes poll return at once and counts as hung.
        const int ready = ::poll(&p, 1, int(std::max<qint64>(watchdog.remainingTime(), 0)));
        // No data and no end of file before the deadline: the child is stuck, so it is killed and
        // the row gets "<hung>" instead of blocking the suite.
        if (ready == 0) {
            hung = true;
            ::kill(child, SIGKILL);
            break;
        }
        char chunk[4096];
        // Read returns 0 once the child has exited and its write end is closed; that ends the loop
        // with whatever was collected.
        const ssize_t n = ::read(pipeFds[0], chunk, sizeof chunk);
        // A read broken by a signal is retried; any other error is treated like end of file.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        out.append(chunk, n);
    }
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (hung)
        return "<hung>";
    // A child that ended by a signal, for example a crash in the call, is reported as such rather
    // than by its partial output.
    if (!WIFEXITED(status))
        return "<child died>";
    return out;
}

// How a write gives the file its name: "unnamed" (a file without a name, linked at the end),
// "named" (a temporary name, renamed without replacing) or "reservation" (the final name reserved
// empty, then the whole file renamed onto it, as on file systems offering neither).
void useWriteMethod(const QString& method) {
    // Each flag is set only for its own method, so "named" is both switched off.
    platform::testing::setUnnamedTemporaryFiles(method == QLatin1String("unnamed"));
    platform::testing::setReservation(method == QLatin1String("reservation"));
}

// The ways of giving a written file its name (useWriteMethod).
constexpr const char* WriteMethods[] = {"unnamed", "named", "reservation"};

// One row per write method, in a column "method".
void addWriteMethodRows() {
    // Used by the tests whose only parameter is the write method, giving one row per entry of
    // WriteMethods.
    QTest::addColumn<QString>("method");
    for (const char* method : WriteMethods)
        QTest::newRow(method) << QString::fromLatin1(method);
}

// Writes path in a child that is killed at the given step (or between chunks), like a user
// ending the program mid-write.
bool killedWrite(const QString& path, const QByteArray& bytes, const QString& method,
                 std::optional<WriteStep> killAt) {
    // The write runs in a child so that SIGKILL can end it mid-write while the test process lives
    // on to inspect the folder.
    const pid_t child = ::fork();
    if (child == 0) {
        useWriteMethod(method);
        // The hook fires at each step the file layer reports; only the chosen step raises SIGKILL,
        // which cannot be caught, so no cleanup code gets to run.
        platform::testing::setWriteHook([&](WriteStep step) {
            if (killAt && step == *killAt)
                ::raise(SIGKILL);
        });
        try {
            // With no step chosen, the between-chunks callback kills the child at its first chunk
            // boundary instead.
            platform::writeNewFileAtomically(path, bytes, [&] {
                if (!killAt)
                    ::raise(SIGKILL);
            });
        } catch (...) {
        }
        ::_exit(3);
    }
    int status = 0;
    // True only when the child really died of SIGKILL, so a write that skipped the chosen step
    // fails the row.
    return ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) &&
           WTERMSIG(status) == SIGKILL;
}

} // namespace

// Each test row gets its own temporary folder, created in init, and at builds paths inside it.
class FileSystemTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    QString at(const QString& name) const { return dir_->filePath(name); }

private slots:
    // The write settings are process-wide and several tests change them in the test process
    // itself, so each row starts from the same defaults: unnamed temporary files, no reservation,
    // no hook.
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        platform::testing::setUnnamedTemporaryFiles(true);
        platform::testing::setReservation(false);
        platform::testing::setWriteHook({});
    }
    // Leaves the process-wide write settings at their defaults after the last test as well.
    void cleanupTestCase() {
        platform::testing::setUnnamedTemporaryFiles(true);
        platform::testing::setReservation(false);
        platform::testing::setWriteHook({});
    }

    void readOptionalFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<QString>("expected"); // "bytes", "absent" or "failure"
        QTest::newRow("regular file") << "regular" << qsizetype(70000) << "bytes";
        QTest::newRow("empty file") << "regular" << qsizetype(0) << "bytes";
        QTest::newRow("exactly at the cap") << "regular" << qsizetype(Cap) << "bytes";
        QTest::newRow("one byte over the cap") << "regular" << qsizetype(Cap + 1) << "failure";
        QTest::newRow("huge sparse file") << "huge sparse file" << qsizetype(0) << "failure";
        QTest::newRow("missing") << "missing" << qsizetype(0) << "absent";
        QTest::newRow("FIFO") << "fifo" << qsizetype(0) << "absent";
        QTest::newRow("folder") << "folder" << qsizetype(0) << "absent";
        QTest::newRow("socket") << "socket" << qsizetype(0) << "absent";
        QTest::newRow("dangling link") << "dangling link" << qsizetype(0) << "absent";
        QTest::newRow("loop of links") << "link loop" << qsizetype(0) << "absent";
        QTest::newRow("link to /dev/zero") << "link to /dev/zero" << qsizetype(0) << "absent";
        QTest::newRow("link to a FIFO") << "link to a fifo" << qsizetype(0) << "absent";
        QTest::newRow("link to a file") << "link to a regular file" << qsizetype(100) << "bytes";
        QTest::newRow("no permission") << "unreadable" << qsizetype(10) << "failure";
    }
    // Each row makes one kind of entry under a fixed name and reads it with Cap as limit; "bytes"
    // rows must return the content, "absent" rows no content, and "failure" rows a Failure naming
    // the path.
    void readOptionalFile() {
        QFETCH(QString, kind);
        QFETCH(qsizetype, size);
        QFETCH(QString, expected);
        // Root ignores permission bits, so the row would read the file and say nothing about the
        // failure path.
        if (kind == QLatin1String("unreadable") && ::geteuid() == 0)
            QSKIP("root reads a file without permissions");
        const QString path = at(QStringLiteral("HAND-M.CUR"));
        const QByteArray content = randomBytes(size);
        QVERIFY(makeEntry(kind, path, *dir_, content));

        // Read in a child because opening a FIFO can block and a link to /dev/zero never reaches
        // end of file; the watchdog turns either into a failed row.
        const QByteArray result = inChild([&] {
            const std::optional<QByteArray> read = platform::readOptionalFile(path, Cap);
            // The "bytes:" prefix tells content apart from the word "absent", even when the
            // content is empty.
            return read ? "bytes:" + *read : QByteArray("absent");
        });
        if (expected == QLatin1String("bytes")) {
            // Six is the length of "bytes:". Comparing sizes first keeps a mismatch report short
            // instead of dumping up to a megabyte of random bytes.
            QCOMPARE(result.size(), content.size() + 6);
            QVERIFY(result == "bytes:" + content);
        } else if (expected == QLatin1String("absent")) {
            QCOMPARE(result, QByteArray("absent"));
        } else {
            // Only the first 200 bytes of an unexpected result are printed on failure.
            QVERIFY2(result.startsWith("Failure: Cannot read " + QFile::encodeName(path) + ": "),
                     result.left(200).constData());
        }
    }

    // A regular file whose read fails (the kernel refuses reading this one at offset 0).
    void readOptionalFile_readErrorIsAFailure() {
        // Run in a child, where /proc/self/mem is that child's own memory.
        const QByteArray result = inChild([] {
            const auto read = platform::readOptionalFile(QStringLiteral("/proc/self/mem"), Cap);
            return read ? QByteArray("read") : QByteArray("absent");
        });
        QVERIFY2(result.startsWith("Failure: Cannot read /proc/self/mem: "), result.constData());
    }

    // Expected kinds are kept as int, since QTest columns need a registered type. Links are
    // followed: a link to a file or folder counts as what it points at, while a dangling link or a
    // loop counts as Other, not Missing.
    void pathKind_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("expected");
        QTest::newRow("missing") << "missing" << int(PathKind::Missing);
        QTest::newRow("regular file") << "regular" << int(PathKind::RegularFile);
        QTest::newRow("link to a regular file")
            << "link to a regular file" << int(PathKind::RegularFile);
        QTest::newRow("folder") << "folder" << int(PathKind::Directory);
        QTest::newRow("link to a folder") << "link to a folder" << int(PathKind::Directory);
        QTest::newRow("FIFO") << "fifo" << int(PathKind::Other);
        QTest::newRow("link to a FIFO") << "link to a fifo" << int(PathKind::Other);
        QTest::newRow("socket") << "socket" << int(PathKind::Other);
        QTest::newRow("link to /dev/zero") << "link to /dev/zero" << int(PathKind::Other);
        QTest::newRow("dangling link") << "dangling link" << int(PathKind::Other);
        QTest::newRow("loop of links") << "link loop" << int(PathKind::Other);
    }
    // pathKind runs in a child so that a kind that blocks only stops the child; its enum value
    // travels back as a decimal number.
    void pathKind() {
        QFETCH(QString, kind);
        QFETCH(int, expected);
        const QString path = at(QStringLiteral("Risk.pot"));
        QVERIFY(makeEntry(kind, path, *dir_, "content"));
        const QByteArray result =
            inChild([&] { return QByteArray::number(int(platform::pathKind(path))); });
        QCOMPARE(result, QByteArray::number(expected));
    }
    // A missing folder on the way and a regular file used as a folder both count as Missing, while
    // a name holding a zero character cannot be passed to the system and must throw Failure.
    void pathKind_missingOnTheWay() {
        QVERIFY(writeFile(at(QStringLiteral("file")), "x"));
        QCOMPARE(platform::pathKind(at(QStringLiteral("none/Risk.pot"))), PathKind::Missing);
        QCOMPARE(platform::pathKind(at(QStringLiteral("file/Risk.pot"))), PathKind::Missing);
        QVERIFY_THROWS_EXCEPTION(Failure, platform::pathKind(at(QStringLiteral("Ri")) + QChar(0) +
                                                             QStringLiteral("sk.pot")));
    }

    // The TEMP copy: only an own regular file that is not a link is taken, and it is streamed.
    void sourceFile_data() {
        // 20 << 20 is 20 MiB, several of the 8 MiB chunks the copy is expected to use.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<bool>("taken");
        QTest::newRow("own regular file, several chunks")
            << "regular" << qsizetype(20 << 20) << true;
        QTest::newRow("own empty file") << "regular" << qsizetype(0) << true;
        QTest::newRow("missing") << "missing" << qsizetype(0) << false;
        QTest::newRow("FIFO") << "fifo" << qsizetype(0) << false;
        QTest::newRow("folder") << "folder" << qsizetype(0) << false;
        QTest::newRow("socket") << "socket" << qsizetype(0) << false;
        QTest::newRow("dangling link") << "dangling link" << qsizetype(0) << false;
        QTest::newRow("link to /dev/zero") << "link to /dev/zero" << qsizetype(0) << false;
        QTest::newRow("link to an own file") << "link to a regular file" << qsizetype(100) << false;
        QTest::newRow("another user's file") << "another user's file" << qsizetype(100) << false;
    }
    // A taken source is copied in chunks into the target; a refused one (openOwnRegularFile
    // returning nothing) leaves writeNewFile to write the embedded bytes instead.
    void sourceFile() {
        QFETCH(QString, kind);
        QFETCH(qsizetype, size);
        QFETCH(bool, taken);
        // Only root can give a file to another user, so this row cannot be set up otherwise.
        if (kind == QLatin1String("another user's file") && ::geteuid() != 0)
            QSKIP("giving a file to another user needs root");
        // The source and the target live in separate folders, so the target folder's listing shows
        // only what the write left.
        QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("tmp")));
        QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("out")));
        const QString source = at(QStringLiteral("tmp/Green Wave.potx"));
        const QString target = at(QStringLiteral("out/Green Wave.potx"));
        const QByteArray content = randomBytes(size);
        QVERIFY(makeEntry(kind, source, *dir_, content));

        const QByteArray result = inChild([&] {
            // The callback runs between chunks, so n chunks give n - 1 calls; starting the count
            // at 1 makes it equal the chunk count.
            int chunks = 1;
            platform::writeNewFile(target, platform::SourceFile::openOwnRegularFile(source),
                                   "embedded", [&] { ++chunks; });
            return QByteArray::number(chunks);
        });
        // Ceiling of size over 8 MiB, at least one. For 20 MiB, (20971520 + 8388607) / 8388608 = 3
        // chunks; an empty file gives 0 and so 1; the embedded bytes are a single write, also 1.
        QCOMPARE(result,
                 QByteArray::number(
                     taken ? std::max<qsizetype>(1, (size + (8 << 20) - 1) / (8 << 20)) : 1));
        QVERIFY(readFile(target) == (taken ? content : QByteArray("embedded")));
        // Exactly the target in the output folder: no temporary file remains beside it.
        QCOMPARE(allEntries(at(QStringLiteral("out"))),
                 QStringList{QStringLiteral("Green Wave.potx")});
    }

    // The copy takes the size seen at the open; a source cut short meanwhile is a failure, not a
    // short file, and a caller that gives up between chunks leaves nothing either.
    void copyIntoNewFile_interrupted_data() {
        QTest::addColumn<bool>("truncateSource");
        QTest::addColumn<bool>("unnamed");
        QTest::newRow("source cut short") << true << true;
        QTest::newRow("source cut short, named temporary file") << true << false;
        QTest::newRow("caller gives up") << false << true;
        QTest::newRow("caller gives up, named temporary file") << false << false;
    }
    // The source is opened before the write starts, so the size the copy expects is fixed at 20
    // MiB whatever happens to the file later.
    void copyIntoNewFile_interrupted() {
        QFETCH(bool, truncateSource);
        QFETCH(bool, unnamed);
        // Set in the test process itself; init restores the default before the next row.
        platform::testing::setUnnamedTemporaryFiles(unnamed);
        const QString source = at(QStringLiteral("source"));
        const QString target = at(QStringLiteral("Business Plan.pot"));
        QVERIFY(writeFile(source, randomBytes(20 << 20)));
        std::optional<platform::SourceFile> opened =
            platform::SourceFile::openOwnRegularFile(source);
        QVERIFY(opened);
        bool failed = false;
        try {
            // The callback runs at the first chunk boundary: either it throws as a giving-up
            // caller would, or it cuts the source to 1000 bytes so the next read comes up short.
            platform::copyIntoNewFile(target, *opened, [&] {
                if (!truncateSource)
                    throw Failure(QStringLiteral("given up"));
                QVERIFY(QFile::resize(source, 1000));
            });
        } catch (const Failure& failure) {
            // A cut source must be reported with a message about the file being shorter; a caller
            // giving up gets its own Failure back.
            failed = true;
            if (truncateSource)
                QVERIFY2(failure.description().contains(QLatin1String("shorter")),
                         qPrintable(failure.description()));
        }
        QVERIFY(failed);
        // Only the source remains: neither a partial target nor a temporary file.
        QCOMPARE(allEntries(dir_->path()), QStringList{QStringLiteral("source")});
    }

    // An existing target gives AlreadyExists, keeps its bytes, and the listing of two entries
    // shows no temporary file was left next to it.
    void copyIntoNewFile_neverReplaces() {
        const QString source = at(QStringLiteral("source"));
        const QString target = at(QStringLiteral("Finance.pot"));
        QVERIFY(writeFile(source, "new"));
        QVERIFY(writeFile(target, "mine"));
        QCOMPARE(
            platform::copyIntoNewFile(target, *platform::SourceFile::openOwnRegularFile(source)),
            platform::NewFileResult::AlreadyExists);
        QCOMPARE(readFile(target), QByteArray("mine"));
        QCOMPARE(allEntries(dir_->path()).size(), 2);
    }

    // Whatever is already at the target is left alone and never opened, a FIFO included.
    void existingTargetIsLeftAlone_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("unnamed");
        // Six kinds, each in unnamed and named mode, twelve rows in all.
        for (const char* kind :
             {"regular", "fifo", "folder", "socket", "dangling link", "link to /dev/zero"}) {
            QTest::addRow("%s, unnamed", kind) << QString::fromLatin1(kind) << true;
            QTest::addRow("%s, named", kind) << QString::fromLatin1(kind) << false;
        }
    }
    void existingTargetIsLeftAlone() {
        QFETCH(QString, kind);
        QFETCH(bool, unnamed);
        const QString path = at(QStringLiteral("Risk.pot"));
        QVERIFY(makeEntry(kind, path, *dir_, "mine"));
        const QStringList before = allEntries(dir_->path());
        // In a child, so that opening the FIFO by mistake would hang only the child and show up as
        // "<hung>".
        const QByteArray result = inChild([&] {
            platform::testing::setUnnamedTemporaryFiles(unnamed);
            const platform::NewFileResult written =
                platform::writeNewFile(path, std::nullopt, "template");
            return QByteArray(written == platform::NewFileResult::AlreadyExists ? "kept"
                                                                                : "written");
        });
        QCOMPARE(result, QByteArray("kept"));
        // The listing is unchanged: no temporary file, reservation or replacement stays behind,
        // whatever the kind.
        QCOMPARE(allEntries(dir_->path()), before);
        if (kind == QLatin1String("regular"))
            QCOMPARE(readFile(path), QByteArray("mine"));
    }

    // Killed at each step, a write leaves either nothing under the final name or the whole file;
    // an unnamed temporary file leaves nothing at all, a named one is removed by the next write.
    void killedWriteLeavesNothing_data() {
        QTest::addColumn<int>("step"); // -1: between two chunks
        QTest::addColumn<QString>("method");
        const std::pair<const char*, int> steps[] = {
            {"temporary file created", int(WriteStep::TemporaryCreated)},
            {"between chunks", -1},
            {"bytes written", int(WriteStep::BytesWritten)},
            {"bytes on disk", int(WriteStep::BytesSynced)},
            {"name reserved", int(WriteStep::Reserved)},
            {"linked", int(WriteStep::Linked)},
            {"folder on disk", int(WriteStep::FolderSynced)},
        };
        // The Reserved step happens only in the reservation method; in the others the hook would
        // never fire, the child would not be killed, and killedWrite would fail the row. This
        // gives 3 × 6 + 1 = 19 rows.
        for (const char* method : WriteMethods)
            for (const auto& [name, step] : steps)
                if (step != int(WriteStep::Reserved) || method == QLatin1String("reservation"))
                    QTest::addRow("%s, %s", method, name) << step << QString::fromLatin1(method);
    }
    // Each row kills a 20 MiB write at one step and then checks what is left under the final name
    // and beside it.
    void killedWriteLeavesNothing() {
        QFETCH(int, step);
        QFETCH(QString, method);
        const QString path = at(QStringLiteral("Glass Architecture.pot"));
        const QByteArray bytes = randomBytes(20 << 20);
        // The data column uses -1 for "between chunks", which killedWrite takes as no step.
        const std::optional<WriteStep> killAt =
            step < 0 ? std::nullopt : std::optional<WriteStep>(WriteStep(step));

        QVERIFY(killedWrite(path, bytes, method, killAt));

        // Steps from Linked on, by the enum's order, come after the file got its final name, so
        // the whole file must be there; -1 is never placed.
        const bool placed = step >= int(WriteStep::Linked);
        const bool reserved = step == int(WriteStep::Reserved);
        QCOMPARE(QFileInfo::exists(path), placed || reserved);
        if (placed)
            QVERIFY(readFile(path) == bytes);
        if (reserved) // the empty reservation, which a later create replaces
            QCOMPARE(QFileInfo(path).size(), 0);
        QStringList expected =
            placed || reserved ? QStringList{QFileInfo(path).fileName()} : QStringList();
        // An unnamed temporary file vanishes with the process, so the folder holds at most the
        // final name.
        if (method == QLatin1String("unnamed")) {
            QCOMPARE(allEntries(dir_->path()), expected);
        } else {
            // A named temporary file or a reserved one can survive a kill, but never more than one
            // of it.
            QVERIFY(temporaryEntries(dir_->path()).size() <= 1);
            // The next write in the folder removes what the killed one left.
            useWriteMethod(method);
            QCOMPARE(platform::writeNewFileAtomically(at(QStringLiteral("Risk.pot")), "x"),
                     platform::NewFileResult::Written);
            expected << QStringLiteral("Risk.pot");
            // Expected names are sorted so that they can be compared with the folder listing.
            expected.sort();
            QCOMPARE(allEntries(dir_->path()), expected);
        }
    }

    // With the final name reserved, as where the file system cannot place a finished file without
    // a risk of replacing one: still whole or nothing, and never replacing.
    void reservedFinalName_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("outcome"); // "written", "kept" or "failed"
        QTest::newRow("embedded bytes") << "embedded"
                                        << "written";
        QTest::newRow("copied in chunks") << "copied"
                                          << "written";
        QTest::newRow("name taken") << "name taken"
                                    << "kept";
        QTest::newRow("name taken, copy") << "name taken, copy"
                                          << "kept";
        QTest::newRow("caller gives up") << "caller gives up"
                                         << "failed";
        QTest::newRow("source cut short") << "source cut short"
                                          << "failed";
        QTest::newRow("disk full half way") << "disk full"
                                            << "failed";
    }
    // Every row forces the reservation method in a child, then checks that the output folder holds
    // the whole file, the untouched old file, or nothing.
    void reservedFinalName() {
        QFETCH(QString, how);
        QFETCH(QString, outcome);
        QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("out")));
        const QString source = at(QStringLiteral("source"));
        const QString target = at(QStringLiteral("out/Green Wave.potx"));
        const QByteArray content = randomBytes(20 << 20);
        QVERIFY(writeFile(source, content));
        // Both "name taken" rows put the user's own file in place before the write starts.
        if (how.startsWith(QLatin1String("name taken")))
            QVERIFY(writeFile(target, "mine"));

        const QByteArray result = inChild([&] {
            useWriteMethod(QStringLiteral("reservation"));
            // SIGXFSZ is ignored so that going over RLIMIT_FSIZE makes write fail with EFBIG
            // instead of ending the child; with a 1 MiB limit and 20 MiB of content the failure
            // comes half way.
            if (how == QLatin1String("disk full")) {
                ::signal(SIGXFSZ, SIG_IGN);
                struct rlimit limit {};
                ::getrlimit(RLIMIT_FSIZE, &limit);
                limit.rlim_cur = 1 << 20;
                ::setrlimit(RLIMIT_FSIZE, &limit);
            }
            platform::NewFileResult written;
            // These rows write the embedded content in one go; the others copy from the source in
            // 8 MiB chunks and get the callback.
            if (how == QLatin1String("embedded") || how == QLatin1String("name taken") ||
                how == QLatin1String("disk full")) {
                written = platform::writeNewFileAtomically(target, content);
            } else {
                // The callback either throws at the first chunk boundary or cuts the source to
                // 1000 bytes so the copy finds it shorter.
                written = platform::copyIntoNewFile(
                    target, *platform::SourceFile::openOwnRegularFile(source), [&] {
                        if (how == QLatin1String("caller gives up"))
                            throw Failure(QStringLiteral("given up"));
                        if (how == QLatin1String("source cut short"))
                            QFile::resize(source, 1000);
                    });
            }
            return QByteArray(written == platform::NewFileResult::Written ? "written" : "kept");
        });

        // Failed rows must end with a Failure, whose text varies; the other rows must return the
        // exact outcome word.
        if (outcome == QLatin1String("failed"))
            QVERIFY2(result.startsWith("Failure: "), result.constData());
        else
            QCOMPARE(result, outcome.toUtf8());
        // After a failure even the empty reservation must be gone from the folder.
        const QStringList left = allEntries(at(QStringLiteral("out")));
        if (outcome == QLatin1String("failed")) {
            QCOMPARE(left, QStringList());
        } else {
            QCOMPARE(left, QStringList{QStringLiteral("Green Wave.potx")});
            QVERIFY(readFile(target) == (outcome == QLatin1String("kept") ? "mine" : content));
        }
    }

    // A file-size limit (ulimit -f) makes the write fail like a full disk, naming the file, in
    // every mode, and leaves nothing behind; it does not end the program.
    void fileSizeLimitIsAnOrdinaryFailure_data() { addWriteMethodRows(); }
    // Unlike reservedFinalName, SIGXFSZ is left at its default here, so a Failure as result shows
    // the process was not ended by going over the limit.
    void fileSizeLimitIsAnOrdinaryFailure() {
        QFETCH(QString, method);
        const QString path = at(QStringLiteral("Finance.potx"));
        const QByteArray result = inChild([&] {
            // Installed as in the program, so the check covers writes under the termination
            // handling too.
            platform::removePartialFilesOnTermination();
            useWriteMethod(method);
            struct rlimit limit {};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            // 1 << 20 bytes allowed per file against a 4 << 20 byte write, so the limit is hit
            // part way.
            limit.rlim_cur = 1 << 20;
            ::setrlimit(RLIMIT_FSIZE, &limit);
            platform::writeNewFileAtomically(path, randomBytes(4 << 20));
            return QByteArray("written");
        });
        // The message must name the file and carry the system's text for EFBIG.
        QVERIFY2(result.startsWith("Failure: ") && result.contains(QFile::encodeName(path)) &&
                     result.contains(QByteArray(std::strerror(EFBIG))),
                 result.constData());
        QCOMPARE(allEntries(dir_->path()), QStringList());
    }

    // A logout, Ctrl+C or a plain kill during a write ends the program at once, as the signal
    // says, and leaves nothing under any name; once the file is whole it stays.
    void terminationSignal_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("method");
        QTest::addColumn<int>("step"); // a WriteStep, or -1 between two chunks
        // Three signals, three methods and four steps give 36 rows.
        const QList<std::pair<QByteArray, int>> endSignals = {
            {"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}};
        const QList<std::pair<QByteArray, int>> steps = {
            {"file created", int(WriteStep::TemporaryCreated)},
            {"between chunks", -1},
            {"bytes on disk", int(WriteStep::BytesSynced)},
            {"file placed", int(WriteStep::Linked)},
        };
        for (const auto& [signalName, signal] : endSignals)
            for (const QByteArray method : WriteMethods)
                for (const auto& [stepName, step] : steps)
                    QTest::newRow(signalName + ", " + method + ", " + stepName)
                        << signal << QString::fromLatin1(method) << step;
    }
    // Forks directly instead of using inChild, because the child must die of the signal for the
    // status to be checked.
    void terminationSignal() {
        QFETCH(int, signal);
        QFETCH(QString, method);
        QFETCH(int, step);
        const QString path = at(QStringLiteral("Finance.potx"));
        const QByteArray bytes = randomBytes(20 << 20);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // The handler must be in place before the write starts, as it is in the program.
            platform::removePartialFilesOnTermination();
            useWriteMethod(method);
            // At the chosen step the signal is raised from inside the write; -1 raises it between
            // chunks instead.
            platform::testing::setWriteHook([&](WriteStep reached) {
                if (step >= 0 && reached == WriteStep(step))
                    ::raise(signal);
            });
            try {
                platform::writeNewFileAtomically(path, bytes, [&] {
                    if (step < 0)
                        ::raise(signal);
                });
            } catch (...) {
            }
            ::_exit(3);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        // The status must show the same signal as the cause of death: neither exit code 3, nor a
        // normal exit, nor another signal.
        QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == signal,
                 qPrintable(QStringLiteral("status %1").arg(status)));
        // At Linked the file already has its final name and must stay, whole; at any earlier step
        // nothing may remain.
        if (step == int(WriteStep::Linked)) {
            QCOMPARE(allEntries(dir_->path()), QStringList{QStringLiteral("Finance.potx")});
            QVERIFY(readFile(path) == bytes);
        } else {
            QCOMPARE(allEntries(dir_->path()), QStringList());
        }
    }

    // The same while the write runs on a thread of its own and the signal is handled on another:
    // the partial file the writer holds is found and removed all the same.
    void terminationSignalOnAnotherThread_data() { addWriteMethodRows(); }
    // A child with two threads: the writer holds a partial file while the main thread takes the
    // signal.
    void terminationSignalOnAnotherThread() {
        QFETCH(QString, method);
        const QString path = at(QStringLiteral("Finance.potx"));
        const QByteArray bytes = randomBytes(20 << 20);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            platform::removePartialFilesOnTermination();
            useWriteMethod(method);
            std::atomic<bool> halfWay{false};
            std::thread writer([&] {
                // The writer blocks SIGTERM, so the signal can only be handled on the main thread.
                sigset_t ends;
                ::sigemptyset(&ends);
                ::sigaddset(&ends, SIGTERM);
                ::pthread_sigmask(SIG_BLOCK, &ends, nullptr);
                try {
                    // At the first chunk boundary the writer reports it is half way, then sleeps
                    // for ever holding the partial file.
                    platform::writeNewFileAtomically(path, bytes, [&] {
                        halfWay = true;
                        for (;;)
                            ::pause();
                    });
                } catch (...) {
                }
                ::_exit(3);
            });
            // The main thread waits for the writer to be half way, then raises SIGTERM at itself;
            // _exit(4) would show the process survived the signal.
            while (!halfWay)
                ::usleep(1000);
            ::raise(SIGTERM);
            ::_exit(4);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM,
                 qPrintable(QStringLiteral("status %1").arg(status)));
        // Nothing may remain, whatever the method, though the handler ran on a thread that was not
        // writing.
        QCOMPARE(allEntries(dir_->path()), QStringList());
    }

    // Writes run one at a time, as the termination handler has room for one partial file: a
    // second write started while one is under way, on the same thread or another, is refused
    // before it touches anything, and the first goes on. Once a write is over, the next may start.
    void oneWriteAtATime_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<bool>("otherThread");
        for (const char* method : WriteMethods)
            for (const bool otherThread : {false, true})
                QTest::addRow("%s, %s", method, otherThread ? "another thread" : "same thread")
                    << QString::fromLatin1(method) << otherThread;
    }
    // The first write runs in the test process; at its first chunk boundary a second write is
    // tried, on this thread or another.
    void oneWriteAtATime() {
        QFETCH(QString, method);
        QFETCH(bool, otherThread);
        // Set in the test process; init restores the defaults for the next row.
        useWriteMethod(method);
        const QString first = at(QStringLiteral("Finance.potx"));
        const QString second = at(QStringLiteral("Risk.pot"));
        const QByteArray bytes = randomBytes(20 << 20);
        QString refusal;
        // A refusal is kept as the Failure's message; if the second write succeeded, refusal stays
        // empty and the checks below fail.
        const auto writeSecond = [&] {
            try {
                platform::writeNewFileAtomically(second, "second");
            } catch (const Failure& error) {
                refusal = error.description();
            }
        };
        const platform::NewFileResult written = platform::writeNewFileAtomically(first, bytes, [&] {
            // Only the first chunk boundary makes the attempt; later boundaries return at once.
            if (!refusal.isEmpty())
                return;
            if (otherThread)
                std::async(std::launch::async, writeSecond).get();
            else
                writeSecond();
            QVERIFY(!refusal.isEmpty());
        });
        // The first write must still finish and return Written after the refusal.
        QCOMPARE(written, platform::NewFileResult::Written);
        QVERIFY2(refusal.contains(QLatin1String("one at a time")), qPrintable(refusal));
        QVERIFY(readFile(first) == bytes);
        // Only the first file exists: the refused write created nothing, not even a temporary
        // file.
        QCOMPARE(allEntries(dir_->path()), QStringList{QStringLiteral("Finance.potx")});

        // A write that failed lets the next one start as well.
        QVERIFY_THROWS_EXCEPTION(
            Failure, platform::writeNewFileAtomically(at(QStringLiteral("none/Risk.pot")), "x"));
        // After the failed write under a missing folder, a new write is accepted and completes.
        QCOMPARE(platform::writeNewFileAtomically(second, "second"),
                 platform::NewFileResult::Written);
        QCOMPARE(readFile(second), QByteArray("second"));
    }

    // A signal that whoever started the program ignores (nohup) stays ignored.
    void ignoredSignalStaysIgnored() {
        // The child ignores SIGHUP before the handler is installed, as nohup would; raising SIGHUP
        // must then leave it alive to exit with status 0.
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            ::signal(SIGHUP, SIG_IGN);
            platform::removePartialFilesOnTermination();
            ::raise(SIGHUP);
            ::_exit(0);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    // A final name at the length limit must not fail because the temporary name is longer.
    void nameAtTheLimit_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("unnamed");
        QTest::addColumn<bool>("fits");
        // 251 + 4 = 255 bytes, the longest name a Linux file system allows.
        const QString ascii255 = QString(251, QLatin1Char('n')) + QStringLiteral(".pot");
        // Each of these 125 characters takes two bytes in UTF-8, so 250 + 5 = 255 bytes, though
        // only 130 characters.
        const QString wide255 = QString(125, QChar(0x00FC)) + QStringLiteral("n.pot");
        // 252 + 4 = 256 bytes, one over the limit, so the write must fail whatever the temporary
        // name.
        const QString ascii256 = QString(252, QLatin1Char('n')) + QStringLiteral(".pot");
        const QString shortName = QStringLiteral("a");
        for (bool unnamed : {true, false}) {
            const char* how = unnamed ? "unnamed" : "named";
            QTest::addRow("%s, 255 bytes", how) << ascii255 << unnamed << true;
            QTest::addRow("%s, 255 bytes of two-byte characters", how)
                << wide255 << unnamed << true;
            QTest::addRow("%s, 256 bytes", how) << ascii256 << unnamed << false;
            QTest::addRow("%s, one byte", how) << shortName << unnamed << true;
        }
    }
    // Names that fit must be written under exactly that name; the one that doesn't must throw
    // Failure and leave the folder empty.
    void nameAtTheLimit() {
        QFETCH(QString, name);
        QFETCH(bool, unnamed);
        QFETCH(bool, fits);
        platform::testing::setUnnamedTemporaryFiles(unnamed);
        const QString path = at(name);
        if (fits) {
            QCOMPARE(platform::writeNewFileAtomically(path, "content"),
                     platform::NewFileResult::Written);
            QCOMPARE(readFile(path), QByteArray("content"));
            QCOMPARE(allEntries(dir_->path()), QStringList{name});
        } else {
            QVERIFY_THROWS_EXCEPTION(Failure, platform::writeNewFileAtomically(path, "content"));
            QCOMPARE(allEntries(dir_->path()), QStringList());
        }
    }

    // Only this program's own leftovers go: its naming, regular files, the user's, not in use.
    void staleTemporaryFiles_data() {
        QTest::addColumn<bool>("unnamed");
        QTest::newRow("unnamed") << true;
        QTest::newRow("named") << false;
    }
    // Sets up one stale leftover and many look-alikes, runs a single write, and checks that only
    // the stale one went.
    void staleTemporaryFiles() {
        QFETCH(bool, unnamed);
        platform::testing::setUnnamedTemporaryFiles(unnamed);
        const QDir dir(dir_->path());
        // Only this name matches the program's naming and is a regular, unlocked file of the
        // user's own.
        const QStringList removed = {QStringLiteral(".~qv0123abcd")};
        QStringList kept = {QStringLiteral(".~qv0123abce"), // in use by a running write
                            QStringLiteral(".~qv0123abcf"), // FIFO
                            QStringLiteral(".~qv0123abd0"), // folder
                            QStringLiteral(".~qv0123abd1"), // link to a file of ours
                            QStringLiteral(".~qvXYZ01234"), // not our naming
                            QStringLiteral(".~qv01"),       // too short to be ours
                            QStringLiteral(".Other.pot.0123abcd.part"),
                            QStringLiteral("notes.txt"),
                            QStringLiteral("elsewhere")};
        for (const QString& name : removed)
            QVERIFY(writeFile(dir.filePath(name), "left over"));
        // Regular files for the entries that need content; the name "elsewhere" also serves as the
        // target of the link.
        for (const QString& name : {kept[0], kept[4], kept[5], kept[6], kept[7], kept[8]})
            QVERIFY(writeFile(dir.filePath(name), "keep"));
        QVERIFY(::mkfifo(QFile::encodeName(dir.filePath(kept[1])).constData(), 0600) == 0);
        QVERIFY(dir.mkdir(kept[2]));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("elsewhere")), dir.filePath(kept[3])));
        // As root a file can be given to another user; such a file must be kept as well.
        if (::geteuid() == 0) {
            const QString foreign = QStringLiteral(".~qv0123abd2");
            QVERIFY(writeFile(dir.filePath(foreign), "keep"));
            QCOMPARE(::chown(QFile::encodeName(dir.filePath(foreign)).constData(), 65534, 65534),
                     0);
            kept << foreign;
        }
        // An exclusive flock on the first kept file marks it as in use by a running write.
        const int inUse = ::open(QFile::encodeName(dir.filePath(kept[0])).constData(), O_RDONLY);
        QVERIFY(inUse >= 0 && ::flock(inUse, LOCK_EX) == 0);

        // The write runs in a child, so the lock held here belongs to another process, as it would
        // for a running write.
        const QByteArray result = inChild([&] {
            platform::testing::setUnnamedTemporaryFiles(unnamed);
            platform::writeNewFileAtomically(dir.filePath(QStringLiteral("Risk.pot")), "new");
            return QByteArray("written");
        });
        ::close(inUse);
        QCOMPARE(result, QByteArray("written"));
        kept << QStringLiteral("Risk.pot");
        kept.sort();
        // The listing must equal every kept name plus the new file, which proves that only the
        // stale name was removed.
        QCOMPARE(allEntries(dir.path()), kept);
        // The file behind the link is untouched, so the cleanup did not follow the link.
        QCOMPARE(readFile(dir.filePath(QStringLiteral("elsewhere"))), QByteArray("keep"));
    }

    // As any file a user saves: 0666 less the umask.
    void newFileMode_data() {
        QTest::addColumn<bool>("unnamed");
        QTest::addColumn<bool>("copied");
        QTest::addColumn<int>("umask");
        for (int mask : {022, 077, 002})
            for (bool unnamed : {true, false})
                for (bool copied : {true, false})
                    QTest::addRow("umask %03o, %s, %s", mask, unnamed ? "unnamed" : "named",
                                  copied ? "copied" : "written")
                        << unnamed << copied << mask;
    }
    // Each row writes or copies with a given umask and checks the new file's mode bits.
    void newFileMode() {
        QFETCH(bool, unnamed);
        QFETCH(bool, copied);
        QFETCH(int, umask);
        platform::testing::setUnnamedTemporaryFiles(unnamed);
        const QString source = at(QStringLiteral("source"));
        QVERIFY(writeFile(source, "bytes"));
        ::chmod(QFile::encodeName(source).constData(), 0600);
        const QString path = at(QStringLiteral("Finance.pot"));
        // umask is process-wide; the old mask is restored at once after the write so later rows
        // and tests are not affected.
        const mode_t before = ::umask(mode_t(umask));
        if (copied)
            platform::copyIntoNewFile(path, *platform::SourceFile::openOwnRegularFile(source));
        else
            platform::writeNewFileAtomically(path, "bytes");
        ::umask(before);
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        // 0666 less the mask: umask 022 gives 0644, 077 gives 0600, 002 gives 0664.
        QCOMPARE(int(st.st_mode & 07777), 0666 & ~umask);
        QCOMPARE(readFile(path), QByteArray("bytes"));
    }
};

#else
// Forks, FIFOs, sockets and signals: the Linux file layer. Both systems' chunked writes are in
// tst_chunkedwrite.cpp.
class FileSystemTest : public QObject {
    Q_OBJECT
private slots:
    // Elsewhere the suite holds this single row, which is skipped.
    void linuxOnly() { QSKIP("the Linux file layer only"); }
};
#endif

// Runs the suite without a GUI application object.
QTEST_GUILESS_MAIN(FileSystemTest)
#include "tst_filesystem.moc"
