#include "platform/FileSystem.h"

#include "common/Failure.h"
#include <QCoreApplication>
#include <QDir>
#include <utility>

namespace platform {

// Only an existing regular file is handed to an application: a folder, FIFO, device, socket or
// dangling link under a template's name is the user's to sort out, and is named in the reason.
QString reasonNotToOpen(const QString& path) {
    const QString shown = QDir::toNativeSeparators(path);
    try {
        switch (pathKind(path)) {
        case PathKind::RegularFile:
            return {};
        case PathKind::Missing:
            return QCoreApplication::translate("platform", "Cannot open %1: there is no such file")
                .arg(shown);
        case PathKind::Directory:
            return QCoreApplication::translate("platform",
                                               "Cannot open %1: it is a folder, not a file")
                .arg(shown);
        case PathKind::Other:
            break;
        }
        return QCoreApplication::translate("platform",
                                           "Cannot open %1: it is not a regular file (a pipe, "
                                           "device, socket or broken link)")
            .arg(shown);
    } catch (const Failure& failure) {
        return failure.description();
    }
}

NewFileResult writeNewFile(const QString& path, const std::optional<SourceFile>& source,
                           QByteArrayView fallback, const BetweenChunks& betweenChunks) {
    return source ? copyIntoNewFile(path, *source, betweenChunks)
                  : writeNewFileAtomically(path, fallback, betweenChunks);
}

SourceFile::SourceFile(qintptr handle, qint64 size, QString path)
    : handle_(handle)
    , size_(size)
    , path_(std::move(path)) {}

SourceFile::SourceFile(SourceFile&& other) noexcept
    : handle_(std::exchange(other.handle_, -1))
    , size_(other.size_)
    , path_(std::move(other.path_)) {}

SourceFile& SourceFile::operator=(SourceFile&& other) noexcept {
    if (this != &other) {
        if (handle_ != -1)
            closeHandle(handle_);
        handle_ = std::exchange(other.handle_, -1);
        size_ = other.size_;
        path_ = std::move(other.path_);
    }
    return *this;
}

SourceFile::~SourceFile() {
    if (handle_ != -1)
        closeHandle(handle_);
}

} // namespace platform
