#include "ColourBox.h"

#include "QtColour.h"

#include <QMouseEvent>
#include <QPainter>

namespace gui {

ColourBox::ColourBox(QWidget* parent) : QWidget(parent)
{
    // The fill covers every pixel, so Qt need not clear behind it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool ColourBox::setColour(game::Colour colour)
{
    if (colour == colour_)
        return false;
    colour_ = colour;
    update();
    return true;
}

void ColourBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QColor fill = colour_.isDefault() ? palette().color(QPalette::Window) : qtColour(colour_);
    painter.fillRect(event->rect(), fill);
    if (!sunken_)
        return;
    // The edge is filled as one-pixel rectangles rather than drawn as lines:
    // a line one pixel wide is centred on the grid line between pixels, so
    // under high-DPI scaling it covers half of the pixel it should fill and
    // half of its neighbour, while a rectangle covers exactly the device
    // pixels of its logical pixel.
    const int w = width();
    const int h = height();
    const QColor dark = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    painter.fillRect(0, 0, w, 1, dark);
    painter.fillRect(0, 1, 1, h - 1, dark);
    painter.fillRect(1, h - 1, w - 1, 1, light);
    painter.fillRect(w - 1, 1, 1, h - 2, light);
}

// A second press in quick succession arrives as a double click, which QWidget
// hands to mousePressEvent, so every press is reported.
void ColourBox::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        leftDown_ = true;
    emit pressed();
}

// Qt keeps sending the mouse to the box that took the press, so the release
// comes here wherever it happens; only one over the box completes a click.
void ColourBox::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !leftDown_)
        return;
    leftDown_ = false;
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

void ColourBox::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

} // namespace gui
