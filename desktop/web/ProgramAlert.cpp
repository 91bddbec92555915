#include "ProgramAlert.h"

#include "BeepAlert.h"

#include <QCoreApplication>

#include <emscripten.h>

namespace {

// A page has no system sound to ask for, and Qt's beep does nothing in a
// browser, so the alert is a short tone of the page's own: about as long as
// a sound theme's bell (130 ms), soft, and faded in and out so it does not
// click. The audio context is made on the first alert, which a click or a
// key gives, as browsers let a page start sound only after the user has
// acted on it. A browser without Web Audio stays silent.
EM_JS(void, novelion_play_alert_tone, (), {
    const Context = globalThis.AudioContext || globalThis.webkitAudioContext;
    if (!Context)
        return;
    if (!Module.novelionAlertAudio)
        Module.novelionAlertAudio = new Context();
    const audio = Module.novelionAlertAudio;
    if (audio.state === 'suspended')
        audio.resume();
    const start = audio.currentTime;
    const tone = audio.createOscillator();
    const level = audio.createGain();
    tone.type = 'sine';
    tone.frequency.value = 880;
    level.gain.setValueAtTime(0, start);
    level.gain.linearRampToValueAtTime(0.2, start + 0.005);
    level.gain.exponentialRampToValueAtTime(0.001, start + 0.13);
    tone.connect(level);
    level.connect(audio.destination);
    tone.start(start);
    tone.stop(start + 0.14);
});

} // namespace

namespace desktop {

void soundProgramAlert()
{
    static BeepAlert* alert = nullptr;
    if (!alert) {
        alert = new BeepAlert([] { novelion_play_alert_tone(); });
        // Gone before the application object, with the timers of any tone
        // still waiting.
        qAddPostRoutine([] {
            delete alert;
            alert = nullptr;
        });
    }
    alert->sound();
}

} // namespace desktop
