#include "folder/OutputFolder.h"

#include "common/Failure.h"
#include "platform/Desktop.h"
#include <QDir>

QString defaultOutputFolder(platform::Desktop& desktop) {
    const QString folder = desktop.desktopFolder().value_or(QString());
    if (folder.isEmpty())
        throw Failure::invalidArgument();
    return folderWithFinalSeparator(folder);
}

QString folderWithFinalSeparator(const QString& folder) {
    const QString native = QDir::toNativeSeparators(folder);
    return native.endsWith(QDir::separator()) ? native : native + QDir::separator();
}
