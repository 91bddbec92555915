#pragma once

namespace desktop {

// Makes the fonts the program carries known to the toolkit, where the
// platform offers none of its own (a web page reads no system fonts);
// elsewhere the system's fonts serve and this does nothing. Call once, after
// the application object is made and before the first window. Which it is,
// CMake decides per platform.
void addProgramFonts();

} // namespace desktop
