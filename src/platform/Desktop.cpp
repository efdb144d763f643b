#include "platform/Desktop.h"

#include <QFileInfo>

namespace platform {

std::optional<QString> templateContentType(const QString& fileName) {
    // The shared MIME database also gives ".pot" to translation templates; the program's own
    // files are presentations, whatever the database prefers today.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("pot"))
        return QString::fromLatin1(TemplateContentTypes[0]);
    if (suffix == QLatin1String("potx"))
        return QString::fromLatin1(TemplateContentTypes[1]);
    return std::nullopt;
}

} // namespace platform
