// Stand-in for the presentation application, for tests under Wine: registered for .pot and .potx,
// it records what the shell asked it to open and ends. One line per start in opened.log beside
// the executable: the show state the shell passed on, then the folder it was started in and each
// argument as received, each after a tab.
#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <string>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show) {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring log(path, length);
    log.resize(log.find_last_of(L'\\') + 1);
    log += L"opened.log";

    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!arguments)
        return 1;
    wchar_t folder[MAX_PATH];
    DWORD folderLength = GetCurrentDirectoryW(MAX_PATH, folder);
    if (folderLength >= MAX_PATH)
        folderLength = 0;
    std::wstring line = std::to_wstring(show) + L"\t" + std::wstring(folder, folderLength);
    for (int i = 1; i < count; ++i)
        line += L"\t" + std::wstring(arguments[i]);
    line += L"\n";
    LocalFree(arguments);

    const int size = WideCharToMultiByte(CP_UTF8, 0, line.data(), int(line.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string utf8(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, line.data(), int(line.size()), utf8.data(), size, nullptr,
                        nullptr);
    FILE* file = _wfopen(log.c_str(), L"ab");
    if (!file)
        return 1;
    fwrite(utf8.data(), 1, utf8.size(), file);
    fclose(file);
    return 0;
}
