#pragma once

#include "FormLayout.h"
#include "GridLayout.h"
#include "Twips.h"

#include <algorithm>
#include <array>

namespace form {

// The form on a phone's screen. Where the viewport is too narrow to show
// the form whole at a size a finger can use, the form is cut into three
// bands, stacked one above the other: the left column (the board, the
// palette and the selected colour), the right column (the problem's
// controls, the message and the picture), and the texts along its foot.
// Each band is drawn as wide as the screen allows, the first one no taller
// than the screen too, so that the board and the palette are in view
// together. A box keeps its place within its band, so the phone's form is
// the same boxes in the same order, with the same names and keys, placed
// by this one rule from the layout tables.
//
// Everywhere else (landscape, and every viewport where the whole form
// fits at a usable size) the form stays as it is laid out, zoomed down
// only as far as the viewport asks.

// The bands, in the form's own place: they cut its client area in three,
// between the columns and above the texts at its foot.
inline constexpr std::array<TwipsRect, 3> kPhoneBands = {{
    {0, 0, 5175, 6600},
    {5175, 0, 4320, 6600},
    {0, 6600, 9495, 3225},
}};

// The least side of a box a finger can be sure of, in CSS pixels: the
// target size of WCAG 2.2 (2.5.8, AA).
inline constexpr double kLeastTarget = 24;

// The smallest side of any control the player taps: a palette colour, ▲
// and ▼, the misses box.
constexpr Twips smallestControl()
{
    Twips least = std::min(cellPlace(0).width, cellPlace(0).height);
    const auto take = [&least](TwipsRect r) { least = std::min({least, r.width, r.height}); };
    for (const SwatchRow& row : kSwatches)
        take(row.place);
    for (const TextBoxRow& row : kTextBoxes)
        take(row.place);
    for (const ButtonRow& row : kButtons)
        take(row.place);
    take(kAnswerPlace);
    return least;
}

// A box as drawn, in CSS pixels, from the form's top-left.
struct DrawnRect {
    double left, top, width, height;
};

struct Arrangement {
    // One band: the part of the form it shows (in the form's own pixels)
    // and where it is drawn, at what scale.
    struct Band {
        PixelRect from;
        double left, top, scale;
    };

    // Laid out for the phone; otherwise the form as laid out, at `scale`.
    bool phone = false;
    double scale = 1;
    // The form's size as drawn.
    double width = 0, height = 0;
    std::array<Band, kPhoneBands.size()> bands{};

    // The band a box of the form lies in, by its top-left corner (a box
    // lies wholly in one band).
    int bandOf(PixelRect box) const;
    // Where a box of the form (in the form's own pixels) is drawn.
    DrawnRect place(PixelRect box) const;
};

// How the form is drawn in a viewport of that many CSS pixels.
Arrangement arrange(double viewportWidth, double viewportHeight);

} // namespace form
