// The file layer on Linux: unnamed files (O_TMPFILE) linked through /proc/self/fd, the no-replace
// rename (renameat2), early write-back (sync_file_range) and kernel copies (copy_file_range).

#include "platform/FileSystem.h"

#include "common/Failure.h"
#include "platform/ChunkedWrite.h"
#include "platform/FileSystemShared.h"
#include "platform/PartialFileGuard.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {
namespace {

using shared::failAt;
using shared::LongestTemporaryName;
using shared::reached;
using shared::ShortestTemporaryName;

QString describe(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

[[noreturn]] void fail(int error) {
    throw Failure(describe(error));
}

QByteArray nativeName(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    // A NUL would end the name early in the system calls and reach a different file.
    if (name.contains('\0'))
        fail(EINVAL);
    return name;
}

struct Descriptor {
    int fd = -1;
    Descriptor() = default;
    explicit Descriptor(int f)
        : fd(f) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};

bool clearNonBlocking(int fd) {
    const int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

bool& unnamedTemporaryFilesAllowed() {
    static bool allowed = true;
    return allowed;
}

bool& reservationOnly() {
    static bool only = false;
    return only;
}

// Linking an unnamed file needs /proc (AT_EMPTY_PATH would need a privilege); without it the
// file would be written and then could not be given its name.
bool procFdAvailable() {
    static const bool available = ::access("/proc/self/fd", X_OK) == 0;
    return available;
}

// Removes temporary files a killed write of this program left in the folder: names of its own
// pattern, regular files owned by the user, not locked by a write still under way.
void removeStaleTemporaryFiles(int folder) {
    const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0)
        return;
    DIR* dir = ::fdopendir(listed);
    if (!dir) {
        ::close(listed);
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (!shared::isTemporaryName(QString::fromLatin1(name)))
            continue;
        struct stat named {};
        // Examined before it is opened, so a planted FIFO or device is never opened.
        if (::fstatat(folder, name.constData(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(named.st_mode) || named.st_uid != ::geteuid())
            continue;
        const Descriptor file(::openat(folder, name.constData(),
                                       O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat opened {};
        if (file.fd < 0 || ::fstat(file.fd, &opened) != 0 || opened.st_ino != named.st_ino ||
            opened.st_dev != named.st_dev || ::flock(file.fd, LOCK_EX | LOCK_NB) != 0)
            continue;
        struct stat again {};
        if (::fstatat(folder, name.constData(), &again, AT_SYMLINK_NOFOLLOW) == 0 &&
            again.st_ino == opened.st_ino && again.st_dev == opened.st_dev)
            ::unlinkat(folder, name.constData(), 0);
    }
    ::closedir(dir);
}

QByteArray randomTemporaryName(qsizetype length) {
    return shared::randomTemporaryName(length).toLatin1();
}

FileIdentity identityOf(const struct stat& st) {
    return {static_cast<quint64>(st.st_dev), static_cast<quint64>(st.st_ino)};
}

// A new file under construction in a folder: unnamed where the file system allows it, else under
// a temporary name that is locked while the write runs and removed unless it was placed.
class NewFile {
public:
    NewFile(const Folder& folder, const QString& name)
        : folder_(static_cast<int>(folder.handle()))
        , shown_(shared::pathIn(folder, name)) {
        if (name.isEmpty() || name.contains(QLatin1Char('/')))
            fail(EINVAL);
        name_ = nativeName(name);
        // Known before a byte is written: a large copy should not end in "name too long".
        const long longest = ::fpathconf(folder_, _PC_NAME_MAX);
        if (longest > 0 && name_.size() > longest)
            fail(ENAMETOOLONG);

        removeStaleTemporaryFiles(folder_);

        if (unnamedTemporaryFilesAllowed() && !reservationOnly() && procFdAvailable()) {
            // 0666 so that the umask alone decides, as for any file a user saves.
            file_.fd = ::openat(folder_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
            if (file_.fd < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != ENOENT &&
                errno != EINVAL)
                fail(errno);
        }
        if (file_.fd < 0) {
            createNamed();
            reserve_ = reservationOnly() || !namedFileCanBePlaced();
        }
        reached(testing::WriteStep::TemporaryCreated);
    }

    ~NewFile() {
        // Removed before it is released, so that a signal in between finds nothing to do.
        if (!temporaryName_.isEmpty())
            removeOwn(temporaryName_, file_.fd);
        if (reservation_.fd >= 0)
            removeOwn(name_, reservation_.fd);
        partial_.release();
    }

    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    int fd() const { return file_.fd; }

    // Throws a Failure naming the file being written.
    [[noreturn]] void fail(int error) const {
        failAt(shared::cannotWrite(), shown_, describe(error));
    }

    // Starts writing back what is written so far, so that the final flush is short and dirty
    // pages do not pile up during a long copy.
    void startWriteBack(qint64 from, qint64 length) {
        ::sync_file_range(file_.fd, from, length, SYNC_FILE_RANGE_WRITE);
    }

    NewFileResult place(FileIdentity* written) {
        reached(testing::WriteStep::BytesWritten);
        if (::fsync(file_.fd) != 0)
            fail(errno);
        reached(testing::WriteStep::BytesSynced);
        bool placed = false;
        if (reserve_)
            placed = renameOntoReservation();
        else
            placed = temporaryName_.isEmpty() ? linkUnnamed() : moveNamed();
        if (!placed)
            return NewFileResult::AlreadyExists;
        reached(testing::WriteStep::Linked);
        partial_.release();
        if (written) {
            struct stat st {};
            if (::fstat(file_.fd, &st) == 0)
                *written = identityOf(st);
        }
        if (!temporaryName_.isEmpty() && ::unlinkat(folder_, temporaryName_.constData(), 0) == 0)
            temporaryName_.clear();
        const Descriptor folder(::openat(folder_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (folder.fd >= 0)
            ::fsync(folder.fd);
        reached(testing::WriteStep::FolderSynced);
        return NewFileResult::Written;
    }

private:
    void createNamed() {
        const qsizetype length =
            std::clamp(name_.size(), ShortestTemporaryName, LongestTemporaryName);
        for (int attempt = 0;; ++attempt) {
            if (attempt > 100)
                fail(EEXIST);
            const QByteArray candidate = randomTemporaryName(length);
            const int fd = ::openat(folder_, candidate.constData(),
                                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (fd < 0) {
                if (errno != EEXIST)
                    fail(errno);
                continue;
            }
            // The lock tells another instance cleaning up that this file is still being written.
            // Should one have taken it first, that name is left to it; a file system without
            // locks goes on without.
            struct stat st {};
            if ((::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) ||
                (::fstat(fd, &st) == 0 && st.st_nlink == 0)) {
                ::close(fd);
                continue;
            }
            file_.fd = fd;
            temporaryName_ = candidate;
            partial_.hold(folder_, file_.fd, temporaryName_);
            return;
        }
    }

    // Whether the named file can later take the final name without ever replacing a file: by a
    // no-replace rename, else by a hard link. Tried now, on the empty file, so that a file system
    // offering neither (FAT and exFAT through FUSE, some network file systems) is known before a
    // byte is written.
    bool namedFileCanBePlaced() {
        const QByteArray other = randomTemporaryName(temporaryName_.size());
        if (::renameat2(folder_, temporaryName_.constData(), folder_, other.constData(),
                        RENAME_NOREPLACE) == 0) {
            temporaryName_ = other;
            partial_.hold(folder_, file_.fd, temporaryName_);
            return true;
        }
        if (errno == EEXIST)
            return true;
        if (::linkat(folder_, temporaryName_.constData(), folder_, other.constData(), 0) == 0) {
            ::unlinkat(folder_, other.constData(), 0);
            return true;
        }
        return errno == EEXIST;
    }

    // Where a rename can only replace: the final name is created, empty, only if it is free, and
    // locked so that another write finding it waits (emptyFileInUse); the whole file then
    // replaces this reservation, which no one else owns.
    bool renameOntoReservation() {
        reservation_.fd = ::openat(folder_, name_.constData(),
                                   O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (reservation_.fd < 0) {
            if (errno == EEXIST)
                return false;
            fail(errno);
        }
        ::flock(reservation_.fd, LOCK_EX);
        reached(testing::WriteStep::Reserved);
        if (!stillNamed(name_, reservation_.fd)) {
            // Removed and taken by someone else meanwhile: theirs now.
            ::close(std::exchange(reservation_.fd, -1));
            return false;
        }
        if (::renameat(folder_, temporaryName_.constData(), folder_, name_.constData()) != 0)
            fail(errno);
        temporaryName_.clear();
        ::close(std::exchange(reservation_.fd, -1));
        return true;
    }

    // Whether name still leads to the file open as fd.
    bool stillNamed(const QByteArray& name, int fd) const {
        struct stat named {};
        struct stat held {};
        return ::fstat(fd, &held) == 0 &&
               ::fstatat(folder_, name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
               named.st_ino == held.st_ino && named.st_dev == held.st_dev;
    }

    // Removes name only while it still leads to the file open as fd.
    void removeOwn(const QByteArray& name, int fd) {
        if (fd < 0 || stillNamed(name, fd))
            ::unlinkat(folder_, name.constData(), 0);
    }

    // Returns false when the final name is taken; linkat never replaces.
    bool linkUnnamed() {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(file_.fd);
        if (::linkat(AT_FDCWD, self.constData(), folder_, name_.constData(), AT_SYMLINK_FOLLOW) ==
            0)
            return true;
        if (errno == EEXIST)
            return false;
        fail(errno);
    }

    bool moveNamed() {
        if (::renameat2(folder_, temporaryName_.constData(), folder_, name_.constData(),
                        RENAME_NOREPLACE) == 0) {
            temporaryName_.clear();
            return true;
        }
        if (errno == EEXIST)
            return false;
        if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
            fail(errno);
        // File systems without the no-replace rename mostly offer hard links, which never replace.
        if (::linkat(folder_, temporaryName_.constData(), folder_, name_.constData(), 0) == 0)
            return true;
        if (errno == EEXIST)
            return false;
        fail(errno);
    }

    // First, so that a second write is refused before it touches anything, and released last.
    PartialFileGuard partial_;
    const int folder_;
    const QString shown_;
    Descriptor file_;
    Descriptor reservation_;
    QByteArray name_;
    // The temporary name the file holds until it is placed; empty for an unnamed file, or once
    // the name is handed over.
    QByteArray temporaryName_;
    bool reserve_ = false;
};

void writeAll(const NewFile& file, const char* p, qint64 left) {
    while (left > 0) {
        const ssize_t n = ::write(file.fd(), p, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            file.fail(errno);
        }
        p += n;
        left -= n;
    }
}

enum class CopyMethod { KernelCopy, SendFile, Buffer };

// A kernel copy's error may be the source's or the target's: the source is asked again on its
// own, and the error is the target's when the source still reads.
[[noreturn]] void failCopy(int error, int from, qint64 offset, const NewFile& file,
                           const QString& sourcePath) {
    char probe = 0;
    if (::pread(from, &probe, 1, offset) >= 0)
        file.fail(error);
    failAt(shared::cannotRead(), sourcePath, describe(error));
}

// Copies length bytes from the source at offset; returns how many came (fewer only at its end).
qint64 copyChunk(CopyMethod& method, int from, qint64 offset, const NewFile& file, qint64 length,
                 const QString& sourcePath) {
    qint64 done = 0;
    while (done < length) {
        ssize_t n = -1;
        if (method == CopyMethod::KernelCopy) {
            loff_t in = offset + done;
            n = ::copy_file_range(from, &in, file.fd(), nullptr, static_cast<size_t>(length - done),
                                  0);
            if (n < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL ||
                          errno == EOPNOTSUPP || errno == EBADF)) {
                method = CopyMethod::SendFile;
                continue;
            }
        } else if (method == CopyMethod::SendFile) {
            off_t in = offset + done;
            n = ::sendfile(file.fd(), from, &in, static_cast<size_t>(length - done));
            if (n < 0 && (errno == EINVAL || errno == ENOSYS)) {
                method = CopyMethod::Buffer;
                continue;
            }
        } else {
            constexpr qint64 BufferBytes = qint64(1) << 20;
            static thread_local std::unique_ptr<char[]> buffer(new char[BufferBytes]);
            n = ::pread(from, buffer.get(),
                        static_cast<size_t>(std::min(BufferBytes, length - done)), offset + done);
            if (n < 0 && errno != EINTR)
                failAt(shared::cannotRead(), sourcePath, describe(errno));
            if (n > 0)
                writeAll(file, buffer.get(), n);
        }
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            failCopy(errno, from, offset + done, file, sourcePath);
        }
        done += n;
    }
    return done;
}

} // namespace

Folder Folder::open(const QString& path) {
    const int fd = ::open(nativeName(path).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        failAt(shared::cannotWrite(), path, describe(errno));
    return Folder(fd, path);
}

Folder::~Folder() {
    if (handle_ >= 0)
        ::close(static_cast<int>(handle_));
}

NewFileResult writeNewFileAtomically(const Folder& folder, const QString& name,
                                     QByteArrayView bytes, const BetweenChunks& betweenChunks,
                                     FileIdentity* written) {
    NewFile file(folder, name);
    writeInChunks(
        bytes.size(),
        [&](qint64 offset, qint64 length) {
            writeAll(file, bytes.data() + offset, length);
            file.startWriteBack(offset, length);
        },
        betweenChunks);
    return file.place(written);
}

NewFileResult copyIntoNewFile(const Folder& folder, const QString& name, const SourceFile& source,
                              const BetweenChunks& betweenChunks, FileIdentity* written) {
    NewFile file(folder, name);
    const int from = static_cast<int>(source.handle_);
    CopyMethod method = CopyMethod::KernelCopy;
    writeInChunks(
        source.size(),
        [&](qint64 offset, qint64 length) {
            if (copyChunk(method, from, offset, file, length, source.path()) != length)
                failAt(shared::cannotRead(), source.path(),
                       QCoreApplication::translate("platform",
                                                   "the file became shorter while it was copied"));
            file.startWriteBack(offset, length);
        },
        betweenChunks);
    return file.place(written);
}

Entry examine(const Folder& folder, const QString& name) {
    const int at = static_cast<int>(folder.handle());
    const QByteArray native = nativeName(name);
    struct stat st {};
    if (::fstatat(at, native.constData(), &st, 0) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            // Nothing, or a dangling link: only the latter is something in the way.
            if (::fstatat(at, native.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
                return {EntryKind::Other, identityOf(st)};
            if (errno == ENOENT || errno == ENOTDIR)
                return {};
        }
        if (errno == ELOOP)
            return {EntryKind::Other, {}};
        failAt(shared::cannotExamine(), shared::pathIn(folder, name), describe(errno));
    }
    if (S_ISREG(st.st_mode))
        return {st.st_size == 0 ? EntryKind::EmptyFile : EntryKind::File, identityOf(st)};
    if (S_ISDIR(st.st_mode))
        return {EntryKind::Directory, identityOf(st)};
    return {EntryKind::Other, identityOf(st)};
}

bool emptyFileInUse(const Folder& folder, const QString& name) {
    // Not waiting on a FIFO that took the name meanwhile.
    const Descriptor file(::openat(static_cast<int>(folder.handle()), nativeName(name).constData(),
                                   O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat st {};
    if (file.fd < 0 || ::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != 0)
        return false;
    if (::flock(file.fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return true;
    // A write locks its reservation right after making it.
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const qint64 ageMs =
        (now.tv_sec - st.st_mtim.tv_sec) * 1000 + (now.tv_nsec - st.st_mtim.tv_nsec) / 1000000;
    return ageMs >= -1000 && ageMs < shared::reservationGrace();
}

void removeEmptyFile(const Folder& folder, const QString& name, FileIdentity identity) {
    const int at = static_cast<int>(folder.handle());
    const QByteArray native = nativeName(name);
    const Descriptor file(
        ::openat(at, native.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    struct stat held {};
    struct stat named {};
    // Locked, so that a write of this program finds it in use while it goes.
    if (file.fd < 0 || ::flock(file.fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(file.fd, &held) != 0 ||
        identityOf(held) != identity || held.st_size != 0 ||
        ::fstatat(at, native.constData(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
        identityOf(named) != identity)
        return;
    if (::unlinkat(at, native.constData(), 0) != 0 && errno != ENOENT)
        failAt(shared::cannotWrite(), shared::pathIn(folder, name), describe(errno));
}

std::optional<FileIdentity> identityAt(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (name.isEmpty() || name.contains('\0') || ::stat(name.constData(), &st) != 0)
        return std::nullopt;
    return identityOf(st);
}

PathKind pathKind(const QString& path) {
    const QByteArray name = nativeName(path);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return PathKind::Missing;
        if (errno == ELOOP)
            return PathKind::Other;
        failAt(shared::cannotExamine(), path, describe(errno));
    }
    if (S_ISLNK(st.st_mode) && ::stat(name.constData(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR || errno == ELOOP)
            return PathKind::Other;
        failAt(shared::cannotExamine(), path, describe(errno));
    }
    if (S_ISREG(st.st_mode))
        return PathKind::RegularFile;
    if (S_ISDIR(st.st_mode))
        return PathKind::Directory;
    return PathKind::Other;
}

std::optional<QByteArray> readOptionalFile(const QString& path, qint64 maxBytes) {
    const QByteArray name = nativeName(path);
    const auto absent = [](int error) {
        return error == ENOENT || error == ENOTDIR || error == ELOOP || error == ENXIO;
    };
    struct stat st {};
    // Looked at before it is opened, so a device is not even opened.
    if (::stat(name.constData(), &st) != 0) {
        if (absent(errno))
            return std::nullopt;
        failAt(shared::cannotRead(), path, describe(errno));
    }
    if (!S_ISREG(st.st_mode))
        return std::nullopt;
    // Non-blocking, in case it was swapped for a FIFO since: the open must not wait for a writer.
    const Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.fd < 0) {
        if (absent(errno))
            return std::nullopt;
        failAt(shared::cannotRead(), path, describe(errno));
    }
    if (::fstat(file.fd, &st) != 0)
        failAt(shared::cannotRead(), path, describe(errno));
    if (!S_ISREG(st.st_mode))
        return std::nullopt;
    if (!clearNonBlocking(file.fd))
        failAt(shared::cannotRead(), path, describe(errno));
    return shared::readWhole(
        path, maxBytes, st.st_size, describe(EFBIG), [&](char* buffer, qint64 size) -> qint64 {
            for (;;) {
                const ssize_t n = ::read(file.fd, buffer, static_cast<size_t>(size));
                if (n >= 0)
                    return n;
                if (errno != EINTR)
                    failAt(shared::cannotRead(), path, describe(errno));
            }
        });
}

void SourceFile::closeHandle(qintptr handle) {
    ::close(static_cast<int>(handle));
}

std::optional<SourceFile> SourceFile::openOwnRegularFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty() || name.contains('\0'))
        return std::nullopt;
    const auto qualifies = [](const struct stat& st) {
        return S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
    };
    struct stat named {};
    if (::lstat(name.constData(), &named) != 0 || !qualifies(named))
        return std::nullopt;
    // Checked again on the open descriptor, so the file cannot be swapped between test and read.
    const int fd =
        ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    SourceFile source(fd, 0, path);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !qualifies(st) || !clearNonBlocking(fd))
        return std::nullopt;
    source.size_ = st.st_size;
    return source;
}

namespace testing {

void setUnnamedTemporaryFiles(bool unnamed) {
    unnamedTemporaryFilesAllowed() = unnamed;
}

void setReservation(bool reserve) {
    reservationOnly() = reserve;
}

} // namespace testing

} // namespace platform
