#pragma once

#include <QString>

namespace platform {
class Desktop;
}

// The user's desktop folder followed by the native separator. Throws an invalid-argument Failure
// when no desktop folder can be located.
QString defaultOutputFolder(platform::Desktop& desktop);

// The folder picked last in the folder browser, and the output folder field's stored text.
inline const QString LastFolderKey = QStringLiteral("LastFolderDot");
inline const QString OutputFolderKey = QStringLiteral("Output Folder");

// The field's text for a folder picked in the browser: exactly one final separator.
QString folderWithFinalSeparator(const QString& folder);
