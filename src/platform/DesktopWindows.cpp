#include "common/Failure.h"
#include "platform/Desktop.h"
#include "platform/FileSystem.h"
#include "platform/WindowsErrors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>
#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shlwapi.h>
#include <windows.h>

namespace platform {
namespace {

std::optional<QString> knownFolder(REFKNOWNFOLDERID id) {
    PWSTR path = nullptr;
    if (FAILED(SHGetKnownFolderPath(id, 0, nullptr, &path))) {
        CoTaskMemFree(path);
        return std::nullopt;
    }
    const QString folder = QString::fromWCharArray(path);
    CoTaskMemFree(path);
    return folder;
}

// The program the shell would start to open a file of this extension with its default verb,
// when that program exists. Nothing is started.
bool shellOpensWithExistingProgram(const wchar_t* extension) {
    // Room for a long path; the shell truncates nothing with ASSOCF_NOTRUNCATE.
    std::wstring program(32768, L'\0');
    DWORD size = static_cast<DWORD>(program.size());
    // Without ASSOCF_INIT_IGNOREUNKNOWN the shell answers with its "Open with" chooser for a type
    // nothing is registered for.
    if (FAILED(AssocQueryStringW(ASSOCF_INIT_IGNOREUNKNOWN | ASSOCF_NOTRUNCATE, ASSOCSTR_EXECUTABLE,
                                 extension, nullptr, program.data(), &size)))
        return false;
    program.resize(wcsnlen(program.c_str(), program.size()));
    if (program.empty())
        return false;
    // A bare name is looked for as the system would when starting it.
    if (PathIsRelativeW(program.c_str())) {
        std::wstring found(32768, L'\0');
        const DWORD length = SearchPathW(nullptr, program.c_str(), L".exe",
                                         static_cast<DWORD>(found.size()), found.data(), nullptr);
        if (length == 0 || length >= found.size())
            return false;
        program.assign(found.c_str(), length);
    }
    const DWORD attributes = GetFileAttributesW(program.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

class WindowsDesktop final : public Desktop {
public:
    QString openFile(const QString& path, QWidget* owner) override {
        const QString shown = QDir::toNativeSeparators(path);
        // A NUL would cut the name short and open another file.
        if (path.contains(QChar(0)))
            return QCoreApplication::translate("platform", "%1 could not be opened: %2")
                .arg(shown, describe(ERROR_INVALID_NAME));
        if (const QString refused = reasonNotToOpen(path); !refused.isEmpty())
            return refused;
        const std::wstring file = shown.toStdWString();
        // The shell picks the application by the extension; it does not read the file.
        SHELLEXECUTEINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
        info.hwnd = owner ? reinterpret_cast<HWND>(owner->winId()) : nullptr;
        info.lpFile = file.c_str();
        info.lpParameters = L"";
        // Started in the file's own folder, as when the user opens it from there.
        const std::wstring folder =
            QDir::toNativeSeparators(QFileInfo(path).absolutePath()).toStdWString();
        info.lpDirectory = folder.c_str();
        info.nShow = SW_SHOWMAXIMIZED;
        if (!ShellExecuteExW(&info))
            return QCoreApplication::translate("platform", "%1 could not be opened: %2")
                .arg(shown, describe(GetLastError()));
        return {};
    }

    QString openUrl(const QUrl& url) override {
        const std::wstring address = url.toString().toStdWString();
        const auto result = reinterpret_cast<INT_PTR>(
            ShellExecuteW(nullptr, L"open", address.c_str(), nullptr, nullptr, SW_SHOWMINIMIZED));
        return result > 32 ? QString() : QCoreApplication::translate("platform", "File not found");
    }

    // Asks the shell, which is what openFile goes through: an application for both template
    // types, whichever it is.
    bool presentationApplicationAvailable() override {
        return shellOpensWithExistingProgram(L".pot") && shellOpensWithExistingProgram(L".potx");
    }

    std::optional<QString> desktopFolder() override { return knownFolder(FOLDERID_Desktop); }
    std::optional<QString> documentsFolder() override { return knownFolder(FOLDERID_Documents); }
    std::optional<QString> homeFolder() override { return knownFolder(FOLDERID_Profile); }
};

} // namespace

std::unique_ptr<Desktop> makeSystemDesktop() {
    return std::make_unique<WindowsDesktop>();
}

QString contentTypeForName(const QString& fileName) {
    if (const std::optional<QString> type = templateContentType(fileName))
        return *type;
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    // What the registry says for the extension, as the shell would; nothing is read from the file.
    const std::wstring extension = (QLatin1Char('.') + suffix).toStdWString();
    wchar_t type[256];
    DWORD size = sizeof type;
    if (!suffix.isEmpty() && RegGetValueW(HKEY_CLASSES_ROOT, extension.c_str(), L"Content Type",
                                          RRF_RT_REG_SZ, nullptr, type, &size) == ERROR_SUCCESS)
        return QString::fromWCharArray(type);
    return QStringLiteral("application/octet-stream");
}

} // namespace platform
