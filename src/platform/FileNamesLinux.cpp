#include "platform/FileNames.h"

#include <QByteArrayView>
#include <QFile>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <unistd.h>

namespace platform {
namespace {

// The length of the well-formed UTF-8 sequence that starts the bytes (Unicode's table of them:
// no overlong forms, no surrogates, nothing above U+10FFFF); 0 when none does.
int sequenceLength(QByteArrayView bytes) {
    const auto byte = [&](qsizetype k) { return static_cast<unsigned char>(bytes.at(k)); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (bytes.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (int k = 2; k < length; ++k) {
        if (byte(k) < 0x80 || byte(k) > 0xBF)
            return 0;
    }
    return length;
}

// The bytes as UTF-8 text, each byte that is not part of a well-formed sequence as a mark.
QString textWithMarks(QByteArrayView bytes) {
    QString text;
    qsizetype runStart = 0;
    qsizetype at = 0;
    while (at < bytes.size()) {
        if (const int length = sequenceLength(bytes.sliced(at)); length > 0) {
            at += length;
            continue;
        }
        text += QString::fromUtf8(bytes.sliced(runStart, at - runStart));
        text += QChar(char16_t(0xDC00 | static_cast<unsigned char>(bytes.at(at))));
        runStart = ++at;
    }
    text += QString::fromUtf8(bytes.sliced(runStart));
    return text;
}

// Whether Qt's text for the name names it again.
bool isText(const QByteArray& name) {
    return QFile::encodeName(QFile::decodeName(name)) == name;
}

// Whether the folder at path holds an entry whose bytes are not valid UTF-8 and that Qt reads as
// name.
bool holdsUndecodableTwin(const QByteArray& path, const QString& name) {
    DIR* const folder = ::opendir(path.isEmpty() ? "." : path.constData());
    if (!folder)
        return false;
    bool found = false;
    while (const dirent* entry = ::readdir(folder)) {
        const QByteArray entryName(entry->d_name);
        if (!isText(entryName) && QFile::decodeName(entryName) == name) {
            found = true;
            break;
        }
    }
    ::closedir(folder);
    return found;
}

} // namespace

QStringList commandLineArguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int k = 0; k < argc; ++k)
        arguments << textWithMarks(argv[k]);
    return arguments;
}

std::optional<QString> workingFolder() {
    // Qt would answer an empty path here, which a caller joining names to it reads as the root.
    char path[PATH_MAX];
    if (!::getcwd(path, sizeof path) || path[0] != '/')
        return std::nullopt;
    return textWithMarks(path);
}

bool folderNameIsText(const QString& folder) {
    if (holdsMarks(folder))
        return false;
    const QByteArray path = QFile::encodeName(folder);
    if (path.isEmpty())
        return true;
    if (char* const real = ::realpath(path.constData(), nullptr)) {
        const bool text = isText(QByteArray(real));
        std::free(real);
        if (!text)
            return false;
    }
    if (!folder.contains(QChar::ReplacementCharacter))
        return true;
    QByteArray walked = path.startsWith('/') ? QByteArray("/") : QByteArray();
    for (const QString& name : folder.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (name.contains(QChar::ReplacementCharacter) && holdsUndecodableTwin(walked, name))
            return false;
        if (!walked.isEmpty() && !walked.endsWith('/'))
            walked += '/';
        walked += QFile::encodeName(name);
    }
    return true;
}

} // namespace platform
