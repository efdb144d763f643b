#include "app/AppInfo.h"

#include "common/Failure.h"
#include <QCoreApplication>
#include <QDir>

namespace {
QString& title() {
    static QString t = initialApplicationTitle();
    return t;
}
} // namespace

QString initialApplicationTitle() {
    return QStringLiteral("Quorvane Talsive Grendol Moquet Ossely ");
}
QString applicationTitle() {
    return title();
}
void setApplicationTitle(const QString& t) {
    title() = t;
}

QString titleFromProductName(const QString& name) {
    QString result = name;
    do {
        const qsizetype blank = result.lastIndexOf(QLatin1Char(' '));
        if (blank < 0)
            throw Failure::invalidArgument();
        result.truncate(blank);
    } while (result.size() > 40);
    return result;
}

void setApplicationTitleFromProductName() {
    setApplicationTitle(titleFromProductName(ProductName));
}

QString applicationFolder() {
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}
