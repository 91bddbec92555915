#pragma once

#include "GridLayout.h"

#include "PuzzleBook.h"

namespace form {

// Picture4's picture, 95 x 134 pixels, drawn from the game's own colours on
// the highlight colour: a small board with its two diagonals painted, the
// palette below it as dots and a band of the six colours in a frame. Each
// front end draws it from these numbers with its own means (a pixmap in the
// Qt window, GDI's rectangles and ellipses on Windows, SVG in the page).
namespace artwork {

inline constexpr int kWidth = 95;
inline constexpr int kHeight = 134;
inline constexpr int kMargin = 3;
inline constexpr int kCell = 14;
inline constexpr int kPitch = kCell + 1;
inline constexpr int kBoardSide = game::kGridSize * kPitch - 1;
inline constexpr int kDotPitch = 15;
inline constexpr int kDotSize = 11;
// The dots' row, the band's top and height, and the first dot's left.
inline constexpr int kDotsTop = kMargin + kBoardSide + 7;
inline constexpr int kBandTop = kDotsTop + kDotSize + 7;
inline constexpr int kBandHeight = kHeight - kMargin - kBandTop;
inline constexpr int kDotsLeft = (kWidth - (game::kPaletteSize - 1) * kDotPitch - kDotSize) / 2;

// Each diagonal carries all six colours once, as a solved board's do.
inline game::Colour boardCell(int row, int column)
{
    if (row == column)
        return game::paletteColour(static_cast<game::PaletteIndex>(row));
    if (row + column == game::kGridSize - 1)
        return game::paletteColour(static_cast<game::PaletteIndex>((row + game::kGridSize / 2) % game::kGridSize));
    return game::kEmptyColour;
}

// The band's stripe k spans [bandStripe(k), bandStripe(k + 1)).
constexpr int bandStripe(int k) { return kMargin + (kWidth - 2 * kMargin) * k / game::kPaletteSize; }

} // namespace artwork
} // namespace form
