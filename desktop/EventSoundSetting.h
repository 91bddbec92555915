#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

struct xcb_connection_t;

namespace desktop {

// Whether the desktop wants event sounds, as its settings daemon publishes
// it to X clients: the XSETTINGS value Net/EnableEventSounds (GNOME's,
// Xfce's and KDE's settings daemons keep it in step with their own switch).
// GTK reads it the same way. Qt has no public way to this value, so it is
// read from the X server through the connection Qt already holds; libxcb is
// only looked up, never loaded, so under Wayland or without X there is
// nothing to read and event sounds count as wanted.
//
// Any thread: libxcb is thread-safe. Each call asks the X server afresh (two
// round trips), so a change of the switch counts from the next alert on.
class EventSoundSetting final {
public:
    // `connection` may be null: then enabled() is always true.
    explicit EventSoundSetting(xcb_connection_t* connection);

    bool enabled() const;

    // The value of one integer setting in an _XSETTINGS_SETTINGS property,
    // if it is there.
    static std::optional<int> findInteger(const unsigned char* data, std::size_t size, std::string_view name);

private:
    struct Xcb;
    xcb_connection_t* connection_ = nullptr;
    const Xcb* xcb_ = nullptr;
};

} // namespace desktop
