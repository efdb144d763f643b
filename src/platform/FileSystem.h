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

// Which file a name led to: the device and inode, or the volume and file index.
struct FileIdentity {
    quint64 device = 0;
    quint64 file = 0;
    bool operator==(const FileIdentity&) const = default;
};

// A folder held open from the moment it is chosen until the file is in it: renaming a folder on
// the way, or swapping it for a link, does not move the write elsewhere. On Windows the handle
// keeps the folder from being renamed or removed meanwhile.
class Folder {
public:
    // Throws Failure, naming path, when it is not a folder that can be opened.
    static Folder open(const QString& path);

    Folder(Folder&& other) noexcept;
    Folder& operator=(Folder&& other) noexcept;
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder();

    // As given to open().
    const QString& path() const { return path_; }
    // A file descriptor or a HANDLE, by system; for this layer's own use.
    qintptr handle() const { return handle_; }

private:
    Folder(qintptr handle, QString path);
    qintptr handle_ = -1;
    QString path_;
};

// Creates the file name in folder with exactly these bytes, or leaves no trace: the bytes go to
// an unnamed temporary file where the file system allows it (else to a hidden temporary name no
// longer than the final one, or of 9 characters for a shorter one), reach the disk, and only then
// take the final name, in a way that never replaces a file that exists at that moment. Where the
// file system can rename only in a way that replaces, and has no hard links (FAT, exFAT and
// several network file systems), the final name is first reserved by creating it, empty and only
// if it is free, and the whole file then renamed onto that reservation; a cut leaves nothing, the
// hidden temporary file, the empty reservation, or the whole file, never a partial one. Mode 0666
// less the umask. Leftover temporary files of this program in that folder (an earlier write that
// was killed) are removed first. Throws Failure, naming the file, when anything fails. Writes run
// one at a time, on any thread: on Linux one started while another is under way throws Failure
// (PartialFileGuard.h). When written is given, it receives the identity of the file written.
NewFileResult writeNewFileAtomically(const Folder& folder, const QString& name,
                                     QByteArrayView bytes, const BetweenChunks& betweenChunks = {},
                                     FileIdentity* written = nullptr);
// The same in the folder of path, opened now.
NewFileResult writeNewFileAtomically(const QString& path, QByteArrayView bytes,
                                     const BetweenChunks& betweenChunks = {});

// What is under a name in a folder, links followed.
enum class EntryKind {
    Missing,   // nothing at all under that name
    EmptyFile, // a regular file of no bytes (a reservation, or a leftover)
    File,      // a regular file with content
    Directory, // a folder
    Other,     // a FIFO, device or socket, a dangling link or a loop of links
};
struct Entry {
    EntryKind kind = EntryKind::Missing;
    FileIdentity identity;
};

// Throws Failure, naming the path, when the entry cannot be examined.
Entry examine(const Folder& folder, const QString& name);

// Whether the empty file under name is a write's reservation still in use: held by a write under
// way, or made moments ago. False for a leftover, or when it is no longer empty.
bool emptyFileInUse(const Folder& folder, const QString& name);

// Removes the empty file under name, only while it is still empty and still the file identity
// names. Throws Failure, naming it, when it is that file and cannot be removed.
void removeEmptyFile(const Folder& folder, const QString& name, FileIdentity identity);

// The file path leads to now, links followed; nothing when there is none or it cannot be
// examined.
std::optional<FileIdentity> identityAt(const QString& path);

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
    friend NewFileResult copyIntoNewFile(const Folder&, const QString&, const SourceFile&,
                                         const BetweenChunks&, FileIdentity*);
    qintptr handle_ = -1;
    qint64 size_ = 0;
    QString path_;
};

// As writeNewFileAtomically, with the bytes streamed from source (a kernel copy, or fixed-size
// chunks), so memory stays bounded whatever its size. Throws Failure when the source cannot be
// read or is cut short while it is copied.
NewFileResult copyIntoNewFile(const Folder& folder, const QString& name, const SourceFile& source,
                              const BetweenChunks& betweenChunks = {},
                              FileIdentity* written = nullptr);
NewFileResult copyIntoNewFile(const QString& path, const SourceFile& source,
                              const BetweenChunks& betweenChunks = {});

// The create command's rule in one call: the bytes of source when it is there, else fallback.
//   writeNewFile(folder, name, SourceFile::openOwnRegularFile(tempCopy), embeddedBytes, repaint);
NewFileResult writeNewFile(const Folder& folder, const QString& name,
                           const std::optional<SourceFile>& source, QByteArrayView fallback,
                           const BetweenChunks& betweenChunks = {},
                           FileIdentity* written = nullptr);
NewFileResult writeNewFile(const QString& path, const std::optional<SourceFile>& source,
                           QByteArrayView fallback, const BetweenChunks& betweenChunks = {});

namespace testing {

// Where a write can be interrupted, in the order they happen. Reserved: where the final name is
// reserved (setReservation), the empty file is there and the whole one not yet renamed onto it.
enum class WriteStep {
    TemporaryCreated,
    BytesWritten,
    BytesSynced,
    Reserved,
    Linked,
    FolderSynced
};

// Runs hook at each step of every later write (tests kill the process there); an empty hook
// removes it. unnamed = false makes writes use a named temporary file as on file systems without
// unnamed ones.
void setWriteHook(std::function<void(WriteStep)> hook);
void setUnnamedTemporaryFiles(bool unnamed);
// reserve = true makes writes reserve the final name and rename the whole file onto it, as on
// file systems that have neither unnamed files nor a rename or link that never replaces.
void setReservation(bool reserve);
// How long an empty file counts as a reservation just made (emptyFileInUse), for tests to shorten.
void setReservationGrace(int milliseconds);

// Whether name is one this program gives its temporary files.
bool isTemporaryFileName(const QString& name);

} // namespace testing

} // namespace platform
