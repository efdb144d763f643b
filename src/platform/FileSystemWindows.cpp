#include "platform/FileSystem.h"

#include "common/Failure.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <windows.h>

namespace platform {
namespace {

[[noreturn]] void fail(DWORD error) {
    wchar_t* text = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                       FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, error, 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
    const QString description =
        text ? QString::fromWCharArray(text).trimmed() : QStringLiteral("Error %1").arg(error);
    LocalFree(text);
    throw Failure(description);
}

} // namespace

NewFileResult writeNewFileAtomically(const QString& path, QByteArrayView bytes) {
    const QFileInfo info(path);
    const std::wstring target = QDir::toNativeSeparators(path).toStdWString();
    std::wstring temp;
    HANDLE file = INVALID_HANDLE_VALUE;
    for (int attempt = 0; file == INVALID_HANDLE_VALUE; ++attempt) {
        temp =
            QDir::toNativeSeparators(info.path() + QStringLiteral("/.%1.%2.part")
                                                       .arg(info.fileName().left(64))
                                                       .arg(QRandomGenerator::global()->generate(),
                                                            8, 16, QLatin1Char('0')))
                .toStdWString();
        file = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE && (GetLastError() != ERROR_FILE_EXISTS || attempt > 100))
            fail(GetLastError());
    }
    auto discard = [&](DWORD error) {
        CloseHandle(file);
        DeleteFileW(temp.c_str());
        fail(error);
    };
    const char* p = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<qsizetype>(left, 1 << 30));
        if (!WriteFile(file, p, chunk, &written, nullptr))
            discard(GetLastError());
        p += written;
        left -= written;
    }
    if (!FlushFileBuffers(file))
        discard(GetLastError());
    CloseHandle(file);
    // Without MOVEFILE_REPLACE_EXISTING the move never replaces a file that is there.
    if (MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH))
        return NewFileResult::Written;
    const DWORD error = GetLastError();
    DeleteFileW(temp.c_str());
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS)
        return NewFileResult::AlreadyExists;
    fail(error);
}

std::optional<QByteArray> readOwnRegularFile(const QString& path) {
    const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    const DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES ||
        (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)))
        return std::nullopt;
    // The per-user temporary folder is private to its user on Windows.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace platform
