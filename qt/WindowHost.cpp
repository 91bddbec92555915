/*
 * Passes the game's beep to an optional callback, and its clock calls to a QTimer that must
 * outlive it.
 */
#include "WindowHost.h"

#include <QTimer>

#include <utility>

namespace gui {

WindowHost::WindowHost(QTimer& timer, std::function<void()> alert) : timer_(timer), alert_(std::move(alert)) {}

void WindowHost::beep()
{
    if (alert_)
        alert_();
}

void WindowHost::startClockTimer() { timer_.start(kClockInterval); }

void WindowHost::stopClockTimer() { timer_.stop(); }

} // namespace gui
