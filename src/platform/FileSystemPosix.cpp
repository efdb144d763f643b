#include "platform/FileSystem.h"

#include "common/Failure.h"
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

QString describe(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

[[noreturn]] void fail(int error) {
    throw Failure(describe(error));
}

// Closes and removes the temporary file unless it was handed over to the final name.
struct TemporaryFile {
    int fd = -1;
    QByteArray path;
    bool keep = false;
    ~TemporaryFile() {
        if (fd >= 0)
            ::close(fd);
        if (!keep && !path.isEmpty())
            ::unlink(path.constData());
    }
};

void writeAll(int fd, QByteArrayView bytes) {
    const char* p = bytes.data();
    qsizetype left = bytes.size();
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

// Gives the complete temporary file the final name unless that name is taken. Returns false when
// it is taken.
bool linkIntoPlace(const QByteArray& from, const QByteArray& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        fail(errno);
#endif
    // File systems without the no-replace rename mostly offer hard links, which never replace.
    if (::link(from.constData(), to.constData()) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    fail(errno);
}

void syncFolder(const QByteArray& folder) {
    const int fd =
        ::open(folder.isEmpty() ? "." : folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

NewFileResult writeNewFileAtomically(const QString& path, QByteArrayView bytes) {
    const QByteArray target = QFile::encodeName(path);
    // A NUL would end the name early in the system calls and write under a shorter name.
    if (target.contains('\0'))
        fail(EINVAL);
    const QFileInfo info(path);
    if (info.fileName().isEmpty())
        fail(EISDIR);
    const QByteArray folder = QFile::encodeName(info.path());

    TemporaryFile temp;
    for (int attempt = 0; temp.fd < 0; ++attempt) {
        const QString name =
            QStringLiteral(".%1.%2.part")
                .arg(info.fileName().left(64))
                .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        const QByteArray candidate = folder + '/' + QFile::encodeName(name);
        // 0666 so that the umask alone decides, as for any file a user saves.
        const int fd = ::open(candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            temp.fd = fd;
            temp.path = candidate;
        } else if (errno != EEXIST || attempt > 100) {
            fail(errno);
        }
    }

    writeAll(temp.fd, bytes);
    if (::fsync(temp.fd) != 0)
        fail(errno);
    const int closed = ::close(temp.fd);
    temp.fd = -1;
    if (closed != 0)
        fail(errno);

    const bool linked = linkIntoPlace(temp.path, target);
    if (linked) {
        // After a rename the temporary name is gone; after a link it must go.
        ::unlink(temp.path.constData());
        temp.path.clear();
        syncFolder(folder);
    }
    return linked ? NewFileResult::Written : NewFileResult::AlreadyExists;
}

std::optional<QByteArray> readOwnRegularFile(const QString& path) {
    // Checked on the open descriptor, so the file cannot be swapped between test and read.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    TemporaryFile guard; // closes fd
    guard.fd = fd;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
        return std::nullopt;
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(st.st_size));
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0)
            return bytes;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        bytes.append(chunk, n);
    }
}

} // namespace platform
