#pragma once

#include "AlertSpacing.h"

#include <QObject>

#include <functional>
#include <memory>
#include <string>

namespace desktop {

// The system alert as the desktop sounds it: the sound theme's bell, played
// by libcanberra through the desktop's sound server, with the toolkit's beep
// (QApplication::beep) wherever that cannot be had: no libcanberra, no sound
// server, no such sound in the theme, event sounds switched off, or a sound
// that broke off. Nothing is printed either way.
//
// Each sound() gives one sound, or one fallback beep. Nothing is loaded and
// no thread runs before the first sound(): that one starts a worker thread,
// which loads the library and connects; the GUI thread never waits for it.
// Two alerts start at least AlertSpacing's spacing apart, fallback beeps as
// well as sounds.
class SystemAlert final {
public:
    static constexpr int kSpacingMs = static_cast<int>(AlertSpacing::kSpacing.count());

    struct Options {
        std::string library = "libcanberra.so.0";
        // The sound naming's name for the alert; every theme has it, the
        // freedesktop theme that all others inherit among them.
        std::string eventId = "bell";
        // Runs on the GUI thread; QApplication::beep unless given.
        std::function<void()> fallback;
    };

    SystemAlert();
    explicit SystemAlert(Options options);
    // Waits briefly for the worker to finish; a sound still playing stops.
    ~SystemAlert();
    SystemAlert(const SystemAlert&) = delete;
    SystemAlert& operator=(const SystemAlert&) = delete;

    // GUI thread only.
    void sound();

    // The program's one alert, made on first use and gone with the
    // application object.
    static void soundForProgram();

private:
    struct Shared;
    void start();

    Options options_;
    // Lives on the GUI thread: fallback beeps are queued to it.
    QObject receiver_;
    std::shared_ptr<Shared> shared_;
};

} // namespace desktop
