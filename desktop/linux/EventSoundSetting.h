#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

struct xcb_connection_t;

namespace desktop {

// Whether the desktop wants event sounds, as its settings daemon publishes
// it to X clients: the XSETTINGS value Net/EnableEventSounds (GNOME's,
// Xfce's and KDE's settings daemons keep it in step with their own switch).
// GTK reads it the same way. Qt has no public way to this value, so it is
// read from the X server, through an X connection of this object's own,
// opened on the first reading and closed with the object: never the
// toolkit's, which the toolkit frees at exit, perhaps while a reading still
// waits for a stalled X server. libxcb is only looked up in the process,
// where the toolkit's X11 plugin loaded it, never loaded; under Wayland or
// without X there is nothing to read and event sounds count as wanted.
//
// Belongs to one thread. Each call asks the X server afresh (up to four
// round trips), so a change of the switch counts from the next alert on.
class EventSoundSetting final {
public:
    // `display` names the X display to ask, as the toolkit opened it (empty:
    // $DISPLAY); without one, enabled() is always true.
    explicit EventSoundSetting(std::optional<std::string> display);
    ~EventSoundSetting();
    EventSoundSetting(const EventSoundSetting&) = delete;
    EventSoundSetting& operator=(const EventSoundSetting&) = delete;

    bool enabled();

    // The value of one integer setting in an _XSETTINGS_SETTINGS property,
    // if it is there.
    static std::optional<int> findInteger(const unsigned char* data, std::size_t size, std::string_view name);

private:
    struct Xcb;
    // The connection, opened now if it is not; null if it cannot be.
    xcb_connection_t* connection();
    void disconnect();

    std::optional<std::string> display_;
    const Xcb* xcb_ = nullptr;
    xcb_connection_t* connection_ = nullptr;
};

} // namespace desktop
