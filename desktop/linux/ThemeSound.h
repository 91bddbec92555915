#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct ca_context;

namespace desktop {

// One event sound of the desktop's sound theme, played by name through the
// desktop's sound server with libcanberra, as the GNOME and KDE notification
// layers do. The library is loaded on the first open(), never at start-up,
// and only its PulseAudio driver is used (PipeWire serves that protocol too),
// so nothing goes to a sound card behind the server's back.
//
// Belongs to one thread: open(), play() and close() may block for as long
// as the sound server takes to answer. The finish callback runs on
// libcanberra's own thread.
class ThemeSound final {
public:
    struct Names {
        std::string library = "libcanberra.so.0";
        std::string eventId;        // the sound theme's name of the sound
        std::string applicationName;
        std::string applicationId;  // also the icon's name
    };
    // `error` is 0 once the sound has played to its end, or a libcanberra
    // error code (negative) if it stopped or never started.
    using Finished = void (*)(void* userData, int error);

    // `finished` hears of every sound that play() started.
    ThemeSound(Names names, Finished finished, void* userData);
    ~ThemeSound();
    ThemeSound(const ThemeSound&) = delete;
    ThemeSound& operator=(const ThemeSound&) = delete;

    // Loads the library (once) and connects to the sound server. False when
    // the library is missing or no server answers; a server that is not
    // running is never started for us.
    bool open();
    bool isOpen() const { return context_ != nullptr; }
    // True once loading the library failed: no later open() can succeed.
    bool libraryMissing() const { return libraryMissing_; }
    void close();

    // Starts the sound, once per call, and returns at once: 0, or a
    // libcanberra error code when it cannot start (no such sound in the
    // theme, event sounds switched off, the server gone).
    int play(std::uint32_t id, bool enabled);

    // Whether a finish callback's code means the sound stopped on its own
    // before its end, rather than playing through or being ended by us.
    static bool brokeOff(int error);
    // Whether libcanberra's code means the connection is no longer usable.
    static bool lostServer(int error);

private:
    struct Api;
    bool load();
    bool serverAnswers() const;

    Names names_;
    Finished finished_;
    void* userData_;
    std::unique_ptr<Api> api_;
    void* library_ = nullptr;
    bool libraryMissing_ = false;
    ::ca_context* context_ = nullptr;
};

} // namespace desktop
