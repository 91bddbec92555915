#pragma once

namespace desktop {

// The program's one system alert, as the platform sounds it: made on first
// use and gone with the application object. GUI thread only. Which alert
// that is, CMake decides (desktop/linux; the Windows program has its own,
// win32/Alert).
void soundProgramAlert();

} // namespace desktop
