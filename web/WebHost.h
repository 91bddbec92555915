#pragma once

#include "AlertSpacing.h"

#include "GameHost.h"

namespace web {

// The game's host in a page: the browser's one-second interval for the
// clock, and for the alert a short tone through Web Audio, spaced as every
// platform's alerts are (AlertSpacing), so that two alerts of one click are
// heard as two.
class WebHost final : public game::GameHost {
public:
    void beep() override;
    void startClockTimer() override;
    void stopClockTimer() override;

private:
    desktop::AlertSpacing spacing_;
};

} // namespace web
