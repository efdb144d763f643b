#include "create/Destination.h"

#include "platform/FileSystem.h"
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QThread>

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

WriteResult writeFileIfAbsent(const platform::Folder& folder, const QString& fileName,
                              const std::optional<platform::SourceFile>& source,
                              QByteArrayView fallback, const platform::BetweenChunks& betweenChunks,
                              std::chrono::milliseconds patience) {
    // Patience counts from the first sight of another write's empty file, not from the start:
    // this write's own copy may take longer than that.
    std::optional<QDeadlineTimer> waiting;
    // Each time the name was taken between the look and the write; a name that keeps changing
    // hands is left alone after a few.
    int taken = 0;
    for (;;) {
        const platform::Entry entry = platform::examine(folder, fileName);
        switch (entry.kind) {
        case platform::EntryKind::File:
            return {WriteOutcome::KeptExisting, entry.identity};
        case platform::EntryKind::Directory:
        case platform::EntryKind::Other:
            return {WriteOutcome::NotAFile, {}};
        case platform::EntryKind::EmptyFile:
            if (platform::emptyFileInUse(folder, fileName)) {
                if (!waiting)
                    waiting.emplace(patience);
                if (waiting->hasExpired())
                    return {WriteOutcome::StillBeingWritten, {}};
                if (betweenChunks)
                    betweenChunks();
                QThread::msleep(50);
                continue;
            }
            platform::removeEmptyFile(folder, fileName, entry.identity);
            break;
        case platform::EntryKind::Missing:
            break;
        }
        if (taken == 3)
            return {WriteOutcome::StillBeingWritten, {}};
        // Something may take the name between the look and the write; the write never replaces
        // it, and what took it is looked at again.
        platform::FileIdentity written;
        if (platform::writeNewFile(folder, fileName, source, fallback, betweenChunks, &written) ==
            platform::NewFileResult::Written)
            return {WriteOutcome::Written, written};
        ++taken;
    }
}

WriteOutcome writeFileIfAbsent(const QString& path,
                               const std::optional<platform::SourceFile>& source,
                               QByteArrayView fallback,
                               const platform::BetweenChunks& betweenChunks) {
    const QFileInfo info(onDisk(path));
    const platform::Folder folder = platform::Folder::open(info.path());
    return writeFileIfAbsent(folder, info.fileName(), source, fallback, betweenChunks).outcome;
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
