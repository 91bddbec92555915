#include "Alert.h"

#include <algorithm>
#include <chrono>

namespace win32 {

void Alert::sound()
{
    const auto now = desktop::AlertSpacing::Clock::now();
    const auto start = std::max(now, spacing_.earliest());
    spacing_.started(start);
    if (start == now || !window_) {
        MessageBeep(MB_OK);
        return;
    }
    // Rounded up to whole milliseconds and one more: a window timer may
    // come a little early, and the spacing is a lower bound.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(start - now).count() + 1;
    const UINT_PTR id = kFirstTimer + next_;
    next_ = (next_ + 1) % kTimers;
    SetTimer(window_, id, static_cast<UINT>(wait), nullptr);
}

bool Alert::timer(UINT_PTR id)
{
    if (id < kFirstTimer || id >= kFirstTimer + kTimers)
        return false;
    KillTimer(window_, id);
    MessageBeep(MB_OK);
    return true;
}

} // namespace win32
