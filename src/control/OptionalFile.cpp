/*
 * Works out where the optional skin and hand-cursor files live, either in this build's installed
 * folders or beside the program, and checks whether such a file is present as a regular file.
 */
#include "control/OptionalFile.h"

#include "common/Config.h"
#include "common/Failure.h"
#include "platform/FileSystem.h"
#include <QDir>
#include <QFileInfo>

bool optionalFilePresent(const QString& path) {
    try {
        return platform::pathKind(path) == platform::PathKind::RegularFile;
    } catch (const Failure&) {
        return false;
    }
}

InstalledPlaces installedPlaces() {
    return {QStringLiteral(QUORVANE_INSTALLED_PROGRAM_FOLDER),
            QStringLiteral(QUORVANE_INSTALLED_DATA_FOLDER),
            QStringLiteral(QUORVANE_INSTALLED_CONFIG_FOLDER)};
}

namespace {
bool runsFromInstalledFolder(const QString& applicationFolder, const InstalledPlaces& places) {
    // An empty installed program folder means no installation is configured, so files are always
    // looked for beside the program.
    if (places.programFolder.isEmpty())
        return false;
    // Links resolved: /bin may be a link to /usr/bin.
    const QString installed = QFileInfo(places.programFolder).canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist, so the isEmpty test keeps two
    // missing folders from comparing equal.
    return !installed.isEmpty() && installed == QFileInfo(applicationFolder).canonicalFilePath();
}
} // namespace

QString optionalFilePath(OptionalFile file, const QString& applicationFolder,
                         const InstalledPlaces& places) {
    const bool installed = runsFromInstalledFolder(applicationFolder, places);
    const QChar separator = QDir::separator();
    switch (file) {
    case OptionalFile::HandCursor:
        return (installed ? places.dataFolder : applicationFolder) + separator +
               QStringLiteral("HAND-M.CUR");
    case OptionalFile::Skin:
        // Installed, the skin sits directly in the config folder; beside the program, it sits in
        // the subfolder "x".
        return installed ? places.configFolder + separator + QStringLiteral("o.cjs")
                         : applicationFolder + separator + QStringLiteral("x") + separator +
                               QStringLiteral("o.cjs");
    }
    // Reached only for a value outside the enumeration.
    return {};
}
