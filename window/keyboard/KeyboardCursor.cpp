#include "KeyboardCursor.h"

#include "ColourBox.h"

#include <QKeyEvent>

#include <utility>

namespace gui {

KeyboardCursor::KeyboardCursor(std::vector<ColourBox*> boxes, int columns, QObject* parent)
    : QObject(parent), boxes_(std::move(boxes)), columns_(columns)
{
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        ColourBox* box = boxes_[i];
        box->setKeyboardStop(true);
        box->setFocusPolicy(i == 0 ? Qt::TabFocus : Qt::NoFocus);
        box->installEventFilter(this);
        connect(box, &ColourBox::focusRequested, this, [this, i] { moveTo(static_cast<int>(i), true); });
    }
}

bool KeyboardCursor::hasFocus() const { return boxes_[static_cast<std::size_t>(current_)]->hasFocus(); }

void KeyboardCursor::moveTo(int index, bool focus)
{
    if (index < 0 || static_cast<std::size_t>(index) >= boxes_.size())
        return;
    focus = focus || hasFocus();
    ColourBox* from = boxes_[static_cast<std::size_t>(current_)];
    ColourBox* to = boxes_[static_cast<std::size_t>(index)];
    current_ = index;
    // The new stop first: the focus moves straight from box to box, and the
    // block never drops out of the Tab order on the way.
    to->setFocusPolicy(Qt::TabFocus);
    if (focus)
        to->setFocus(Qt::OtherFocusReason);
    if (from != to)
        from->setFocusPolicy(Qt::NoFocus);
}

bool KeyboardCursor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched == boxes_[static_cast<std::size_t>(current_)])
        return handleKey(static_cast<const QKeyEvent&>(*event));
    return QObject::eventFilter(watched, event);
}

bool KeyboardCursor::handleKey(const QKeyEvent& key)
{
    // Modified keys belong to the window (and Shift+Tab to Qt).
    if (key.modifiers() & ~Qt::KeypadModifier)
        return false;
    const int count = static_cast<int>(boxes_.size());
    const int column = current_ % columns_;
    switch (key.key()) {
    case Qt::Key_Left:
        step(column > 0, current_ - 1);
        return true;
    case Qt::Key_Right:
        step(column < columns_ - 1 && current_ + 1 < count, current_ + 1);
        return true;
    case Qt::Key_Up:
        step(current_ >= columns_, current_ - columns_);
        return true;
    case Qt::Key_Down:
        step(current_ + columns_ < count, current_ + columns_);
        return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A held key repeats; each repeat would be one more placement, and
        // with it one more miss.
        if (!key.isAutoRepeat())
            emit activated(current_);
        return true;
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
    case Qt::Key_4:
    case Qt::Key_5:
    case Qt::Key_6:
        if (!key.isAutoRepeat())
            emit colourKeyPressed(key.key() - Qt::Key_0);
        return true;
    default:
        return false;
    }
}

void KeyboardCursor::step(bool possible, int index)
{
    if (possible)
        moveTo(index);
    else
        emit stayed(current_);
}

} // namespace gui
