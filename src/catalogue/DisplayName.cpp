#include "catalogue/DisplayName.h"

namespace {
bool separatesWords(QChar c) {
    const char16_t u = c.unicode();
    return u == u' ' || u == 0 || (u >= 9 && u <= 13);
}
} // namespace

QString properCase(const QString& text) {
    QString result;
    result.reserve(text.size());
    bool atWordStart = true;
    for (const QChar c : text) {
        if (separatesWords(c)) {
            result += c;
            atWordStart = true;
            continue;
        }
        result += atWordStart ? c.toUpper() : c.toLower();
        atWordStart = false;
    }
    return result;
}

QString DisplayName(const QString& fileName) {
    QString name = properCase(fileName);
    // ".potx" first, or its ".pot" would turn into " (2003)x".
    name.replace(QStringLiteral(".potx"), QStringLiteral(" (2007)"), Qt::CaseInsensitive);
    name.replace(QStringLiteral(".pot"), QStringLiteral(" (2003)"), Qt::CaseInsensitive);
    return name;
}
