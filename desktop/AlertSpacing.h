#pragma once

#include <chrono>
#include <optional>

namespace desktop {

// When the next alert may start: two alerts never start closer than
// kSpacing, so two alerts of one click (a miss that also completes the
// board) are heard as two. The bell of a sound theme rings for about
// 130 ms, a system beep about as long, and either may start a little later
// than asked while the next one does not. Every alert of every platform
// keeps this one rule.
class AlertSpacing {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kSpacing{250};

    // The earliest start for the next alert; before any, the clock's epoch,
    // which a steady clock has long passed (and which, unlike the clock's
    // minimum, a wait can take without its arithmetic overflowing).
    Clock::time_point earliest() const { return last_ ? *last_ + kSpacing : Clock::time_point{}; }
    // Records that an alert started, or will start, at `when`.
    void started(Clock::time_point when) { last_ = when; }

private:
    std::optional<Clock::time_point> last_;
};

} // namespace desktop
