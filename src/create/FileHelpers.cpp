#include "create/FileHelpers.h"

#include "platform/FileSystem.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Qt would take a leading ':' for its resource system, where the embedded templates live; these
// helpers answer for the file system only.
QFileInfo onDisk(const QString& path) {
    return QFileInfo(path.startsWith(QLatin1Char(':')) ? QStringLiteral("./") + path : path);
}

} // namespace

bool pathExists(const QString& path) {
    if (path.isEmpty())
        return false;
    const QFileInfo info = onDisk(path);
    // A dangling link still has a modification time of its own; it exists for our purposes.
    return info.exists() || info.isSymLink();
}

bool isDirectory(const QString& path) {
    return !path.isEmpty() && onDisk(path).isDir();
}

bool isAbsoluteOnDisk(const QString& path) {
    return !path.startsWith(QLatin1Char(':')) && QDir::isAbsolutePath(path);
}

void writeFileIfAbsent(const QByteArray& bytes, const QString& path) {
    QCoreApplication::processEvents();
    if (pathExists(path))
        return;
    platform::writeNewFileAtomically(path, QByteArrayView(bytes));
}

QString joinFolderAndFile(const QString& folder, const QString& fileName) {
    const QChar separator = QDir::separator();
    if (folder.endsWith(separator) || folder.endsWith(QLatin1Char('/')))
        return folder + fileName;
    return folder + separator + fileName;
}
