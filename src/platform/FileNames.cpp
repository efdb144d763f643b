/*
 * Keeps marks (lone surrogates U+DC80 to U+DCFF standing for undecodable bytes) apart from
 * ordinary text: it finds them, turns U+FFFD into marks, and shows marks as U+FFFD.
 */
#include "platform/FileNames.h"

namespace platform {
namespace {

constexpr char16_t FirstMark = 0xDC80;
constexpr char16_t LastMark = 0xDCFF;

// A code unit in the mark range counts only when no high surrogate comes before it; after a high
// surrogate it belongs to a valid pair.
bool isMarkAt(const QString& text, qsizetype at) {
    const char16_t c = text.at(at).unicode();
    return c >= FirstMark && c <= LastMark && (at == 0 || !text.at(at - 1).isHighSurrogate());
}

} // namespace

bool holdsMarks(const QString& text) {
    for (qsizetype k = 0; k < text.size(); ++k) {
        if (isMarkAt(text, k))
            return true;
    }
    return false;
}

QString withReplacementsAsMarks(const QString& text) {
    QString marked = text;
    // The byte behind a U+FFFD is unknown, so every U+FFFD becomes the same mark, U+DCFF.
    marked.replace(QChar::ReplacementCharacter, QChar(LastMark));
    return marked;
}

QString shownText(const QString& text) {
    QString shown = text;
    for (qsizetype k = 0; k < shown.size(); ++k) {
        if (isMarkAt(text, k))
            shown[k] = QChar::ReplacementCharacter;
    }
    return shown;
}

} // namespace platform
