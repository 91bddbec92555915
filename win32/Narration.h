#pragma once

#include <windows.h>
#include <wtypes.h>

#include <string>

namespace win32 {

// What a screen reader is told besides what the system's accessibility
// proxies read from the windows themselves: a renamed box where the system
// does not tell it, and the form's news as a UI Automation notification.
class Narration {
public:
    Narration();
    Narration(const Narration&) = delete;
    Narration& operator=(const Narration&) = delete;
    ~Narration();

    // Gives `window` the spoken name `name` as its window text. Windows
    // raises EVENT_OBJECT_NAMECHANGE for it by itself; Wine does not, and
    // there it is raised here, so that a screen reader hears it once either
    // way.
    void rename(HWND window, const std::wstring& name) const;

    // The news of one key or click, once, spoken from `window`; nothing where
    // the system has no UI Automation notifications (before Windows 10 1709,
    // and Wine 8).
    void announce(HWND window, const std::string& news);

private:
    using HostProvider = HRESULT(WINAPI*)(HWND, void**);
    using Notify = HRESULT(WINAPI*)(void*, int, int, BSTR, BSTR);
    using AllocString = BSTR(WINAPI*)(const OLECHAR*);
    using FreeString = void(WINAPI*)(BSTR);

    void lookUpNotifications();

    bool wine_ = false;
    bool looked_ = false;
    HMODULE automation_ = nullptr;
    HMODULE strings_ = nullptr;
    HostProvider hostProvider_ = nullptr;
    Notify notify_ = nullptr;
    AllocString allocString_ = nullptr;
    FreeString freeString_ = nullptr;
};

} // namespace win32
