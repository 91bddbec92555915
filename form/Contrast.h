#pragma once

#include "Colour.h"

namespace form {

// The labels' colours where the player asks for more contrast. Several of
// the form's labels are drawn in colours that read poorly on their
// backgrounds (red on mustard, green on grey); asked for more contrast, a
// front end draws each such label's text in its own hue, darkened on a
// light background (lightened on a dark one) just far enough to meet
// WCAG's 4.5:1 for text. The backgrounds and every other colour stay.

// The contrast ratio of two colours as WCAG 2 defines it, 1 to 21.
double contrastRatio(game::Colour a, game::Colour b);

inline constexpr double kLeastTextContrast = 4.5;

// `text` where it meets `least` against `back`; otherwise the nearest
// colour of its hue that does.
game::Colour legibleOn(game::Colour text, game::Colour back, double least = kLeastTextContrast);

} // namespace form
