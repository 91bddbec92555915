#pragma once

#include "AlertSpacing.h"

#include <windows.h>

namespace win32 {

// The system alert: the system's default sound (MessageBeep(MB_OK)), which
// the user chooses in the system's sound settings, spaced as every alert of
// the game is. An alert too soon after the last waits on a timer of the
// window for its turn, so the click that asked for it is never held up.
class Alert {
public:
    // The timers' ids are this and the few after it.
    static constexpr UINT_PTR kFirstTimer = 0x100;
    static constexpr UINT_PTR kTimers = 64;

    void attach(HWND window) { window_ = window; }
    void sound();
    // A WM_TIMER of the window: whether it was a waiting alert's, which it
    // then sounds.
    bool timer(UINT_PTR id);

private:
    HWND window_ = nullptr;
    desktop::AlertSpacing spacing_;
    UINT_PTR next_ = 0;
};

} // namespace win32
