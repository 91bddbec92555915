#include "SystemAlert.h"

#include "EventSoundSetting.h"
#include "ThemeSound.h"

#include <QApplication>
#include <QGuiApplication>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace desktop {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kSpacing{SystemAlert::kSpacingMs};
// After a failed connection, alerts fall back at once for this long before
// the next attempt.
constexpr std::chrono::seconds kRetryAfter{5};
// How long the destructor waits for the worker before leaving it behind.
constexpr std::chrono::seconds kStopLimit{1};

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

    void run(ThemeSound::Names names, xcb_connection_t* x11);
};

void SystemAlert::Shared::run(ThemeSound::Names names, xcb_connection_t* x11)
{
    ThemeSound sound(std::move(names), &Shared::finished, this);
    const EventSoundSetting setting(x11);
    std::uint32_t id = 0;
    Clock::time_point lastStart;
    std::optional<Clock::time_point> lastFailure;

    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || pending > 0; });
        // Two sounds never start closer than kSpacing.
        wake.wait_until(lock, lastStart + kSpacing, [this] { return stopping; });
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
        } else if (!stopped()) { // opening may outlast the program's wish to stop, and its X connection
            const int error = sound.play(++id, setting.enabled());
            // Counted from when the server has taken the sound, which may
            // be a while after the call began.
            lastStart = Clock::now();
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
    xcb_connection_t* x11 = nullptr;
    if (auto* native = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        x11 = native->connection();
    std::thread([shared = shared_, names = std::move(names), x11]() mutable { shared->run(std::move(names), x11); })
        .detach();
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
