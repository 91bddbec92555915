#pragma once

#include "Colour.h"

#include <QColor>

namespace gui {

// The Qt colour of a 24-bit game colour; an invalid QColor for the default
// background, which each control draws in its own palette's colour.
inline QColor qtColour(game::Colour c)
{
    return c.isDefault() ? QColor() : QColor(c.red(), c.green(), c.blue());
}

} // namespace gui
