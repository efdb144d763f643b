#pragma once

#include <QByteArray>
#include <QString>

// True when the path exists (anything the file system can report a time for). Never throws.
bool pathExists(const QString& path);

// True when the path is an existing directory, with or without a final separator. Never throws.
bool isDirectory(const QString& path);

// True when path does not depend on the current folder. A leading ':' (Qt's resource prefix)
// names a relative path here, as it does for the file system.
bool isAbsoluteOnDisk(const QString& path);

// Lets pending events run, then writes bytes as a new file at path unless something exists there
// already, which is then left untouched. The file appears whole or not at all. Throws Failure.
void writeFileIfAbsent(const QByteArray& bytes, const QString& path);

// folder and fileName joined by exactly one native separator.
QString joinFolderAndFile(const QString& folder, const QString& fileName);
