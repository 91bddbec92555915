#include "ColourBox.h"

#include "Marks.h"
#include "QtColour.h"
#include "SpokenText.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace gui {
using namespace form;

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

void ColourBox::setMarked(bool marked)
{
    if (marked == marked_)
        return;
    marked_ = marked;
    if (colourKey(colour_) != 0)
        update();
}

void ColourBox::activate()
{
    emit pressed();
    emit clicked();
}

void ColourBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QColor fill = colour_.isDefault() ? palette().color(QPalette::Window) : qtColour(colour_);
    painter.fillRect(event->rect(), fill);
    if (sunken_) {
        // The edge is filled as one-pixel rectangles rather than drawn as
        // lines: a line one pixel wide is centred on the grid line between
        // pixels, so under high-DPI scaling it covers half of the pixel it
        // should fill and half of its neighbour, while a rectangle covers
        // exactly the device pixels of its logical pixel.
        const int w = width();
        const int h = height();
        const QColor dark = palette().color(QPalette::Dark);
        const QColor light = palette().color(QPalette::Light);
        painter.fillRect(0, 0, w, 1, dark);
        painter.fillRect(0, 1, 1, h - 1, dark);
        painter.fillRect(1, h - 1, w - 1, 1, light);
        painter.fillRect(w - 1, 1, 1, h - 2, light);
    }
    if (const int key = marked_ ? colourKey(colour_) : 0)
        paintMark(painter, key);
    if (hasFocus())
        paintCursor(painter);
}

// Two rings, black outside and white inside, each two pixels wide: one of
// them stands out on every colour and on grey. They keep to the box's rim,
// clear of the answer swatch in a cell's middle, so the colour still shows.
// They are laid in whole device pixels, so they stay sharp at any scale.
void ColourBox::paintCursor(QPainter& painter) const
{
    const qreal ratio = devicePixelRatioF();
    const int ring = std::max(2, static_cast<int>(std::lround(2 * ratio)));
    const int inset = sunken_ ? std::max(1, static_cast<int>(std::lround(ratio))) : 0;
    painter.save();
    painter.resetTransform();
    painter.scale(1 / ratio, 1 / ratio);
    QRect outer(0, 0, static_cast<int>(width() * ratio), static_cast<int>(height() * ratio));
    outer.adjust(inset, inset, -inset, -inset);
    const auto frame = [&painter](const QRect& r, int thickness, const QColor& colour) {
        painter.fillRect(r.left(), r.top(), r.width(), thickness, colour);
        painter.fillRect(r.left(), r.bottom() - thickness + 1, r.width(), thickness, colour);
        painter.fillRect(r.left(), r.top() + thickness, thickness, r.height() - 2 * thickness, colour);
        painter.fillRect(r.right() - thickness + 1, r.top() + thickness, thickness, r.height() - 2 * thickness,
                         colour);
    };
    frame(outer, ring, Qt::black);
    frame(outer.adjusted(ring, ring, -ring, -ring), ring, Qt::white);
    painter.restore();
}

void ColourBox::paintMark(QPainter& painter, int key) const
{
    // Each ink outlined in the other.
    const bool lightFill = form::darkInkOn(colour_);
    QFont font = this->font();
    font.setBold(true);
    font.setPixelSize(form::markPixels(width(), height()));
    QPainterPath digit;
    digit.addText(0, 0, font, QString::number(key));
    const QRectF bounds = digit.boundingRect();
    digit.translate(QRectF(rect()).center() - bounds.center());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(digit, QPen(lightFill ? Qt::white : Qt::black, std::max(1.5, font.pixelSize() / 6.0),
                                   Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(digit, lightFill ? Qt::black : Qt::white);
    painter.restore();
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// Works around a defect of Qt 6.8 (6.8.0 to at least 6.8.2, Debian 13's):
// QWidget::childAt, by which Qt picks the control a mouse event goes to,
// tests a point against a rectangle one pixel narrower and one pixel lower
// than the control (QWidgetPrivate::pointInsideRectAndMask), so a control
// one pixel wide or high is never found and its parent gets the event. A
// click on one of the thin strips inside a cell would then be the cell's
// click, and a miss, where Qt 6.4 gives the strip its click. Here the
// box hands every event at a point of a shown child box, from the press to
// its release, to that child, as Qt 6.4 would have. FormEventsTest's strip
// cases fail where the defect is present and this is not built.
ColourBox* ColourBox::childBoxAt(QPointF at) const
{
    const QList<ColourBox*> boxes = findChildren<ColourBox*>(Qt::FindDirectChildrenOnly);
    // The last made is drawn on top.
    for (auto it = boxes.crbegin(); it != boxes.crend(); ++it)
        if (!(*it)->isHidden() && (*it)->geometry().contains(at.toPoint()))
            return *it;
    return nullptr;
}

bool ColourBox::passToChild(QMouseEvent* event)
{
    ColourBox* child = pressedChild_;
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        if (!child)
            child = childBoxAt(event->position());
        pressedChild_ = child;
    }
    if (!child)
        return false;
    if (event->type() == QEvent::MouseButtonRelease && event->buttons() == Qt::NoButton)
        pressedChild_ = nullptr;
    QMouseEvent mapped(event->type(), child->mapFromParent(event->position()), event->scenePosition(),
                       event->globalPosition(), event->button(), event->buttons(), event->modifiers(),
                       event->pointingDevice());
    QCoreApplication::sendEvent(child, &mapped);
    event->accept();
    return true;
}
#endif

// A second press in quick succession arrives as a double click, which QWidget
// hands to mousePressEvent, so every press is reported.
void ColourBox::mousePressEvent(QMouseEvent* event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (passToChild(event))
        return;
#endif
    event->accept();
    if (event->button() == Qt::LeftButton)
        leftDown_ = true;
    emit pressed();
}

// Qt keeps sending the mouse to the box that took the press, so the release
// comes here wherever it happens; only one over the box completes a click.
void ColourBox::mouseReleaseEvent(QMouseEvent* event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (passToChild(event))
        return;
#endif
    event->accept();
    if (event->button() != Qt::LeftButton || !leftDown_)
        return;
    leftDown_ = false;
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

void ColourBox::mouseMoveEvent(QMouseEvent* event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (passToChild(event))
        return;
#endif
    event->accept();
}

void ColourBox::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void ColourBox::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

} // namespace gui
