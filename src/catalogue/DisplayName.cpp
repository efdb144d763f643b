#include "catalogue/DisplayName.h"

namespace {
bool separatesWords(char32_t c) {
    return c == U' ' || c == 0 || (c >= 9 && c <= 13);
}

// Each word's first letter in upper case, the others in lower case.
QString properCase(const QString& text) {
    QString result;
    result.reserve(text.size());
    bool atWordStart = true;
    // By code point, so that letters outside the basic plane (surrogate pairs) change case too;
    // a lone surrogate is kept as it is.
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        const bool separator = separatesWords(c);
        const char32_t changed = separator     ? c
                                 : atWordStart ? QChar::toUpper(c)
                                               : QChar::toLower(c);
        if (QChar::requiresSurrogates(changed)) {
            result += QChar(QChar::highSurrogate(changed));
            result += QChar(QChar::lowSurrogate(changed));
        } else {
            result += QChar(changed);
        }
        atWordStart = separator;
    }
    return result;
}

} // namespace

QString displayName(const QString& fileName) {
    QString name = properCase(fileName);
    // ".potx" first, or its ".pot" would turn into " (2003)x".
    name.replace(QStringLiteral(".potx"), QStringLiteral(" (2007)"), Qt::CaseInsensitive);
    name.replace(QStringLiteral(".pot"), QStringLiteral(" (2003)"), Qt::CaseInsensitive);
    return name;
}
