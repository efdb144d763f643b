#pragma once

// The destination of a create: the folder as the file system finds it, the target's path in it,
// and the write that never replaces what is there. Runs on any thread: no event loop, no widget.

#include "platform/FileSystem.h"
#include <QByteArray>
#include <QString>
#include <chrono>
#include <optional>

// True when the path is an existing directory, with or without a final separator. Never throws.
bool isDirectory(const QString& path);

// True when path does not depend on the current folder. A leading ':' (Qt's resource prefix)
// names a relative path here, as it does for the file system.
bool isAbsoluteOnDisk(const QString& path);

enum class WriteOutcome {
    Written,           // a new file with the bytes
    KeptExisting,      // a regular file with content was there already and is left as it is
    NotAFile,          // a folder, FIFO, device, socket or dangling link is in the way; left alone
    StillBeingWritten, // another write still holds an empty file under the name
};

struct WriteResult {
    WriteOutcome outcome = WriteOutcome::NotAFile;
    platform::FileIdentity file; // the file written or kept
};

// How long a create waits for another write (another copy of the program) that holds an empty
// file under the name before it says the file is still being written.
inline constexpr std::chrono::milliseconds OtherWritePatience{5000};

// Writes a new file fileName in folder unless a file with content is there already, which is then
// left untouched. The bytes are source's when it is there (streamed, so memory stays bounded),
// else fallback's. The file appears whole or not at all. An empty file under the name is never
// kept: while another write holds it, this one waits up to patience for it to be whole; a
// leftover (a write cut off after it reserved the name) is replaced, removed only while it is
// still empty and the same file. betweenChunks runs during a long copy and while waiting; it may
// throw to abandon the write, which then leaves nothing. Throws Failure.
WriteResult writeFileIfAbsent(const platform::Folder& folder, const QString& fileName,
                              const std::optional<platform::SourceFile>& source,
                              QByteArrayView fallback, const platform::BetweenChunks& betweenChunks,
                              std::chrono::milliseconds patience = OtherWritePatience);
// The same at path, in its folder opened now.
WriteOutcome writeFileIfAbsent(const QString& path,
                               const std::optional<platform::SourceFile>& source,
                               QByteArrayView fallback,
                               const platform::BetweenChunks& betweenChunks = {});

// The folder as the file system finds it, links and ".." followed (so "link/.." is the parent of
// the link's target, not the folder holding the link), in native separators. The text as given
// where it names that same path already, or does not lead to an existing folder.
QString resolvedFolder(const QString& folder);

// folder and fileName joined by exactly one native separator.
QString joinFolderAndFile(const QString& folder, const QString& fileName);
