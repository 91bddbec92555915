#pragma once

#include "AlertSpacing.h"

#include <QObject>

#include <functional>

namespace desktop {

// The system alert as Qt's beep alone (QApplication::beep, on Windows the
// system's default sound, MessageBeep(MB_OK)), spaced as every alert is:
// an alert too soon after the last waits on the GUI thread's event loop for
// its turn, so the click that asked for it is never held up. Each sound()
// gives exactly one beep; beeps still waiting when the alert is destroyed
// are dropped.
class BeepAlert final {
public:
    // `beep` runs on the GUI thread; QApplication::beep unless given.
    explicit BeepAlert(std::function<void()> beep = {});
    BeepAlert(const BeepAlert&) = delete;
    BeepAlert& operator=(const BeepAlert&) = delete;

    // GUI thread only.
    void sound();

private:
    std::function<void()> beep_;
    AlertSpacing spacing_;
    // The waiting beeps' timers belong to it, so they go with the alert.
    QObject receiver_;
};

} // namespace desktop
