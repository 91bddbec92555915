#include "ProgramFonts.h"

namespace desktop {

// A desktop has its fonts installed: the window finds its Japanese gothic
// among them.
void addProgramFonts() {}

} // namespace desktop
