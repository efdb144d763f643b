#include "folder/OutputFolder.h"

#include "common/Failure.h"
#include "platform/Desktop.h"
#include <QDir>

QString SpecialFolderPath(platform::Desktop& desktop, int csidl) {
    if (csidl != CSIDL_DESKTOP)
        return {};
    return desktop.desktopFolder().value_or(QString());
}

QString DefaultOutputFolder(platform::Desktop& desktop) {
    const QString folder = SpecialFolderPath(desktop, CSIDL_DESKTOP);
    if (folder.isEmpty())
        throw Failure::invalidArgument();
    return folderWithFinalSeparator(folder);
}

QString folderWithFinalSeparator(const QString& folder) {
    const QString native = QDir::toNativeSeparators(folder);
    return native.endsWith(QDir::separator()) ? native : native + QDir::separator();
}
