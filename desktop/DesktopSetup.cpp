#include "PlatformSetup.h"

namespace desktop {

// A desktop has its fonts installed, where the window finds its Japanese
// gothic, and its accessibility bridge says when a screen reader listens.
void setUpPlatform() {}

} // namespace desktop
