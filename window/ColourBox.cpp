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

void ColourBox::setColour(game::Colour colour)
{
    if (colour == colour_)
        return;
    colour_ = colour;
    update();
}

void ColourBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QColor fill = colour_.isDefault() ? palette().color(QPalette::Window) : qtColour(colour_);
    painter.fillRect(event->rect(), fill);
    if (!sunken_)
        return;
    const QRect r = rect();
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(r.bottomLeft() + QPoint(1, 0), r.bottomRight());
    painter.drawLine(r.topRight() + QPoint(0, 1), r.bottomRight());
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
