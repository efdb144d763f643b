#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace platform {

enum class NewFileResult { Written, AlreadyExists };

// Creates the file at path with exactly these bytes, or leaves no trace: the bytes go to a
// temporary file in the same folder, reach the disk, and only then take the final name, in a way
// that never replaces a file that exists at that moment. Throws Failure when anything fails.
NewFileResult writeNewFileAtomically(const QString& path, QByteArrayView bytes);

// The content of path when it is a regular file, not a link, owned by the user running the
// program; nothing otherwise, or when it cannot be read.
std::optional<QByteArray> readOwnRegularFile(const QString& path);

} // namespace platform
