#pragma once

#include "Colour.h"

#include <array>

namespace form {

// The labels' colours where the player asks for more contrast. Several of
// the form's labels are drawn in colours that read poorly on their
// backgrounds (red on mustard, green on grey); asked for more contrast, a
// front end draws each such label's text in its own hue, darkened on a
// light background (lightened on a dark one) just far enough to meet
// WCAG's 4.5:1 for text. The backgrounds and every other colour stay.
//
// All of it is constexpr, so that a front end works its colours out at
// build time and carries no arithmetic for them.

namespace contrast {

// x^(1/5) for x in (0, 1], by Newton's method from above.
constexpr double fifthRoot(double x)
{
    double y = 1;
    for (int i = 0; i < 60; ++i)
        y -= (y * y * y * y * y - x) / (5 * y * y * y * y);
    return y;
}

// sRGB's channel value as light, 0 to 1: ((c + 0.055) / 1.055)^2.4 above
// its foot, and 2.4 = 2 + 2/5.
constexpr std::array<double, 256> linearChannels()
{
    std::array<double, 256> table{};
    for (int v = 0; v < 256; ++v) {
        const double c = v / 255.0, x = (c + 0.055) / 1.055;
        table[static_cast<std::size_t>(v)] = c <= 0.04045 ? c / 12.92 : x * x * fifthRoot(x * x);
    }
    return table;
}

inline constexpr std::array<double, 256> kLinear = linearChannels();

constexpr double luminance(game::Colour c)
{
    return 0.2126 * kLinear[static_cast<std::size_t>(c.red())] + 0.7152 * kLinear[static_cast<std::size_t>(c.green())] +
           0.0722 * kLinear[static_cast<std::size_t>(c.blue())];
}

constexpr game::Colour rgb(int r, int g, int b)
{
    return game::Colour::fromBgr(static_cast<std::uint32_t>(r | g << 8 | b << 16));
}

} // namespace contrast

// The contrast ratio of two colours as WCAG 2 defines it, 1 to 21.
constexpr double contrastRatio(game::Colour a, game::Colour b)
{
    const double la = contrast::luminance(a), lb = contrast::luminance(b);
    return la > lb ? (la + 0.05) / (lb + 0.05) : (lb + 0.05) / (la + 0.05);
}

inline constexpr double kLeastTextContrast = 4.5;

// `text` where it meets `least` against `back`; otherwise the nearest
// colour of its hue that does: stepped from the colour towards black (or
// white) in 255 steps, every channel alike, so the hue stays. The last
// step is black (white), which meets 4.5:1 on any background lighter
// (darker) than the middle, where the two meet.
constexpr game::Colour legibleOn(game::Colour text, game::Colour back, double least = kLeastTextContrast)
{
    const int end = contrast::luminance(back) >= 0.18 ? 0 : 255;
    for (int step = 0; step < 255; ++step) {
        const auto towards = [&](int channel) { return channel + (end - channel) * step / 255; };
        const game::Colour c = contrast::rgb(towards(text.red()), towards(text.green()), towards(text.blue()));
        if (contrastRatio(c, back) >= least)
            return c;
    }
    return contrast::rgb(end, end, end);
}

} // namespace form
