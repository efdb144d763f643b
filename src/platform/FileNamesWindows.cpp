#include "platform/FileNames.h"

#include <QCoreApplication>
#include <QDir>

// File names are UTF-16 here, as Qt's text is: every text names exactly itself, and the command
// line and the working folder come as text.

namespace platform {

QStringList commandLineArguments(int, char*[]) {
    return QCoreApplication::arguments();
}

std::optional<QString> workingFolder() {
    const QString path = QDir::currentPath();
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

bool folderNameIsText(const QString&) {
    return true;
}

} // namespace platform
