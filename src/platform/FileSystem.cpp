#include "platform/FileSystem.h"

#include "common/Failure.h"
#include "platform/FileSystemShared.h"
#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <utility>

namespace platform {

namespace {

std::function<void(testing::WriteStep)>& writeHook() {
    static std::function<void(testing::WriteStep)> hook;
    return hook;
}

} // namespace

namespace shared {

void failAt(const QString& what, const QString& path, const QString& reason) {
    throw Failure(what.arg(QDir::toNativeSeparators(path), reason));
}

void reached(testing::WriteStep step) {
    if (writeHook())
        writeHook()(step);
}

QString randomTemporaryName(qsizetype length) {
    QString name = QStringLiteral(".~qv");
    while (name.size() < length)
        name += QString::number(QRandomGenerator::global()->bounded(16), 16);
    return name;
}

bool isTemporaryName(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("^\\.~qv[0-9a-f]{5,20}$"));
    return pattern.match(name).hasMatch();
}

QByteArray readWhole(const QString& path, qint64 maxBytes, qint64 sizeSeen, const QString& tooLarge,
                     const std::function<qint64(char* buffer, qint64 size)>& readChunk) {
    const auto failTooLarge = [&] {
        failAt(shared::cannotRead(), path,
               QCoreApplication::translate("platform", "%1 (more than %2 bytes)")
                   .arg(tooLarge)
                   .arg(maxBytes));
    };
    if (sizeSeen > maxBytes)
        failTooLarge();
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(sizeSeen));
    char chunk[65536];
    for (;;) {
        const qint64 n = readChunk(chunk, sizeof chunk);
        if (n == 0)
            return bytes;
        if (n > maxBytes - bytes.size())
            failTooLarge();
        bytes.append(chunk, static_cast<qsizetype>(n));
    }
}

} // namespace shared

namespace testing {

void setWriteHook(std::function<void(WriteStep)> hook) {
    writeHook() = std::move(hook);
}

bool isTemporaryFileName(const QString& name) {
    return shared::isTemporaryName(name);
}

} // namespace testing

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
