#include "platform/Desktop.h"
#include "platform/SettingsFormat.h"

#include <QDir>
#include <QWidget>
#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>
#include <windows.h>

namespace platform {
namespace {

class WindowsDesktop final : public Desktop {
public:
    QString openFile(const QString& path, QWidget* owner) override {
        const std::wstring file = QDir::toNativeSeparators(path).toStdWString();
        const HWND hwnd = owner ? reinterpret_cast<HWND>(owner->winId()) : nullptr;
        const auto result = reinterpret_cast<INT_PTR>(
            ShellExecuteW(hwnd, nullptr, file.c_str(), L"", L"C:\\", SW_SHOWMAXIMIZED));
        return result > 32 ? QString() : QStringLiteral("The file could not be opened");
    }

    QString openUrl(const QUrl& url) override {
        const std::wstring address = url.toString().toStdWString();
        const auto result = reinterpret_cast<INT_PTR>(
            ShellExecuteW(nullptr, L"open", address.c_str(), nullptr, nullptr, SW_SHOWMINIMIZED));
        return result > 32 ? QString() : QStringLiteral("File not found");
    }

    bool presentationApplicationAvailable() override {
        const HRESULT init = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        CLSID clsid;
        bool available = false;
        if (SUCCEEDED(CLSIDFromProgID(L"PowerPoint.Application", &clsid))) {
            IUnknown* object = nullptr;
            if (SUCCEEDED(CoCreateInstance(clsid, nullptr, CLSCTX_LOCAL_SERVER, IID_IUnknown,
                                           reinterpret_cast<void**>(&object))) &&
                object) {
                object->Release();
                available = true;
            }
        }
        if (SUCCEEDED(init))
            CoUninitialize();
        return available;
    }

    std::optional<QString> desktopFolder() override {
        PWSTR path = nullptr;
        if (FAILED(SHGetKnownFolderPath(FOLDERID_Desktop, 0, nullptr, &path)))
            return std::nullopt;
        const QString folder = QString::fromWCharArray(path);
        CoTaskMemFree(path);
        return folder;
    }
};

} // namespace

std::unique_ptr<Desktop> makeSystemDesktop() {
    return std::make_unique<WindowsDesktop>();
}

QSettings::Format settingsFormat() {
    return QSettings::NativeFormat;
}

} // namespace platform
