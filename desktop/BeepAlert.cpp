#include "BeepAlert.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <utility>

namespace desktop {

BeepAlert::BeepAlert(std::function<void()> beep) : beep_(std::move(beep))
{
    if (!beep_)
        beep_ = &QApplication::beep;
}

void BeepAlert::sound()
{
    const auto now = AlertSpacing::Clock::now();
    const auto start = std::max(now, spacing_.earliest());
    spacing_.started(start);
    if (start == now) {
        beep_();
        return;
    }
    // Rounded up to whole milliseconds, and a precise timer, which never
    // fires early: the spacing is a lower bound.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(start - now);
    QTimer::singleShot(wait, Qt::PreciseTimer, &receiver_, [this] { beep_(); });
}

} // namespace desktop
