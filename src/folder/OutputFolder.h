#pragma once

#include <QString>

namespace platform {
class Desktop;
}

// Where presentations go until the user chooses: the user's desktop folder followed by the native
// separator, or when that folder does not exist the documents folder, then the home folder. When
// none exists the desktop folder is named all the same; no folder is created. Throws an
// invalid-argument Failure when none of them can be located.
QString defaultOutputFolder(platform::Desktop& desktop);

// The folder in native separators, with exactly one final separator.
QString folderWithFinalSeparator(const QString& folder);
