#include "ProgramAlert.h"

#include "SystemAlert.h"

namespace desktop {

// The sound theme's bell through the desktop's sound server.
void soundProgramAlert() { SystemAlert::soundForProgram(); }

} // namespace desktop
