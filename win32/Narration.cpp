#include "Narration.h"

#include "Utf.h"

#include <unknwn.h>

namespace win32 {
namespace {

// UI Automation's NotificationKind_ActionCompleted and
// NotificationProcessing_ImportantAll: each news is the outcome of the
// player's own action, and none may be dropped for a later one.
constexpr int kActionCompleted = 2;
constexpr int kImportantAll = 0;

template <typename Function>
Function lookUp(HMODULE module, const char* name)
{
    // A function pointer from the loader's generic one.
    return module ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

} // namespace

Narration::Narration()
{
    // Wine's own export, which no Windows has.
    wine_ = GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

void Narration::lookUpNotifications()
{
    looked_ = true;
    // Looked up at run time, and only with the first news: the
    // notifications came with Windows 10 1709, the program starts on a
    // system without them, and UI Automation's library and what it loads
    // would cost every start-up the time of a DLL it may never use.
    automation_ = LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    hostProvider_ = lookUp<HostProvider>(automation_, "UiaHostProviderFromHwnd");
    notify_ = lookUp<Notify>(automation_, "UiaRaiseNotificationEvent");
    if (notify_ && hostProvider_) {
        strings_ = LoadLibraryExW(L"oleaut32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        allocString_ = lookUp<AllocString>(strings_, "SysAllocString");
        freeString_ = lookUp<FreeString>(strings_, "SysFreeString");
    }
}

Narration::~Narration()
{
    if (strings_)
        FreeLibrary(strings_);
    if (automation_)
        FreeLibrary(automation_);
}

void Narration::rename(HWND window, const std::wstring& name) const
{
    if (windowText(window) == name)
        return;
    SetWindowTextW(window, name.c_str());
    // For the box's client object, which the system's proxy names by the
    // window text (Wine's proxy for the window object has no name).
    if (wine_)
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window, OBJID_CLIENT, CHILDID_SELF);
}

void Narration::announce(HWND window, const std::string& news)
{
    if (news.empty())
        return;
    if (!looked_)
        lookUpNotifications();
    if (!notify_ || !hostProvider_ || !allocString_ || !freeString_)
        return;
    void* provider = nullptr;
    if (FAILED(hostProvider_(window, &provider)) || !provider)
        return;
    BSTR text = allocString_(wide(news).c_str());
    BSTR activity = allocString_(L"novelion.news");
    notify_(provider, kActionCompleted, kImportantAll, text, activity);
    freeString_(activity);
    freeString_(text);
    static_cast<IUnknown*>(provider)->Release();
}

} // namespace win32
