#pragma once

namespace desktop {

// What the platform needs done before the first window, where it offers
// less than a desktop does: a web page reads no system fonts, so the
// program brings its own, and a page's screen reader is only ever told of
// controls whose names are given while accessibility is said to be active,
// and of a text box's name only as the program passes it on.
// On the desktops there is nothing to do. Call once, after the application
// object is made. Which it is, CMake decides per platform.
void setUpPlatform();

} // namespace desktop
