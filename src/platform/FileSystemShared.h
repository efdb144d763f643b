#pragma once

// What the file-system implementations of the two systems have in common (FileSystem.cpp);
// included by them alone.

#include "platform/FileSystem.h"
#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <functional>

namespace platform::shared {

// Temporary names are ".~qv" and random hex digits: enough of them for 20 bits, at most as long
// as the final name where that is longer.
inline constexpr qsizetype ShortestTemporaryName = 9;
inline constexpr qsizetype LongestTemporaryName = 24;

// Throws a Failure of what, a text that names the path (in native separators) as %1 and the
// reason as %2: one of the two below.
[[noreturn]] void failAt(const QString& what, const QString& path, const QString& reason);
inline QString cannotRead() {
    return QCoreApplication::translate("platform", "Cannot read %1: %2");
}
inline QString cannotWrite() {
    return QCoreApplication::translate("platform", "Cannot write %1: %2");
}
inline QString cannotExamine() {
    return QCoreApplication::translate("platform", "Cannot examine %1: %2");
}

// How long an empty file counts as a reservation just made, in milliseconds.
int reservationGrace();

// The path of name in folder, in native separators, for messages.
QString pathIn(const Folder& folder, const QString& name);

// Runs the tests' hook, if one is set, at a step of a write.
void reached(testing::WriteStep step);

// A temporary name of this program's of the given length, with a random part.
QString randomTemporaryName(qsizetype length);
bool isTemporaryName(const QString& name);

// Reads a file to its end through readChunk, which fills the buffer it is given and returns how
// many bytes it put there, 0 at the end, and throws when the read fails. sizeSeen, the size the
// file reported, only sizes the buffer: it may be stale, and some files report 0. Throws a Failure
// naming path with tooLarge (the system's text for a file too large) when the file holds more than
// maxBytes.
QByteArray readWhole(const QString& path, qint64 maxBytes, qint64 sizeSeen, const QString& tooLarge,
                     const std::function<qint64(char* buffer, qint64 size)>& readChunk);

} // namespace platform::shared
