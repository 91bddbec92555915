/*
 * Follows the top-level windows of an X display and notes when they are mapped and first drawn to.
 * The constructor subscribes to the root window; after that, events are handled only while a
 * caller is inside pumpUntil() or pumpFor(), which pass them to handle(). A new window is adopted
 * with a damage watch, a map or a title change may make it the target, and later damage fills in
 * its first frame and the counters. The queries and click() work on that target, so they yield
 * nothing until pumping has found it.
 */
#include "WindowWatcher.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <poll.h>

#include <algorithm>
#include <cstdio>

namespace {

// Windows come and go while we look (a toolkit creates and destroys helper
// windows at start-up), so a request about a window that is already gone is
// expected and harmless.
int ignoreXError(Display*, XErrorEvent*)
{
    return 0;
}

} // namespace

WindowWatcher::WindowWatcher(std::string titlePart)
    : titlePart_(std::move(titlePart))
{
    display_ = XOpenDisplay(nullptr);
    if (!display_) {
        error_ = "cannot open the X display";
        return;
    }
    // The handler holds for the whole process. Xlib's default one would exit on the first
    // BadWindow, for instance when a window is destroyed before adopt() gets to it.
    XSetErrorHandler(ignoreXError);
    int damageErrorBase = 0;
    if (!XDamageQueryExtension(display_, &damageEventBase_, &damageErrorBase)) {
        error_ = "the X server has no DAMAGE extension";
        return;
    }
    int major = 0;
    int minor = 0;
    // The DAMAGE protocol wants the version negotiated before its other requests.
    XDamageQueryVersion(display_, &major, &minor);
    root_ = DefaultRootWindow(display_);
    netWmName_ = XInternAtom(display_, "_NET_WM_NAME", False);
    utf8String_ = XInternAtom(display_, "UTF8_STRING", False);
    XSelectInput(display_, root_, SubstructureNotifyMask);
    // Waits until the server has processed the subscription, so a program started after the
    // constructor returns cannot create a window unnoticed.
    XSync(display_, False);
}

WindowWatcher::~WindowWatcher()
{
    if (display_)
        XCloseDisplay(display_);
}

void WindowWatcher::pumpUntil(Clock::time_point deadline, const std::function<bool()>& done)
{
    if (!display_)
        return;
    while (!done()) {
        // Xlib may already hold events it has read from the socket, and poll() would not wake for
        // those; its queue is therefore emptied before sleeping.
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            handle(event);
        }
        if (done())
            return;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return;
        pollfd connection{ConnectionNumber(display_), POLLIN, 0};
        // The sleep is capped because done() may depend on something that brings no X event, such
        // as a child process ending.
        poll(&connection, 1, static_cast<int>(std::min<std::int64_t>(left.count(), 10)));
    }
}

void WindowWatcher::pumpFor(std::chrono::milliseconds span)
{
    pumpUntil(Clock::now() + span, [] { return false; });
}

std::optional<Clock::time_point> WindowWatcher::mapTime() const
{
    if (!target_)
        return std::nullopt;
    return topLevels_.at(target_).mapped;
}

std::optional<Clock::time_point> WindowWatcher::firstFrameTime() const
{
    if (!target_)
        return std::nullopt;
    return topLevels_.at(target_).firstFrame;
}

void WindowWatcher::resetDamageCount()
{
    damageRectangles_ = 0;
    damagePixels_ = 0;
}

bool WindowWatcher::click(int x, int y)
{
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    // target_ is tested first: it is set only by a handled event, so past this test the display is
    // known to be open.
    if (!target_ || !XTestQueryExtension(display_, &eventBase, &errorBase, &major, &minor))
        return false;
    int rootX = 0;
    int rootY = 0;
    Window child = 0;
    if (!XTranslateCoordinates(display_, target_, root_, x, y, &rootX, &rootY, &child))
        return false;
    // Pointer first, then press and release, so the click lands at the new position. The last
    // argument is a delay in milliseconds; CurrentTime is 0, meaning none.
    XTestFakeMotionEvent(display_, DefaultScreen(display_), rootX, rootY, CurrentTime);
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XSync(display_, False);
    return true;
}

void WindowWatcher::handle(const XEvent& event)
{
    const auto now = Clock::now();
    // The server assigns extension event numbers at run time, so this one cannot be a case label
    // in the switch below.
    if (event.type == damageEventBase_ + XDamageNotify) {
        const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
        const auto found = topLevels_.find(damage.drawable);
        if (found == topLevels_.end() || !found->second.mapped)
            return;
        if (!found->second.firstFrame)
            found->second.firstFrame = now;
        if (trace_)
            std::fprintf(stderr, "  damage on 0x%lx at +%.2f ms after its map: %dx%d at %d,%d\n", damage.drawable,
                         std::chrono::duration<double, std::milli>(now - *found->second.mapped).count(),
                         damage.area.width, damage.area.height, damage.area.x, damage.area.y);
        if (damage.drawable == target_) {
            ++damageRectangles_;
            // Widened before multiplying, as two 16-bit sides can overflow an int. A 100x20
            // rectangle adds 2000.
            damagePixels_ += std::int64_t{damage.area.width} * damage.area.height;
        }
        return;
    }
    switch (event.type) {
    case CreateNotify:
        if (event.xcreatewindow.parent == root_)
            adopt(event.xcreatewindow.window);
        break;
    case MapNotify:
        if (const auto found = topLevels_.find(event.xmap.window); found != topLevels_.end()) {
            // A window mapped again starts over: new map time, and the next damage becomes its
            // first frame.
            found->second.mapped = now;
            found->second.firstFrame.reset();
            // A title set before the map was passed over by checkTitle(), so it is looked at again
            // now; later changes arrive as PropertyNotify.
            checkTitle(event.xmap.window);
        }
        break;
    case PropertyNotify:
        if (event.xproperty.atom == netWmName_ || event.xproperty.atom == XA_WM_NAME)
            checkTitle(event.xproperty.window);
        break;
    case DestroyNotify:
        topLevels_.erase(event.xdestroywindow.window);
        break;
    default:
        break;
    }
}

// Every new top-level window gets its damage watch at once, long before the
// program can draw into it, so no early frame slips past; which of them is
// the program's main window is decided later, by its title.
void WindowWatcher::adopt(Window window)
{
    TopLevel topLevel;
    // Raw rectangles are reported one by one as drawing happens, with no need to subtract the
    // damage after each event.
    topLevel.damage = XDamageCreate(display_, window, XDamageReportRawRectangles);
    XSelectInput(display_, window, PropertyChangeMask);
    topLevels_[window] = topLevel;
}

void WindowWatcher::checkTitle(Window window)
{
    const auto found = topLevels_.find(window);
    // The first match stays the target. Requiring a map first means mapTime() has a value as soon
    // as the window is found.
    if (target_ || found == topLevels_.end() || !found->second.mapped)
        return;
    if (title(window).find(titlePart_) != std::string::npos)
        target_ = window;
}

std::string WindowWatcher::title(Window window)
{
    std::string text;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // The length of 1024 counts 32-bit units, so up to 4096 bytes of the title are read.
    if (XGetWindowProperty(display_, window, netWmName_, 0, 1024, False, utf8String_, &type, &format,
                           &count, &after, &data)
            == Success
        && data) {
        text.assign(reinterpret_cast<const char*>(data), count);
        XFree(data);
    }
    // A window without the UTF-8 property leaves the text empty and falls through to the older
    // WM_NAME, whose bytes are copied without conversion.
    if (!text.empty())
        return text;
    XTextProperty property{};
    if (XGetWMName(display_, window, &property) && property.value) {
        text.assign(reinterpret_cast<const char*>(property.value), property.nitems);
        XFree(property.value);
    }
    return text;
}
