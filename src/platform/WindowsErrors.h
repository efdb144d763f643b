/*
 * Turns a Windows error code into the system's text for messages, or into a numbered translated
 * text when the system has none.
 */
#pragma once

#include <QCoreApplication>
#include <QString>
#include <windows.h>

namespace platform {

// The system's own text for a Windows error code.
inline QString describe(DWORD error) {
    wchar_t* text = nullptr;
    // The system allocates the text and stores its address in text; language 0 lets it choose the
    // language itself.
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                       FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, error, 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
    // Trimmed because system messages end with a line break.
    const QString description =
        text ? QString::fromWCharArray(text).trimmed()
             : QCoreApplication::translate("platform", "Error %1").arg(error);
    // Frees the system's buffer once its text has been copied into description.
    LocalFree(text);
    return description;
}

} // namespace platform
