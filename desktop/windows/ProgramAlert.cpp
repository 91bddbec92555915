#include "ProgramAlert.h"

#include "BeepAlert.h"

#include <QCoreApplication>

namespace desktop {

// The system's default sound, which is the alert every program on Windows
// gives and which the user sets in the system's sound settings.
void soundProgramAlert()
{
    static BeepAlert* alert = nullptr;
    if (!alert) {
        alert = new BeepAlert;
        // Gone before the application object, with the timers of any beep
        // still waiting.
        qAddPostRoutine([] {
            delete alert;
            alert = nullptr;
        });
    }
    alert->sound();
}

} // namespace desktop
