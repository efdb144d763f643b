#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

// File names are bytes on Linux and UTF-16 on Windows, Qt's text is UTF-16. A name whose bytes are
// not valid UTF-8 reads in Qt as a look-alike with U+FFFD in their place, which names another
// file or none; these keep such a name from ever being taken for another one.
//
// Bytes that cannot be read as text are kept in a text as marks (the lone surrogates U+DC80 to
// U+DCFF, which no valid text holds), so that the text still tells that it is not the name.

// The program's arguments as given: Qt's own decoding, except that where arguments are bytes, those
// that are not valid UTF-8 keep their undecodable bytes as marks. Call with the application
// object made.
QStringList commandLineArguments(int argc, char* argv[]);

// The working folder, absolute, its undecodable bytes as marks; nothing when the system cannot say
// where it is: it was removed, or its path is longer than the system's path limit.
std::optional<QString> workingFolder();

// A text whose U+FFFD each stand for bytes that could not be read (as QSettings reads a stored
// name): each U+FFFD as a mark.
QString withReplacementsAsMarks(const QString& text);

// Whether the text holds marks: it is not the name it stands for.
bool holdsMarks(const QString& text);

// The text as users see it: each mark as U+FFFD.
QString shownText(const QString& text);

// Whether the folder, as given, is used as exactly the folder it spells. False when it holds
// marks; when a name on its way reads, with its U+FFFD, like an entry on disk whose bytes are not
// valid UTF-8 (the text may have been decoded from that entry, so neither it nor a look-alike is
// taken); or when it leads, links followed, to a folder whose real path is not valid UTF-8. A
// folder that is not there is left to the caller. Never throws.
bool folderNameIsText(const QString& folder);

} // namespace platform
