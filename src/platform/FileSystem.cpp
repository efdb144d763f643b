/*
 * Holds the system-independent part of the file layer: the helpers in the shared namespace
 * (failure texts, joined paths, temporary names, bounded reads, the step hook), the test settings
 * that change them, and the overloads that take a path and open its folder first. Folder and
 * SourceFile own one handle each, and -1 marks that none is held. Test settings live in
 * function-local statics and apply to every later write.
 */
#include "platform/FileSystem.h"

#include "common/Failure.h"
#include "platform/FileSystemShared.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <atomic>
#include <utility>

namespace platform {

namespace {

// Empty until a test sets one; reached() calls it only when it is set.
std::function<void(testing::WriteStep)>& writeHook() {
    static std::function<void(testing::WriteStep)> hook;
    return hook;
}

// Atomic because a test may set it on one thread while a write on another reads it.
std::atomic<int>& grace() {
    // Long enough for a write to lock the reservation it has just made.
    static std::atomic<int> milliseconds{2000};
    return milliseconds;
}

// The folder of path, opened now, and the name in it.
std::pair<Folder, QString> folderAndName(const QString& path) {
    const QFileInfo info(path);
    // A path ending in a separator, such as "out/", has no file name, so it fails here before any
    // folder is opened.
    if (info.fileName().isEmpty())
        shared::failAt(shared::cannotWrite(), path,
                       QCoreApplication::translate("platform", "it names a folder, not a file"));
    // For a bare name such as "b.txt", info.path() is ".", so the working folder is opened.
    return {Folder::open(info.path()), info.fileName()};
}

} // namespace

namespace shared {

void failAt(const QString& what, const QString& path, const QString& reason) {
    // what takes the native path as %1 and the reason as %2; failAt always throws.
    throw Failure(what.arg(QDir::toNativeSeparators(path), reason));
}

int reservationGrace() {
    return grace();
}

QString pathIn(const Folder& folder, const QString& name) {
    QString folderPath = QDir::fromNativeSeparators(folder.path());
    // A separator is added only when missing, so the root "/" and the name "x" give "/x", not
    // "//x".
    if (!folderPath.endsWith(QLatin1Char('/')))
        folderPath += QLatin1Char('/');
    return QDir::toNativeSeparators(folderPath + name);
}

void reached(testing::WriteStep step) {
    if (writeHook())
        writeHook()(step);
}

// Each step appends one lowercase hex digit, so a length of 9 gives ".~qv" and five digits, which
// isTemporaryName matches.
QString randomTemporaryName(qsizetype length) {
    QString name = QStringLiteral(".~qv");
    while (name.size() < length)
        name += QString::number(QRandomGenerator::global()->bounded(16), 16);
    return name;
}

bool isTemporaryName(const QString& name) {
    // This matches names of 9 to 24 characters: the prefix and 5 to 20 hex digits.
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
    // sizeSeen is the size observed before reading, so a file already too large fails without a
    // single read.
    if (sizeSeen > maxBytes)
        failTooLarge();
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(sizeSeen));
    char chunk[65536];
    // Reading goes on until readChunk returns 0, so a file that grew after sizeSeen is still read
    // in full, within maxBytes.
    for (;;) {
        const qint64 n = readChunk(chunk, sizeof chunk);
        if (n == 0)
            return bytes;
        // Written as a subtraction so the sum cannot overflow. For example, with maxBytes 100, 90
        // bytes held and a chunk of 20, 20 > 10 fails.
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

void setReservationGrace(int milliseconds) {
    grace() = milliseconds;
}

bool isTemporaryFileName(const QString& name) {
    return shared::isTemporaryName(name);
}

} // namespace testing

// Only an existing regular file is handed to an application: a folder, FIFO, device, socket or
// dangling link under a template's name is the user's to sort out, and is named in the reason.
QString reasonNotToOpen(const QString& path) {
    const QString shown = QDir::toNativeSeparators(path);
    // pathKind throws Failure when the path cannot be examined; that failure's description becomes
    // the reason, so nothing escapes to the caller.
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
        // Leaves the switch to share the message that follows it.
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

NewFileResult writeNewFile(const Folder& folder, const QString& name,
                           const std::optional<SourceFile>& source, QByteArrayView fallback,
                           const BetweenChunks& betweenChunks, FileIdentity* written) {
    // The source, when opened, is streamed; only without one are the fallback bytes written.
    return source ? copyIntoNewFile(folder, name, *source, betweenChunks, written)
                  : writeNewFileAtomically(folder, name, fallback, betweenChunks, written);
}

NewFileResult writeNewFile(const QString& path, const std::optional<SourceFile>& source,
                           QByteArrayView fallback, const BetweenChunks& betweenChunks) {
    // These path overloads open the folder at the moment of the call and ask for no identity of
    // the written file.
    const auto [folder, name] = folderAndName(path);
    return writeNewFile(folder, name, source, fallback, betweenChunks);
}

NewFileResult writeNewFileAtomically(const QString& path, QByteArrayView bytes,
                                     const BetweenChunks& betweenChunks) {
    const auto [folder, name] = folderAndName(path);
    return writeNewFileAtomically(folder, name, bytes, betweenChunks);
}

NewFileResult copyIntoNewFile(const QString& path, const SourceFile& source,
                              const BetweenChunks& betweenChunks) {
    const auto [folder, name] = folderAndName(path);
    return copyIntoNewFile(folder, name, source, betweenChunks);
}

Folder::Folder(qintptr handle, QString path)
    : handle_(handle)
    , path_(std::move(path)) {}

Folder::Folder(Folder&& other) noexcept
    : handle_(std::exchange(other.handle_, -1))
    , path_(std::move(other.path_)) {}

Folder& Folder::operator=(Folder&& other) noexcept {
    if (this != &other) {
        // Swapping rather than closing hands the handle this held to other.
        std::swap(handle_, other.handle_);
        std::swap(path_, other.path_);
    }
    return *this;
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
        // Unlike Folder, its own handle is closed at once before it takes the other's.
        if (handle_ != -1)
            closeHandle(handle_);
        handle_ = std::exchange(other.handle_, -1);
        size_ = other.size_;
        path_ = std::move(other.path_);
    }
    return *this;
}

SourceFile::~SourceFile() {
    // A moved-from SourceFile holds -1 and closes nothing.
    if (handle_ != -1)
        closeHandle(handle_);
}

} // namespace platform
