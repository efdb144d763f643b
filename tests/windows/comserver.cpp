// Stand-in for the presentation application's automation server, for tests under Wine: a COM
// local server whose class hands out a plain object. The program only asks whether such an object
// can be created; this answers yes. Registration is the test's job (HKCR\<ProgID>\CLSID and
// CLSID\{...}\LocalServer32 pointing here).
//
// Each start is appended to comserver.log beside the executable, so a test can tell that the
// program's probe reached it.
#include <windows.h>

#include <objbase.h>

#include <cstdio>
#include <string>

namespace {

// {6f1d2c3e-8a4b-4e57-9c1d-5b7e0a9f4c21}
constexpr CLSID StandInClsid = {
    0x6f1d2c3e, 0x8a4b, 0x4e57, {0x9c, 0x1d, 0x5b, 0x7e, 0x0a, 0x9f, 0x4c, 0x21}};

LONG liveObjects = 0;
DWORD mainThread = 0;

void objectGone() {
    if (InterlockedDecrement(&liveObjects) == 0)
        PostThreadMessageW(mainThread, WM_QUIT, 0, 0);
}

class Object final : public IUnknown {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out)
            return E_POINTER;
        if (iid != IID_IUnknown) {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        *out = this;
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&refs_); }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = InterlockedDecrement(&refs_);
        if (left == 0) {
            delete this;
            objectGone();
        }
        return left;
    }

private:
    LONG refs_ = 1;
};

class Factory final : public IClassFactory {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out)
            return E_POINTER;
        if (iid != IID_IUnknown && iid != IID_IClassFactory) {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        *out = this;
        return S_OK;
    }
    // Lives as long as the process; COM's references do not own it.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
        if (outer)
            return CLASS_E_NOAGGREGATION;
        InterlockedIncrement(&liveObjects);
        auto* object = new Object;
        const HRESULT hr = object->QueryInterface(iid, out);
        object->Release();
        return hr;
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }
};

void logStart(const wchar_t* commandLine) {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring log(path, length);
    log.resize(log.find_last_of(L'\\') + 1);
    log += L"comserver.log";
    const std::wstring line = L"started: " + std::wstring(commandLine) + L"\n";
    const int size = WideCharToMultiByte(CP_UTF8, 0, line.data(), int(line.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string utf8(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, line.data(), int(line.size()), utf8.data(), size, nullptr,
                        nullptr);
    if (FILE* file = _wfopen(log.c_str(), L"ab")) {
        fwrite(utf8.data(), 1, utf8.size(), file);
        fclose(file);
    }
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int) {
    logStart(commandLine);
    mainThread = GetCurrentThreadId();
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
        return 1;
    static Factory factory;
    DWORD cookie = 0;
    if (FAILED(CoRegisterClassObject(StandInClsid, &factory, CLSCTX_LOCAL_SERVER,
                                     REGCLS_MULTIPLEUSE, &cookie))) {
        CoUninitialize();
        return 1;
    }
    // Ends when the last object is released, or after a minute should no client ever come.
    SetTimer(nullptr, 0, 60000, nullptr);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (message.message == WM_TIMER)
            break;
        DispatchMessageW(&message);
    }
    CoRevokeClassObject(cookie);
    CoUninitialize();
    return 0;
}
