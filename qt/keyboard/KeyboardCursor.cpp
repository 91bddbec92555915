/*
 * Carries key presses from the box that holds the Tab stop to the form, and Qt's focus back to
 * where the form's cursor stands. eventFilter translates a press with formKey and hands it to the
 * key map; the command it gets back moves the focus, is emitted, or leaves the event to Qt. The
 * stop index and the cursor can differ between calls, and follow brings them together, so it has
 * to run after the cursor has moved.
 */
#include "KeyboardCursor.h"

#include "ColourBox.h"

#include <QKeyEvent>

#include <utility>

namespace gui {

form::KeyPress formKey(const QKeyEvent& key)
{
    using form::Key;
    form::KeyPress press;
    press.repeat = key.isAutoRepeat();
    // The keypad flag is masked out, so a keypad 5 counts as a plain digit 5, while Ctrl+5 counts
    // as modified.
    press.modified = (key.modifiers() & ~Qt::KeypadModifier) != 0;
    switch (key.key()) {
    case Qt::Key_Left:
        press.key = Key::Left;
        break;
    case Qt::Key_Right:
        press.key = Key::Right;
        break;
    case Qt::Key_Up:
        press.key = Key::Up;
        break;
    case Qt::Key_Down:
        press.key = Key::Down;
        break;
    case Qt::Key_Space:
        press.key = Key::Space;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        press.key = Key::Enter;
        break;
    case Qt::Key_F1:
        press.key = Key::F1;
        break;
    case Qt::Key_F2:
        press.key = Key::F2;
        break;
    case Qt::Key_Escape:
        press.key = Key::Escape;
        break;
    default:
        if (key.key() >= Qt::Key_0 && key.key() <= Qt::Key_9) {
            press.key = Key::Digit;
            // Qt numbers its digit keys in sequence: Key_5 - Key_0 gives 5.
            press.digit = key.key() - Qt::Key_0;
        }
        break;
    }
    return press;
}

KeyboardCursor::KeyboardCursor(std::vector<ColourBox*> boxes, form::Cursor& cursor, KeyMap keys, QObject* parent)
    : QObject(parent), boxes_(std::move(boxes)), cursor_(cursor), keys_(std::move(keys)), stop_(cursor.current())
{
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        ColourBox* box = boxes_[i];
        box->setKeyboardStop(true);
        box->setFocusPolicy(static_cast<int>(i) == stop_ ? Qt::TabFocus : Qt::NoFocus);
        box->installEventFilter(this);
        connect(box, &ColourBox::focusRequested, this, [this, i] { moveTo(static_cast<int>(i), true); });
    }
}

// Looks at the box of the stop, which may lag behind the cursor until follow runs.
bool KeyboardCursor::hasFocus() const { return boxes_[static_cast<std::size_t>(stop_)]->hasFocus(); }

void KeyboardCursor::moveTo(int index, bool focus)
{
    if (index < 0 || static_cast<std::size_t>(index) >= boxes_.size())
        return;
    // Asked before follow changes stop_, while the old stop's box still tells whether the block
    // has the focus.
    focus = focus || hasFocus();
    cursor_.moveTo(index);
    follow(focus);
}

void KeyboardCursor::follow(bool focus)
{
    ColourBox* was = boxes_[static_cast<std::size_t>(stop_)];
    stop_ = cursor_.current();
    ColourBox* to = boxes_[static_cast<std::size_t>(stop_)];
    // The new stop first: the focus moves straight from box to box, and the
    // block never drops out of the Tab order on the way.
    to->setFocusPolicy(Qt::TabFocus);
    if (focus)
        to->setFocus(Qt::OtherFocusReason);
    // With the cursor unmoved both are the same box, and clearing its policy would leave the block
    // without a Tab stop.
    if (was != to)
        was->setFocusPolicy(Qt::NoFocus);
}

bool KeyboardCursor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || watched != boxes_[static_cast<std::size_t>(stop_)])
        return QObject::eventFilter(watched, event);
    // The key map may have moved the cursor by the time it returns, so Move has only to bring the
    // focus after it.
    const form::KeyCommand command = keys_(formKey(static_cast<const QKeyEvent&>(*event)));
    switch (command.kind) {
    case form::KeyCommand::Kind::PassOn:
        return false;
    case form::KeyCommand::Kind::Swallow:
        return true;
    case form::KeyCommand::Kind::Move:
        follow(true);
        return true;
    case form::KeyCommand::Kind::ShowHelp:
    case form::KeyCommand::Kind::ToggleMarks:
        // The window's own keys: it takes them whatever has the focus.
        return false;
    default:
        emit commanded(command);
        return true;
    }
}

} // namespace gui
