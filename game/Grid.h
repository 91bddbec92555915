#pragma once

#include <cstdint>

namespace game {

inline constexpr int kGridSize = 6;
inline constexpr int kCellCount = kGridSize * kGridSize;

// A grid cell, row-major from the top left: 6 * row + column, 0..35.
using CellIndex = int;
// A palette swatch: 0..5 are the six colours, 9 the selected-colour swatch.
using PaletteIndex = std::int16_t;
inline constexpr PaletteIndex kPaletteSize = 6;
inline constexpr PaletteIndex kSelectedSwatch = 9;
// The colour numbers of the puzzle book, 1..6; colour n is palette swatch n - 1.
using ColourNumber = std::int16_t;

constexpr bool isCell(CellIndex i) { return i >= 0 && i < kCellCount; }
constexpr bool isSwatch(int k) { return (k >= 0 && k < kPaletteSize) || k == kSelectedSwatch; }

// The twelve cells of the two main diagonals.
constexpr bool isDiagonal(CellIndex i)
{
    const int row = i / kGridSize;
    const int column = i % kGridSize;
    return row == column || row + column == kGridSize - 1;
}

} // namespace game
