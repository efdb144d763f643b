// Custom action of the MSI package (packaging/windows/Msi.cmake), run when the program is removed:
// the settings the program wrote for the user who removes it go too, and the maker's key when
// nothing else is left in it, as the NSIS uninstaller does. When a newer version replaces this one
// the settings stay. Plain Win32 and linked statically: Windows Installer loads it from a
// temporary copy, away from any runtime DLL.
#include <windows.h>

#include <msi.h>
#include <msiquery.h>

#include <string>

namespace {

std::wstring property(MSIHANDLE install, const wchar_t* name) {
    DWORD size = 0;
    wchar_t empty[1] = {};
    if (MsiGetPropertyW(install, name, empty, &size) != ERROR_MORE_DATA)
        return {};
    std::wstring value(size + 1, L'\0');
    size = static_cast<DWORD>(value.size());
    if (MsiGetPropertyW(install, name, value.data(), &size) != ERROR_SUCCESS)
        return {};
    value.resize(size);
    return value;
}

// Whether a newer version is taking this one's place. Windows Installer says so in
// UPGRADINGPRODUCTCODE; Wine does not, but there as on Windows the package removes the older
// version only after the newer one is registered under the same upgrade code.
bool beingReplaced(MSIHANDLE install) {
    if (!property(install, L"UPGRADINGPRODUCTCODE").empty())
        return true;
    const std::wstring upgradeCode = property(install, L"UpgradeCode");
    const std::wstring self = property(install, L"ProductCode");
    wchar_t product[39];
    for (DWORD i = 0; MsiEnumRelatedProductsW(upgradeCode.c_str(), 0, i, product) == ERROR_SUCCESS;
         ++i) {
        if (_wcsicmp(product, self.c_str()) != 0)
            return true;
    }
    return false;
}

} // namespace

extern "C" __declspec(dllexport) UINT __stdcall RemoveUserSettings(MSIHANDLE install) {
    if (beingReplaced(install))
        return ERROR_SUCCESS;
    const std::wstring settings = property(install, L"QUORVANE_SETTINGS_KEY");
    const std::wstring vendor = property(install, L"QUORVANE_VENDOR_KEY");
    // RegDeleteTreeW empties the key; the key itself goes after.
    if (!settings.empty() && RegDeleteTreeW(HKEY_CURRENT_USER, settings.c_str()) == ERROR_SUCCESS)
        RegDeleteKeyW(HKEY_CURRENT_USER, settings.c_str());
    // Fails, as it should, while another program of the maker's keeps settings there.
    if (!vendor.empty())
        RegDeleteKeyW(HKEY_CURRENT_USER, vendor.c_str());
    return ERROR_SUCCESS;
}
