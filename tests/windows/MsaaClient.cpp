// novelion-msaa-client: what a Windows screen reader reads of the game
// through Microsoft Active Accessibility, from another process, as the
// system's proxies give it. Run beside the game (under Wine, by
// tests/windows/msaa-in-wine.sh):
//
//   novelion-msaa-client SECONDS
//
// waits for the game's window, prints every child window's accessible name,
// role and value ("window CLASS ROLE NAME = VALUE"), then for SECONDS follows
// the focus and name-change events the game raises ("focus NAME",
// "name NAME"), as a screen reader hooked out of context does, and says
// whether the system has UI Automation's notifications
// ("uia-notifications yes|no"). Every line is UTF-8.

#include <windows.h>

#include <oleacc.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// IAccessible's interface id. MinGW-w64's liboleacc gives IID_IAccessible
// another value, which every proxy refuses (E_NOINTERFACE).
const IID kAccessible = {0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

void print(const std::wstring& line)
{
    const int length = WideCharToMultiByte(CP_UTF8, 0, line.c_str(), static_cast<int>(line.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string out(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, line.c_str(), static_cast<int>(line.size()), out.data(), length, nullptr,
                        nullptr);
    out += '\n';
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
}

std::wstring text(BSTR value)
{
    std::wstring out = value ? std::wstring(value, SysStringLen(value)) : std::wstring();
    SysFreeString(value);
    return out;
}

std::wstring roleName(IAccessible* object, VARIANT child)
{
    VARIANT role;
    VariantInit(&role);
    if (FAILED(object->get_accRole(child, &role)) || role.vt != VT_I4)
        return L"?";
    wchar_t name[128] = L"";
    GetRoleTextW(static_cast<DWORD>(role.lVal), name, 128);
    std::wstring out = name;
    for (wchar_t& c : out)
        if (c == L' ')
            c = L'_';
    return out;
}

BOOL CALLBACK describe(HWND window, LPARAM)
{
    IAccessible* object = nullptr;
    wchar_t type[64] = L"";
    GetClassNameW(window, type, 64);
    const HRESULT got = AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), kAccessible,
                                                   reinterpret_cast<void**>(&object));
    if (FAILED(got) || !object) {
        print(L"window " + std::wstring(type) + L" unreadable");
        return TRUE;
    }
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    BSTR value = nullptr;
    object->get_accName(self, &name);
    object->get_accValue(self, &value);
    print(L"window " + std::wstring(type) + L" " + roleName(object, self) + L" " + text(name) + L" = " + text(value));
    object->Release();
    return TRUE;
}

void CALLBACK event(HWINEVENTHOOK, DWORD kind, HWND window, LONG object, LONG child, DWORD, DWORD)
{
    IAccessible* accessible = nullptr;
    VARIANT which;
    VariantInit(&which);
    if (FAILED(AccessibleObjectFromEvent(window, static_cast<DWORD>(object), static_cast<DWORD>(child),
                                         &accessible, &which)) ||
        !accessible)
        return;
    BSTR name = nullptr;
    accessible->get_accName(which, &name);
    accessible->Release();
    print((kind == EVENT_OBJECT_FOCUS ? L"focus " : L"name ") + text(name));
}

} // namespace

int main(int argc, char** argv)
{
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 30;
    // The lines as they are, not with carriage returns added.
    _setmode(_fileno(stdout), _O_BINARY);
    CoInitialize(nullptr);
    HWND game = nullptr;
    for (int tries = 0; !game && tries < 600; ++tries) {
        game = FindWindowW(L"NovelionForm1", nullptr);
        if (!game)
            Sleep(100);
    }
    if (!game) {
        print(L"no game window");
        return 1;
    }
    DWORD process = 0;
    GetWindowThreadProcessId(game, &process);
    EnumChildWindows(game, describe, 0);
    HMODULE automation = LoadLibraryW(L"uiautomationcore.dll");
    print(std::wstring(L"uia-notifications ") +
          (automation && GetProcAddress(automation, "UiaRaiseNotificationEvent") ? L"yes" : L"no"));
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_NAMECHANGE, nullptr, event, process, 0,
                                         WINEVENT_OUTOFCONTEXT);
    print(L"listening");
    const DWORD end = GetTickCount() + static_cast<DWORD>(seconds) * 1000;
    MSG message;
    while (GetTickCount() < end) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    UnhookWinEvent(hook);
    CoUninitialize();
    return 0;
}
