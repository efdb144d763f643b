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

bool& finalNameOnly() {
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

// A new file under construction in a folder: unnamed where the file system allows it, else under
// a temporary name that is locked while the write runs and removed unless it was placed.
class NewFile {
public:
    explicit NewFile(const QString& path) {
        nativeName(path);
        const QFileInfo info(path);
        if (info.fileName().isEmpty())
            fail(EISDIR);
        name_ = QFile::encodeName(info.fileName());
        folder_.fd = ::open(nativeName(info.path()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (folder_.fd < 0)
            fail(errno);
        // Known before a byte is written: a large copy should not end in "name too long".
        const long longest = ::fpathconf(folder_.fd, _PC_NAME_MAX);
        if (longest > 0 && name_.size() > longest)
            fail(ENAMETOOLONG);

        removeStaleTemporaryFiles(folder_.fd);

        if (unnamedTemporaryFilesAllowed() && !finalNameOnly() && procFdAvailable()) {
            // 0666 so that the umask alone decides, as for any file a user saves.
            file_.fd = ::openat(folder_.fd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
            if (file_.fd < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != ENOENT &&
                errno != EINVAL)
                fail(errno);
        }
        if (file_.fd < 0 && !finalNameOnly()) {
            createNamed();
            if (!namedFileCanBePlaced())
                dropNamed();
        }
        if (file_.fd < 0)
            createFinal();
        if (finalTaken_)
            return;
        reached(testing::WriteStep::TemporaryCreated);
    }

    ~NewFile() {
        // Removed before it is released, so that a signal in between finds nothing to do.
        if (!temporaryName_.isEmpty())
            removeOwn(temporaryName_);
        partial_.release();
    }

    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    int fd() const { return file_.fd; }

    // The final name was taken before a byte was written (only where it is written directly).
    bool finalTaken() const { return finalTaken_; }

    // Starts writing back what is written so far, so that the final flush is short and dirty
    // pages do not pile up during a long copy.
    void startWriteBack(qint64 from, qint64 length) {
        ::sync_file_range(file_.fd, from, length, SYNC_FILE_RANGE_WRITE);
    }

    NewFileResult place() {
        reached(testing::WriteStep::BytesWritten);
        if (::fsync(file_.fd) != 0)
            fail(errno);
        reached(testing::WriteStep::BytesSynced);
        if (direct_) {
            // Whole and on the disk: from here it is the user's file.
            partial_.release();
            temporaryName_.clear();
        } else {
            const bool placed = temporaryName_.isEmpty() ? linkUnnamed() : moveNamed();
            if (!placed)
                return NewFileResult::AlreadyExists;
        }
        reached(testing::WriteStep::Linked);
        partial_.release();
        if (!temporaryName_.isEmpty() && ::unlinkat(folder_.fd, temporaryName_.constData(), 0) == 0)
            temporaryName_.clear();
        const Descriptor folder(::openat(folder_.fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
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
            const int fd = ::openat(folder_.fd, candidate.constData(),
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
            partial_.hold(folder_.fd, file_.fd, temporaryName_);
            return;
        }
    }

    // Whether the named file can later take the final name without ever replacing a file: by a
    // no-replace rename, else by a hard link. Tried now, on the empty file, so that a file system
    // offering neither (FAT and exFAT through FUSE, some network file systems) is known before a
    // byte is written.
    bool namedFileCanBePlaced() {
        const QByteArray other = randomTemporaryName(temporaryName_.size());
        if (::renameat2(folder_.fd, temporaryName_.constData(), folder_.fd, other.constData(),
                        RENAME_NOREPLACE) == 0) {
            temporaryName_ = other;
            partial_.hold(folder_.fd, file_.fd, temporaryName_);
            return true;
        }
        if (errno == EEXIST)
            return true;
        if (::linkat(folder_.fd, temporaryName_.constData(), folder_.fd, other.constData(), 0) ==
            0) {
            ::unlinkat(folder_.fd, other.constData(), 0);
            return true;
        }
        return errno == EEXIST;
    }

    void dropNamed() {
        removeOwn(temporaryName_);
        partial_.release();
        temporaryName_.clear();
        ::close(file_.fd);
        file_.fd = -1;
    }

    // Where nothing better exists: the final name itself, created only if it is free, so that
    // nothing is ever replaced. It is removed again unless it is written whole; until then it is
    // the partial file the termination handler removes.
    void createFinal() {
        const int fd = ::openat(folder_.fd, name_.constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) {
                finalTaken_ = true;
                return;
            }
            fail(errno);
        }
        file_.fd = fd;
        direct_ = true;
        temporaryName_ = name_;
        partial_.hold(folder_.fd, file_.fd, temporaryName_);
    }

    // Removes name only while it still leads to the file this write holds.
    void removeOwn(const QByteArray& name) {
        struct stat named {};
        struct stat held {};
        if (file_.fd >= 0 &&
            (::fstat(file_.fd, &held) != 0 ||
             ::fstatat(folder_.fd, name.constData(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
             named.st_ino != held.st_ino || named.st_dev != held.st_dev))
            return;
        ::unlinkat(folder_.fd, name.constData(), 0);
    }

    // Returns false when the final name is taken; linkat never replaces.
    bool linkUnnamed() {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(file_.fd);
        if (::linkat(AT_FDCWD, self.constData(), folder_.fd, name_.constData(),
                     AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno == EEXIST)
            return false;
        fail(errno);
    }

    bool moveNamed() {
        if (::renameat2(folder_.fd, temporaryName_.constData(), folder_.fd, name_.constData(),
                        RENAME_NOREPLACE) == 0) {
            temporaryName_.clear();
            return true;
        }
        if (errno == EEXIST)
            return false;
        if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
            fail(errno);
        // File systems without the no-replace rename mostly offer hard links, which never replace.
        if (::linkat(folder_.fd, temporaryName_.constData(), folder_.fd, name_.constData(), 0) == 0)
            return true;
        if (errno == EEXIST)
            return false;
        fail(errno);
    }

    // First, so that a second write is refused before it touches anything, and released last.
    PartialFileGuard partial_;
    Descriptor folder_;
    Descriptor file_;
    QByteArray name_;
    // The name the file holds until it is placed: a temporary one, or the final one when it is
    // written directly; empty for an unnamed file, or once the name is handed over.
    QByteArray temporaryName_;
    bool direct_ = false;
    bool finalTaken_ = false;
};

void writeAll(int fd, const char* p, qint64 left) {
    while (left > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
        }
        p += n;
        left -= n;
    }
}

enum class CopyMethod { KernelCopy, SendFile, Buffer };

// Copies length bytes from the source at offset; returns how many came (fewer only at its end).
qint64 copyChunk(CopyMethod& method, int from, qint64 offset, int to, qint64 length,
                 const QString& sourcePath) {
    qint64 done = 0;
    while (done < length) {
        ssize_t n = -1;
        if (method == CopyMethod::KernelCopy) {
            loff_t in = offset + done;
            n = ::copy_file_range(from, &in, to, nullptr, static_cast<size_t>(length - done), 0);
            if (n < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL ||
                          errno == EOPNOTSUPP || errno == EBADF)) {
                method = CopyMethod::SendFile;
                continue;
            }
        } else if (method == CopyMethod::SendFile) {
            off_t in = offset + done;
            n = ::sendfile(to, from, &in, static_cast<size_t>(length - done));
            if (n < 0 && (errno == EINVAL || errno == ENOSYS)) {
                method = CopyMethod::Buffer;
                continue;
            }
        } else {
            constexpr qint64 BufferBytes = qint64(1) << 20;
            static thread_local std::unique_ptr<char[]> buffer(new char[BufferBytes]);
            n = ::pread(from, buffer.get(),
                        static_cast<size_t>(std::min(BufferBytes, length - done)), offset + done);
            if (n > 0)
                writeAll(to, buffer.get(), n);
        }
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            failAt(shared::cannotRead(), sourcePath, describe(errno));
        }
        done += n;
    }
    return done;
}

} // namespace

NewFileResult writeNewFileAtomically(const QString& path, QByteArrayView bytes,
                                     const BetweenChunks& betweenChunks) {
    NewFile file(path);
    if (file.finalTaken())
        return NewFileResult::AlreadyExists;
    writeInChunks(
        bytes.size(),
        [&](qint64 offset, qint64 length) {
            writeAll(file.fd(), bytes.data() + offset, length);
            file.startWriteBack(offset, length);
        },
        betweenChunks);
    return file.place();
}

NewFileResult copyIntoNewFile(const QString& path, const SourceFile& source,
                              const BetweenChunks& betweenChunks) {
    NewFile file(path);
    if (file.finalTaken())
        return NewFileResult::AlreadyExists;
    const int from = static_cast<int>(source.handle_);
    CopyMethod method = CopyMethod::KernelCopy;
    writeInChunks(
        source.size(),
        [&](qint64 offset, qint64 length) {
            if (copyChunk(method, from, offset, file.fd(), length, source.path()) != length)
                failAt(shared::cannotRead(), source.path(),
                       QCoreApplication::translate("platform",
                                                   "the file became shorter while it was copied"));
            file.startWriteBack(offset, length);
        },
        betweenChunks);
    return file.place();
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

void setFinalNameOnly(bool only) {
    finalNameOnly() = only;
}

} // namespace testing

} // namespace platform
