#pragma once

#include "Keys.h"

#include <QObject>

#include <functional>
#include <vector>

class QKeyEvent;

namespace gui {

class ColourBox;

// The Qt side of a block of boxes laid out in rows (the board, the
// palette): one stop in the Tab order, with the form's cursor. Only the box
// under the cursor takes Tab focus, so Tab enters the block on it and leaves
// with the next press. The keys go to the form, which moves its cursor and
// says what else to do; the focus follows the cursor. The boxes never take
// focus from the mouse.
class KeyboardCursor final : public QObject {
    Q_OBJECT

public:
    // What the form makes of a key pressed on the block.
    using KeyMap = std::function<form::KeyCommand(const form::KeyPress&)>;

    // `boxes` in reading order, as `cursor` counts them; both must outlive
    // this.
    KeyboardCursor(std::vector<ColourBox*> boxes, form::Cursor& cursor, KeyMap keys, QObject* parent = nullptr);

    int current() const { return cursor_.current(); }
    // Whether the box under the cursor has keyboard focus.
    bool hasFocus() const;
    // Moves the cursor to box `index`, taking keyboard focus with it when
    // the block has it already or `focus` asks for it.
    void moveTo(int index, bool focus = false);

signals:
    // Whatever a key asked for besides moving the cursor.
    void commanded(form::KeyCommand command);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Brings the Tab stop, and with `focus` the focus, to the box under the
    // cursor.
    void follow(bool focus);

    std::vector<ColourBox*> boxes_;
    form::Cursor& cursor_;
    KeyMap keys_;
    // The one box that takes Tab focus. The form moves its cursor by itself
    // (a colour key moves the palette's from the board), so where the stop
    // was is kept here, not read from the cursor.
    int stop_;
};

// A Qt key as the form knows it.
form::KeyPress formKey(const QKeyEvent& key);

} // namespace gui
