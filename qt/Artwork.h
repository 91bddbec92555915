#pragma once

#include "ArtworkLayout.h"

#include <QPixmap>

namespace gui {

inline constexpr int kArtworkWidth = form::artwork::kWidth;
inline constexpr int kArtworkHeight = form::artwork::kHeight;

// Picture4's picture, 95 x 134 pixels at 24 bits, drawn from the game's own
// colours: a small board with its two diagonals painted, the palette below it
// and a band of the six colours. It is drawn at `devicePixelRatio` device
// pixels to the pixel, so a high-DPI screen shows it sharp instead of
// enlarging the small picture.
QPixmap artwork(qreal devicePixelRatio = 1);

} // namespace gui
