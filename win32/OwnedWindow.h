#pragma once

#include <windows.h>

namespace win32 {

// The window procedure of a class whose every window belongs to one object,
// given as CreateWindowExW's last argument: from WM_NCCREATE on, the object
// is kept in the window's user data, learns its window (window_) and takes
// each message (handle). The few messages before it go to the default
// procedure. An owner befriends this template to keep both private.
template <class Owner>
LRESULT CALLBACK ownedWindowProcedure(HWND window, UINT message, WPARAM w, LPARAM l)
{
    if (message == WM_NCCREATE) {
        auto* owner = static_cast<Owner*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
        owner->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
    }
    auto* owner = reinterpret_cast<Owner*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return owner ? owner->handle(message, w, l) : DefWindowProcW(window, message, w, l);
}

} // namespace win32
