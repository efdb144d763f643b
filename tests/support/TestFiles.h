#pragma once

// Files the tests make and look at.

#include <QByteArray>
#include <QString>
#include <QStringList>

// Bytes that do not repeat, the same for the same size.
QByteArray randomBytes(qsizetype size);

// Creates or replaces the file with exactly these bytes; false when that failed.
bool writeFile(const QString& path, const QByteArray& bytes);

// The file's bytes; empty when it cannot be read.
QByteArray readFile(const QString& path);

// Every name in the folder, hidden ones included (a writer that leaves temporary files behind
// shows up here), sorted as QStringList::sort does.
QStringList allEntries(const QString& folder);
