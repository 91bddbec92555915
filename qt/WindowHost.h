#pragma once

#include "GameHost.h"

#include <functional>

class QTimer;

namespace gui {

// The game's services on the window side: the clock runs on Timer1, and the
// alert is whatever the window was given (the application's beep, or a
// recorder in tests).
class WindowHost final : public game::GameHost {
public:
    static constexpr int kClockInterval = 1000; // ms

    WindowHost(QTimer& timer, std::function<void()> alert);

    void beep() override;
    // Restarts the interval when the clock already runs, so a freshly set
    // problem gets its full first second.
    void startClockTimer() override;
    void stopClockTimer() override;

private:
    QTimer& timer_;
    std::function<void()> alert_;
};

} // namespace gui
