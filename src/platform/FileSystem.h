#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <optional>

namespace platform {

enum class NewFileResult { Written, AlreadyExists };

// Called between two chunks of a long write (every 8 MiB, ChunkedWrite.h), never before the first
// or after the last. It may throw to abandon the write, which then leaves no trace.
using BetweenChunks = std::function<void()>;

// Creates the file at path with exactly these bytes, or leaves no trace: the bytes go to an
// unnamed temporary file where the file system allows it (else to a hidden temporary name no
// longer than the final one, or of 9 characters for a shorter one), reach the disk, and only then
// take the final name, in a way that never replaces a file that exists at that moment. Where the
// file system can give a file its name only in a way that could replace another (FAT, exFAT and
// several network file systems), the final name is created only if it is free and written
// directly; it is removed again when the write fails or the program is told to end
// (TerminationCleanup.h). Mode 0666 less the umask. Leftover temporary files of this program in
// that folder (an earlier write that was killed) are removed first. Throws Failure when anything
// fails. Writes run one at a time, on any thread: on Linux one started while another is under
// way throws Failure (PartialFileGuard.h).
NewFileResult writeNewFileAtomically(const QString& path, QByteArrayView bytes,
                                     const BetweenChunks& betweenChunks = {});

// What is at a path, following links, found without opening it.
enum class PathKind {
    Missing,     // nothing at all under that name (a missing folder on the way included)
    RegularFile, // a regular file, or a link that ends at one
    Directory,   // a folder, or a link that ends at one
    Other,       // a FIFO, device or socket, a dangling link or a loop of links
};

// Throws Failure when the path cannot be examined (no permission to search a folder on the way,
// a name too long, a NUL in the path).
PathKind pathKind(const QString& path);

// Why path must not be handed to an application: nothing is there, or not a regular file (a folder,
// FIFO, device, socket or dangling link), or it cannot be examined; the reason names the path.
// The empty text for a regular file.
QString reasonNotToOpen(const QString& path);

// The content of an optional file, links followed. Nothing when there is no regular file at path:
// a FIFO, folder, socket, device or dangling link counts as absent, and such a file is never
// waited on or read. Throws Failure, naming the path, when it is a regular file that cannot be
// read or holds more than maxBytes.
std::optional<QByteArray> readOptionalFile(const QString& path, qint64 maxBytes);

// A file opened for reading that was checked on the open handle (so it cannot be swapped in
// between) to be a regular file, not a link, owned by the user running the program.
class SourceFile {
public:
    // Nothing when path is anything else, is missing, or cannot be opened. Never waits on a FIFO
    // or device. Never throws.
    static std::optional<SourceFile> openOwnRegularFile(const QString& path);

    SourceFile(SourceFile&& other) noexcept;
    SourceFile& operator=(SourceFile&& other) noexcept;
    SourceFile(const SourceFile&) = delete;
    SourceFile& operator=(const SourceFile&) = delete;
    ~SourceFile();

    // The size when it was opened; a copy takes exactly this many bytes.
    qint64 size() const { return size_; }
    QString path() const { return path_; }

private:
    SourceFile(qintptr handle, qint64 size, QString path);
    static void closeHandle(qintptr handle); // a file descriptor or a HANDLE, by system
    friend NewFileResult copyIntoNewFile(const QString&, const SourceFile&, const BetweenChunks&);
    qintptr handle_ = -1;
    qint64 size_ = 0;
    QString path_;
};

// As writeNewFileAtomically, with the bytes streamed from source (a kernel copy, or fixed-size
// chunks), so memory stays bounded whatever its size. Throws Failure when the source cannot be
// read or is cut short while it is copied.
NewFileResult copyIntoNewFile(const QString& path, const SourceFile& source,
                              const BetweenChunks& betweenChunks = {});

// The create command's rule in one call: the bytes of source when it is there, else fallback.
//   writeNewFile(target, SourceFile::openOwnRegularFile(tempCopy), embeddedBytes, repaint);
NewFileResult writeNewFile(const QString& path, const std::optional<SourceFile>& source,
                           QByteArrayView fallback, const BetweenChunks& betweenChunks = {});

namespace testing {

// Where a write can be interrupted, in the order they happen.
enum class WriteStep { TemporaryCreated, BytesWritten, BytesSynced, Linked, FolderSynced };

// Runs hook at each step of every later write (tests kill the process there); an empty hook
// removes it. unnamed = false makes writes use a named temporary file as on file systems without
// unnamed ones.
void setWriteHook(std::function<void(WriteStep)> hook);
void setUnnamedTemporaryFiles(bool unnamed);
// only = true makes writes create the final name directly, as on file systems that have neither
// unnamed files nor a rename or link that never replaces.
void setFinalNameOnly(bool only);

// Whether name is one this program gives its temporary files.
bool isTemporaryFileName(const QString& name);

} // namespace testing

} // namespace platform
