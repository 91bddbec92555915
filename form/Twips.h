#pragma once

namespace form {

// Window geometry is designed in twips: 1440 to the inch, 15 to a pixel at
// 96 dpi. Each front end scales the pixels from there as its screen asks
// (Qt's high-DPI scaling, the Windows window's DPI, a page's CSS pixels).
using Twips = int;

inline constexpr Twips kTwipsPerPixel = 15;

constexpr int pixels(Twips t) { return (t + kTwipsPerPixel / 2) / kTwipsPerPixel; }

struct TwipsRect {
    Twips left, top, width, height;
};

// A place in whole pixels at 96 dpi.
struct PixelRect {
    int left, top, width, height;

    constexpr PixelRect translated(int dx, int dy) const { return {left + dx, top + dy, width, height}; }
};

constexpr PixelRect pixelPlace(TwipsRect r)
{
    return {pixels(r.left), pixels(r.top), pixels(r.width), pixels(r.height)};
}

} // namespace form
