#pragma once

#include "Colour.h"
#include "Grid.h"

#include <array>
#include <cstdint>

namespace game {

// One stored problem. The solution holds colour numbers 1..6 in cell order;
// the givens hold 0 where a cell starts empty and the solution's colour number
// where it is shown from the start.
struct Puzzle {
    std::array<std::int16_t, kCellCount> solution;
    std::array<std::int16_t, kCellCount> givens;

    friend bool operator==(const Puzzle&, const Puzzle&) = default;
};

inline constexpr int kProblemCount = 10;

// Problem k, 1 <= k <= kProblemCount; callers check the number first.
const Puzzle& puzzle(int k);

// Swatch 0..5 of the palette.
Colour paletteColour(PaletteIndex index);

// Colour number 1..6 of the puzzle book.
inline Colour colourOfNumber(ColourNumber n) { return paletteColour(static_cast<PaletteIndex>(n - 1)); }

} // namespace game
