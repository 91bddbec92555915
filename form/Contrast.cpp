#include "Contrast.h"

#include <algorithm>
#include <cmath>

namespace form {
namespace {

double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(game::Colour c)
{
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

game::Colour rgb(int r, int g, int b)
{
    return game::Colour::fromBgr(static_cast<std::uint32_t>(r | g << 8 | b << 16));
}

} // namespace

double contrastRatio(game::Colour a, game::Colour b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Stepped from the colour itself towards black (or white) in 256 steps,
// each channel alike, so the hue stays; the last step is black (white),
// which meets 4.5:1 on every background darker (lighter) than the middle.
game::Colour legibleOn(game::Colour text, game::Colour back, double least)
{
    const bool darken = luminance(back) >= 0.18;
    for (int step = 0; step <= 255; ++step) {
        const auto towards = [&](int channel) {
            const int end = darken ? 0 : 255;
            return channel + (end - channel) * step / 255;
        };
        const game::Colour c = rgb(towards(text.red()), towards(text.green()), towards(text.blue()));
        if (contrastRatio(c, back) >= least)
            return c;
    }
    return darken ? rgb(0, 0, 0) : rgb(255, 255, 255);
}

} // namespace form
