#pragma once

#include <QString>

// The optional files beside the program (a skin, a hand cursor) are small; a file of more than
// this is no skin or cursor and is refused unread.
inline constexpr qint64 OptionalFileLimit = 1 << 20;

// True when an optional file is there: a regular file, found without opening it. A folder, FIFO,
// device, socket or link to nothing counts as absent.
bool optionalFilePresent(const QString& path);
