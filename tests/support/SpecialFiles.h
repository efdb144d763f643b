#pragma once

// Special files the tests put where a regular file is expected. FIFOs and symbolic links are
// POSIX cases: Windows has no FIFOs in folders, and QFile::link makes .lnk shortcuts there, which
// the file system does not follow. Rows that need them call SKIP_UNLESS_POSIX first.

#include <QFile>
#include <QString>

#ifdef Q_OS_WIN
#define SKIP_UNLESS_POSIX(what) QSKIP(what ": a POSIX case")
#else
#include <sys/stat.h>
#define SKIP_UNLESS_POSIX(what)                                                                    \
    do {                                                                                           \
    } while (false)
#endif

// A FIFO at path; false where there are none.
inline bool makeFifo(const QString& path) {
#ifdef Q_OS_WIN
    Q_UNUSED(path);
    return false;
#else
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
#endif
}
