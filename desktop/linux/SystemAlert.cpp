#include "SystemAlert.h"

#include "DynamicSymbol.h"
#include "EventSoundSetting.h"
#include "ThemeSound.h"

#include <QApplication>
#include <QGuiApplication>

#include <dlfcn.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

namespace desktop {
namespace {

using Clock = AlertSpacing::Clock;

// After a failed connection, alerts fall back at once for this long before
// the next attempt.
constexpr std::chrono::seconds kRetryAfter{5};
// How long the destructor waits for the worker before leaving it behind.
constexpr std::chrono::seconds kStopLimit{1};

// The X display the toolkit is connected to, named as it was opened (by
// Qt's -display option or $DISPLAY; empty: $DISPLAY), or none where the
// program is not on X. GUI thread.
std::optional<std::string> toolkitDisplay()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11)
        return std::nullopt;
    std::string name;
    // Xlib keeps the name; Qt's X11 plugin has loaded it.
    if (void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD)) {
        char* (*displayString)(Display*) = nullptr;
        if (x11->display() && resolve(xlib, "XDisplayString", displayString))
            if (const char* opened = displayString(x11->display()))
                name = opened;
        dlclose(xlib);
    }
    return name;
}

} // namespace

// What the GUI thread and the worker share; the worker holds it too, so a
// worker left behind at exit never sees it freed.
struct SystemAlert::Shared {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable exited;
    int pending = 0;
    bool stopping = false;
    bool done = false;
    QObject* receiver = nullptr;
    std::function<void()> fallback;

    // Any thread. Once stopping is set, nothing reaches the receiver.
    void postFallback()
    {
        const std::lock_guard lock(mutex);
        if (!stopping)
            QMetaObject::invokeMethod(receiver, fallback, Qt::QueuedConnection);
    }

    bool stopped()
    {
        const std::lock_guard lock(mutex);
        return stopping;
    }

    static void finished(void* self, int error)
    {
        if (ThemeSound::brokeOff(error))
            static_cast<Shared*>(self)->postFallback();
    }

    void run(ThemeSound::Names names, std::optional<std::string> display);
};

// Nothing here may reach what the toolkit owns, but through postFallback:
// this thread may be left behind at exit, waiting for the X server or the
// sound server, while the toolkit frees its objects.
void SystemAlert::Shared::run(ThemeSound::Names names, std::optional<std::string> display)
{
    ThemeSound sound(std::move(names), &Shared::finished, this);
    // Its own X connection, opened and closed on this thread.
    EventSoundSetting setting(std::move(display));
    std::uint32_t id = 0;
    AlertSpacing spacing;
    std::optional<Clock::time_point> lastFailure;

    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || pending > 0; });
        // Two alerts, sounds or beeps, are spaced.
        wake.wait_until(lock, spacing.earliest(), [this] { return stopping; });
        if (stopping)
            break;
        --pending;
        lock.unlock();

        bool ready = sound.isOpen();
        if (!ready && !sound.libraryMissing() && (!lastFailure || Clock::now() - *lastFailure >= kRetryAfter)) {
            ready = sound.open();
            lastFailure = ready ? std::nullopt : std::optional(Clock::now());
        }
        if (!ready) {
            postFallback();
            spacing.started(Clock::now());
        } else if (!stopped()) { // opening may outlast the program's wish to stop
            const int error = sound.play(++id, setting.enabled());
            // Counted from when the server has taken the sound, which may
            // be a while after the call began.
            spacing.started(Clock::now());
            if (error != 0) {
                if (ThemeSound::lostServer(error))
                    sound.close();
                postFallback();
            }
        }
        lock.lock();
    }
    lock.unlock();
    sound.close();
    lock.lock();
    done = true;
    exited.notify_all();
}

SystemAlert::SystemAlert() : SystemAlert(Options{}) {}

SystemAlert::SystemAlert(Options options) : options_(std::move(options))
{
    if (!options_.fallback)
        options_.fallback = &QApplication::beep;
}

SystemAlert::~SystemAlert()
{
    if (!shared_)
        return;
    std::unique_lock lock(shared_->mutex);
    shared_->stopping = true;
    shared_->wake.notify_all();
    shared_->exited.wait_for(lock, kStopLimit, [this] { return shared_->done; });
}

void SystemAlert::start()
{
    shared_ = std::make_shared<Shared>();
    shared_->receiver = &receiver_;
    shared_->fallback = options_.fallback;
    // Read here, on the GUI thread; the worker only uses them.
    ThemeSound::Names names{options_.library, options_.eventId, QGuiApplication::applicationDisplayName().toStdString(),
                            QGuiApplication::desktopFileName().toStdString()};
    std::thread([shared = shared_, names = std::move(names), display = toolkitDisplay()]() mutable {
        shared->run(std::move(names), std::move(display));
    }).detach();
}

void SystemAlert::sound()
{
    if (!shared_)
        start();
    const std::lock_guard lock(shared_->mutex);
    ++shared_->pending;
    shared_->wake.notify_one();
}

void SystemAlert::soundForProgram()
{
    static SystemAlert* alert = nullptr;
    if (!alert) {
        alert = new SystemAlert;
        // Gone before the application object, while fallbacks can still be
        // posted to it.
        qAddPostRoutine([] {
            delete alert;
            alert = nullptr;
        });
    }
    alert->sound();
}

} // namespace desktop
