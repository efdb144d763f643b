#include "folder/OutputFolder.h"

#include "common/Failure.h"
#include "platform/Desktop.h"
#include <QDir>
#include <QFileInfo>
#include <QStringList>

QString defaultOutputFolder(platform::Desktop& desktop) {
    QStringList candidates;
    for (const std::optional<QString>& folder :
         {desktop.desktopFolder(), desktop.documentsFolder(), desktop.homeFolder()}) {
        if (folder && !folder->isEmpty())
            candidates << *folder;
    }
    if (candidates.isEmpty())
        throw Failure::invalidArgument();
    for (const QString& folder : candidates) {
        if (QFileInfo(folder).isDir())
            return folderWithFinalSeparator(folder);
    }
    // None is there, and none is made unasked: the desktop it is, and a create says it is missing.
    return folderWithFinalSeparator(candidates.first());
}

QString folderWithFinalSeparator(const QString& folder) {
    const QString native = QDir::toNativeSeparators(folder);
    return native.endsWith(QDir::separator()) ? native : native + QDir::separator();
}
