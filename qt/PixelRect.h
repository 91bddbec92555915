#pragma once

#include "Twips.h"

#include <QRect>

namespace gui {

// A place of the layout tables as Qt's rectangle, in pixels at scale 1.
constexpr QRect pixelRect(form::TwipsRect r)
{
    const form::PixelRect p = form::pixelPlace(r);
    return QRect(p.left, p.top, p.width, p.height);
}

} // namespace gui
