/*
 * Test file helpers: bytes that depend only on their size, whole-file writes and reads that signal
 * failure by false or empty bytes, and sorted folder listings.
 */
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <algorithm>
#include <cstring>

QByteArray randomBytes(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    // Seeding with the size makes equal sizes give equal bytes.
    QRandomGenerator generator{quint32(size)};
    for (qsizetype i = 0; i < size; i += 4) {
        const quint32 r = generator.generate();
        // The last step copies only what is left: size 6 copies 4 bytes, then 2.
        std::memcpy(bytes.data() + i, &r, static_cast<size_t>(std::min<qsizetype>(4, size - i)));
    }
    return bytes;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A short write counts as failure.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList allEntries(const QString& folder) {
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                               QDir::NoDotAndDotDot);
    names.sort();
    return names;
}
