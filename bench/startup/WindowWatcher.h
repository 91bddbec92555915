#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

using Clock = std::chrono::steady_clock;

// Watches an X server from outside the program under test: which top-level
// windows appear and get mapped, and when each is first drawn to after its
// map, as the server's DAMAGE extension reports it. A toolkit draws nothing
// into a window before it is mapped and exposed, so the first damage after
// the map is the first frame that reached the screen.
class WindowWatcher {
public:
    // Connects to $DISPLAY and starts listening on the root window, so call
    // it before the program starts: a window created earlier is not seen.
    explicit WindowWatcher(std::string titlePart);
    ~WindowWatcher();
    WindowWatcher(const WindowWatcher&) = delete;
    WindowWatcher& operator=(const WindowWatcher&) = delete;

    // Empty when the connection or a needed extension is missing.
    const std::string& error() const { return error_; }

    // Handles X events until `done()` holds or `deadline` passes; `done` is
    // asked after each batch of events and at least every 10 ms.
    void pumpUntil(Clock::time_point deadline, const std::function<bool()>& done);
    void pumpFor(std::chrono::milliseconds span);

    // The mapped top-level window whose title holds the title part, once seen.
    bool foundWindow() const { return target_ != 0; }
    std::optional<Clock::time_point> mapTime() const;
    std::optional<Clock::time_point> firstFrameTime() const;

    // Damage reported on the found window since the last reset: how many
    // rectangles, and their area in pixels (overlaps counted twice).
    void resetDamageCount();
    std::int64_t damageRectangles() const { return damageRectangles_; }
    std::int64_t damagePixels() const { return damagePixels_; }

    // When on, every damage rectangle on a mapped top-level window is
    // written to standard error with its time after that window's map.
    void setTrace(bool on) { trace_ = on; }

    // Moves the pointer to (x, y) of the found window's client area and
    // clicks the left button there, through the XTEST extension.
    bool click(int x, int y);

private:
    struct TopLevel {
        Damage damage = 0;
        std::optional<Clock::time_point> mapped;
        std::optional<Clock::time_point> firstFrame;
    };

    void handle(const XEvent& event);
    void adopt(Window window);
    void checkTitle(Window window);
    std::string title(Window window);

    std::string titlePart_;
    std::string error_;
    Display* display_ = nullptr;
    Window root_ = 0;
    int damageEventBase_ = 0;
    Atom netWmName_ = 0;
    Atom utf8String_ = 0;
    std::map<Window, TopLevel> topLevels_;
    Window target_ = 0;
    std::int64_t damageRectangles_ = 0;
    std::int64_t damagePixels_ = 0;
    bool trace_ = false;
};
