/*
 * Chooses between the whole form at one scale and three stacked bands, then maps the form's pixels
 * to drawn coordinates. arrange fills in the bands either way, but place uses them only when phone
 * is set.
 */
#include "PhoneLayout.h"

namespace form {

int Arrangement::bandOf(PixelRect box) const
{
    for (std::size_t b = 0; b < bands.size(); ++b) {
        const PixelRect& from = bands[b].from;
        // Right and bottom edges are exclusive: a box starting at pixel 345 belongs to the second
        // column, not the first.
        if (box.left >= from.left && box.left < from.left + from.width && box.top >= from.top &&
            box.top < from.top + from.height)
            return static_cast<int>(b);
    }
    return 0;
}

DrawnRect Arrangement::place(PixelRect box) const
{
    if (!phone)
        return {box.left * scale, box.top * scale, box.width * scale, box.height * scale};
    const Band& band = bands[static_cast<std::size_t>(bandOf(box))];
    return {band.left + (box.left - band.from.left) * band.scale, band.top + (box.top - band.from.top) * band.scale,
            box.width * band.scale, box.height * band.scale};
}

Arrangement arrange(double viewportWidth, double viewportHeight)
{
    const PixelRect client = pixelPlace(kFormPlace);
    Arrangement a;
    a.scale = std::min({1.0, viewportWidth / client.width, viewportHeight / client.height});
    a.width = client.width * a.scale;
    a.height = client.height * a.scale;
    for (std::size_t b = 0; b < a.bands.size(); ++b)
        a.bands[b] = {pixelPlace(kPhoneBands[b]), 0, 0, a.scale};
    // A phone held sideways keeps the form: its columns side by side are
    // what fits a wide screen.
    const bool usable = a.scale * pixels(smallestControl()) >= kLeastTarget;
    // A square viewport counts as wide and keeps the form.
    if (usable || viewportHeight <= viewportWidth)
        return a;
    a.phone = true;
    a.scale = 1;
    a.width = viewportWidth;
    double top = 0;
    for (Arrangement::Band& band : a.bands) {
        band.scale = viewportWidth / band.from.width;
        if (&band == &a.bands.front())
            band.scale = std::min(band.scale, viewportHeight / band.from.height);
        // Centres a band that the height limit made narrower: the first, 345 by 440, in a viewport
        // 345 by 352 gets scale 0.8, so 276 wide with 34.5 left over each side.
        band.left = (viewportWidth - band.from.width * band.scale) / 2;
        band.top = top;
        top += band.from.height * band.scale;
    }
    // The stack may be taller than the viewport; only the first band is held to its height.
    a.height = top;
    return a;
}

} // namespace form
