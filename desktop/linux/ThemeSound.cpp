/*
 * Plays one named event sound through libcanberra, which is found with dlopen at run time, so a
 * system without it only makes open() return false. open() loads the entry points, asks the
 * PulseAudio server for an answer and only then makes a context; play() needs that context, and
 * close() destroys it so that a later open() can connect afresh. The finish callback hands
 * libcanberra's code to the owner, and brokeOff() and lostServer() sort such codes.
 */
#include "ThemeSound.h"

#include "DynamicSymbol.h"

#include <canberra.h>
#include <pulse/context.h>
#include <pulse/mainloop.h>

#include <dlfcn.h>

#include <chrono>
#include <utility>

namespace desktop {
namespace {

// How long a sound server may take to accept a connection before it counts
// as absent.
constexpr std::chrono::milliseconds kConnectLimit{2000};

} // namespace

// libcanberra's entry points, with the types its header declares.
struct ThemeSound::Api {
    // decltype does not evaluate its operand, so the pointers follow the header's signatures
    // without linking against the library.
    decltype(&ca_context_create) contextCreate;
    decltype(&ca_context_set_driver) setDriver;
    decltype(&ca_context_change_props) changeProps;
    decltype(&ca_context_open) contextOpen;
    decltype(&ca_context_destroy) contextDestroy;
    decltype(&ca_context_play_full) playFull;
    decltype(&ca_proplist_create) proplistCreate;
    decltype(&ca_proplist_sets) proplistSets;
    decltype(&ca_proplist_destroy) proplistDestroy;

    // Stops at the first name that is not found and may leave the table half filled; load() then
    // discards it.
    bool resolveAll(void* library)
    {
        return resolve(library, "ca_context_create", contextCreate)
            && resolve(library, "ca_context_set_driver", setDriver)
            && resolve(library, "ca_context_change_props", changeProps)
            && resolve(library, "ca_context_open", contextOpen)
            && resolve(library, "ca_context_destroy", contextDestroy)
            && resolve(library, "ca_context_play_full", playFull)
            && resolve(library, "ca_proplist_create", proplistCreate)
            && resolve(library, "ca_proplist_sets", proplistSets)
            && resolve(library, "ca_proplist_destroy", proplistDestroy);
    }
};

ThemeSound::ThemeSound(Names names, Finished finished, void* userData)
    : names_(std::move(names)), finished_(finished), userData_(userData)
{
}

ThemeSound::~ThemeSound()
{
    // A sound still playing holds `this` for its callback, so the context has to end while the
    // members are still there.
    close();
    // The library stays loaded: its threads may not all have ended yet.
}

bool ThemeSound::load()
{
    if (api_)
        return true;
    if (libraryMissing_)
        return false;
    library_ = dlopen(names_.library.c_str(), RTLD_LAZY | RTLD_LOCAL);
    auto api = std::make_unique<Api>();
    // A library that lacks even one entry point counts as missing too. api_ is set only with a
    // full table, so the other methods need not check single pointers.
    if (!library_ || !api->resolveAll(library_)) {
        libraryMissing_ = true;
        return false;
    }
    api_ = std::move(api);
    return true;
}

// libcanberra's PulseAudio driver lets the client library start a daemon
// when none runs (and waits for it). Asking first, with autospawn off,
// keeps that from happening: without an answer no context is opened.
bool ThemeSound::serverAnswers() const
{
    void* pulse = dlopen("libpulse.so.0", RTLD_LAZY | RTLD_LOCAL);
    decltype(&pa_mainloop_new) mainloopNew;
    decltype(&pa_mainloop_get_api) mainloopApi;
    decltype(&pa_mainloop_prepare) prepare;
    decltype(&pa_mainloop_poll) poll;
    decltype(&pa_mainloop_dispatch) dispatch;
    decltype(&pa_mainloop_free) mainloopFree;
    decltype(&pa_context_new) contextNew;
    decltype(&pa_context_connect) connect;
    decltype(&pa_context_get_state) state;
    decltype(&pa_context_disconnect) disconnect;
    decltype(&pa_context_unref) unref;
    if (!pulse || !resolve(pulse, "pa_mainloop_new", mainloopNew) || !resolve(pulse, "pa_mainloop_get_api", mainloopApi)
        || !resolve(pulse, "pa_mainloop_prepare", prepare) || !resolve(pulse, "pa_mainloop_poll", poll)
        || !resolve(pulse, "pa_mainloop_dispatch", dispatch) || !resolve(pulse, "pa_mainloop_free", mainloopFree)
        || !resolve(pulse, "pa_context_new", contextNew) || !resolve(pulse, "pa_context_connect", connect)
        || !resolve(pulse, "pa_context_get_state", state) || !resolve(pulse, "pa_context_disconnect", disconnect)
        || !resolve(pulse, "pa_context_unref", unref))
        return false;

    pa_mainloop* loop = mainloopNew();
    if (!loop)
        return false;
    pa_context* context = contextNew(mainloopApi(loop), names_.applicationName.c_str());
    bool ready = false;
    if (context && connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
        using Clock = std::chrono::steady_clock;
        // One deadline covers the whole attempt, however many events wake the loop.
        const Clock::time_point deadline = Clock::now() + kConnectLimit;
        for (;;) {
            const pa_context_state_t now = state(context);
            if (now == PA_CONTEXT_READY) {
                ready = true;
                break;
            }
            // The wait shrinks with each round: after 500 ms, 1,500,000 microseconds are left. The
            // state is read before this check, so a connection that became ready just at the limit
            // still counts.
            const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
            if (!PA_CONTEXT_IS_GOOD(now) || left.count() <= 0)
                break;
            // prepare() takes microseconds and reads -1 as no limit; the check above lets only
            // positive values through. Without dispatch() the state would never advance.
            if (prepare(loop, static_cast<int>(left.count())) < 0 || poll(loop) < 0 || dispatch(loop) < 0)
                break;
        }
    }
    // A context exists even when connect() failed, and it uses the loop's API, so it is released
    // before the loop.
    if (context) {
        disconnect(context);
        unref(context);
    }
    mainloopFree(loop);
    return ready;
}

bool ThemeSound::open()
{
    // An open context is not tested again. After a lost connection, close() must come first, or
    // this returns true for the dead one.
    if (context_)
        return true;
    // The library comes first, so that without it no time is spent on the server.
    if (!load() || !serverAnswers())
        return false;
    ca_context* context = nullptr;
    if (api_->contextCreate(&context) != CA_SUCCESS)
        return false;
    // The driver has to be chosen before the context is opened. context_ is set only when all
    // three steps succeed; otherwise the half-made context is destroyed below.
    if (api_->setDriver(context, "pulse") == CA_SUCCESS
        && api_->changeProps(context, CA_PROP_APPLICATION_NAME, names_.applicationName.c_str(), CA_PROP_APPLICATION_ID,
                             names_.applicationId.c_str(), CA_PROP_APPLICATION_ICON_NAME, names_.applicationId.c_str(),
                             nullptr) == CA_SUCCESS
        && api_->contextOpen(context) == CA_SUCCESS) {
        context_ = context;
        return true;
    }
    api_->contextDestroy(context);
    return false;
}

void ThemeSound::close()
{
    if (context_)
        api_->contextDestroy(context_);
    context_ = nullptr;
}

int ThemeSound::play(std::uint32_t id, bool enabled)
{
    // lostServer() counts this code as a lost connection, so playing before open() looks the same
    // to the caller as a server that went away.
    if (!context_)
        return CA_ERROR_STATE;
    ca_proplist* properties = nullptr;
    if (api_->proplistCreate(&properties) != CA_SUCCESS)
        return CA_ERROR_OOM;
    api_->proplistSets(properties, CA_PROP_EVENT_ID, names_.eventId.c_str());
    // Kept in the server once loaded, so a later alert starts at once.
    api_->proplistSets(properties, CA_PROP_CANBERRA_CACHE_CONTROL, "permanent");
    // The switch is left to libcanberra, so a sound that is switched off comes back as an error
    // code from playFull().
    api_->proplistSets(properties, CA_PROP_CANBERRA_ENABLE, enabled ? "1" : "0");
    // The lambda captures nothing, as a C callback requires; the object travels as the last
    // argument and returns as `self`.
    const int result = api_->playFull(
        context_, id, properties,
        [](ca_context*, std::uint32_t, int error, void* self) {
            auto* sound = static_cast<ThemeSound*>(self);
            sound->finished_(sound->userData_, error);
        },
        this);
    api_->proplistDestroy(properties);
    return result;
}

bool ThemeSound::brokeOff(int error)
{
    // The two excluded codes are those of a sound ended by cancelling it or by close(). CA_SUCCESS
    // gives false, CA_ERROR_IO true.
    return error != CA_SUCCESS && error != CA_ERROR_CANCELED && error != CA_ERROR_DESTROYED;
}

bool ThemeSound::lostServer(int error)
{
    // A code about the sound alone, such as CA_ERROR_NOTFOUND, gives false, and the context can go
    // on being used. CA_ERROR_DESTROYED is true here but false in brokeOff().
    return error == CA_ERROR_DISCONNECTED || error == CA_ERROR_IO || error == CA_ERROR_STATE
        || error == CA_ERROR_NOTAVAILABLE || error == CA_ERROR_DESTROYED || error == CA_ERROR_FORKED;
}

} // namespace desktop
