#include "create/Destination.h"

#include "platform/FileSystem.h"
#include <QDir>
#include <QFileInfo>

namespace {

// Qt would take a leading ':' for its resource system, where the embedded templates live; these
// helpers answer for the file system only.
QFileInfo onDisk(const QString& path) {
    return QFileInfo(path.startsWith(QLatin1Char(':')) ? QStringLiteral("./") + path : path);
}

} // namespace

bool isDirectory(const QString& path) {
    return !path.isEmpty() && onDisk(path).isDir();
}

bool isAbsoluteOnDisk(const QString& path) {
    return !path.startsWith(QLatin1Char(':')) && QDir::isAbsolutePath(path);
}

WriteOutcome writeFileIfAbsent(const QString& path,
                               const std::optional<platform::SourceFile>& source,
                               QByteArrayView fallback,
                               const platform::BetweenChunks& betweenChunks) {
    switch (platform::pathKind(path)) {
    case platform::PathKind::RegularFile:
        return WriteOutcome::KeptExisting;
    case platform::PathKind::Directory:
    case platform::PathKind::Other:
        return WriteOutcome::NotAFile;
    case platform::PathKind::Missing:
        break;
    }
    // Something may take the name between the look and the write; the write never replaces it.
    const platform::NewFileResult result =
        platform::writeNewFile(path, source, fallback, betweenChunks);
    if (result == platform::NewFileResult::Written)
        return WriteOutcome::Written;
    return platform::pathKind(path) == platform::PathKind::RegularFile ? WriteOutcome::KeptExisting
                                                                       : WriteOutcome::NotAFile;
}

QString resolvedFolder(const QString& folder) {
    if (!isDirectory(folder))
        return folder;
    const QString real = onDisk(folder).canonicalFilePath();
    // Kept as typed where it is that path already, so that messages show the user's own text.
    QString typed = QDir::fromNativeSeparators(folder);
    while (typed.size() > 1 && typed.endsWith(QLatin1Char('/')))
        typed.chop(1);
    if (real.isEmpty() || real == typed)
        return folder;
    return QDir::toNativeSeparators(real);
}

QString joinFolderAndFile(const QString& folder, const QString& fileName) {
    const QChar separator = QDir::separator();
    if (folder.endsWith(separator) || folder.endsWith(QLatin1Char('/')))
        return folder + fileName;
    return folder + separator + fileName;
}
