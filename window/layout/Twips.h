#pragma once

#include <QRect>

namespace gui {

// Window geometry is designed in twips: 1440 to the inch, 15 to a pixel at
// 96 dpi. Qt's high-DPI scaling takes the pixels from there.
using Twips = int;

inline constexpr Twips kTwipsPerPixel = 15;

constexpr int pixels(Twips t) { return (t + kTwipsPerPixel / 2) / kTwipsPerPixel; }

struct TwipsRect {
    Twips left, top, width, height;
};

constexpr QRect pixelRect(TwipsRect r)
{
    return QRect(pixels(r.left), pixels(r.top), pixels(r.width), pixels(r.height));
}

} // namespace gui
