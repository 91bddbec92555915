#include "WebHost.h"

#include "BrowserDom.h"

#include <algorithm>
#include <chrono>

namespace web {

void WebHost::beep()
{
    const auto now = desktop::AlertSpacing::Clock::now();
    const auto start = std::max(now, spacing_.earliest());
    spacing_.started(start);
    // Rounded up to whole milliseconds: the spacing is a lower bound. The
    // tone is scheduled on the audio clock, which keeps to it better than a
    // timer of the page would.
    page::tone(static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(start - now).count()));
}

// Started again from now when it runs already, as a timer given its
// interval again is.
void WebHost::startClockTimer() { page::runTimer(true); }

void WebHost::stopClockTimer() { page::runTimer(false); }

} // namespace web
