/*
 * Returns the executable's folder in the platform's native separators.
 */
#include "app/AppInfo.h"

#include <QCoreApplication>
#include <QDir>

QString applicationFolder() {
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}
