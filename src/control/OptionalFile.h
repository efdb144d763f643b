#pragma once

#include <QString>

// The optional files beside the program (a skin, a hand cursor) are small; a file of more than
// this is no skin or cursor and is refused unread.
inline constexpr qint64 OptionalFileLimit = 1 << 20;

// True when an optional file is there: a regular file, found without opening it. A folder, FIFO,
// device, socket or link to nothing counts as absent.
bool optionalFilePresent(const QString& path);

// The files the program reads when they are there.
enum class OptionalFile { HandCursor, Skin };

// Where an installed program finds its optional files; all empty where they stay beside it.
struct InstalledPlaces {
    QString programFolder; // the folder the program is installed to
    QString dataFolder;    // the hand cursor, architecture-independent data
    QString configFolder;  // the skin, which an administrator puts there
};

// This build's places (common/Config.h).
InstalledPlaces installedPlaces();

// The path of an optional file, the folder as given followed by native separators: in the
// installed places when the program runs from the folder it was installed to, otherwise beside it
// (the build tree, a copy, Windows).
QString optionalFilePath(OptionalFile file, const QString& applicationFolder,
                         const InstalledPlaces& places = installedPlaces());
