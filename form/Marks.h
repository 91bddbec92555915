#pragma once

#include "Colour.h"

#include <algorithm>

namespace form {

// The colour-vision aid's mark on a box (F2): the key of the colour the box
// holds, drawn at three fifths of the box's smaller side (8 pixels at the
// least), dark on a light colour and light on a dark one, so that it reads
// on every colour. Every front end draws it by these two rules.

constexpr int markPixels(int width, int height) { return std::max(8, std::min(width, height) * 3 / 5); }

// Whether the mark on `colour` is drawn in dark ink: the colour's perceived
// lightness, 0..255, is at least half.
constexpr bool darkInkOn(game::Colour colour)
{
    return (299 * colour.red() + 587 * colour.green() + 114 * colour.blue()) / 1000 >= 128;
}

} // namespace form
