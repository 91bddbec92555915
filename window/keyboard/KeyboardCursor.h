#pragma once

#include <QObject>

#include <vector>

class QKeyEvent;

namespace gui {

class ColourBox;

// A block of boxes laid out in rows (the board, the palette) as one stop in
// the Tab order, with a cursor of its own. Only the box under the cursor
// takes Tab focus, so Tab enters the block on it and leaves with the next
// press; arrow keys move the cursor and stop at the block's edges. Space or
// Enter acts on the box under the cursor, and the digit keys 1 to 6 ask for a
// colour. The boxes never take focus from the mouse.
class KeyboardCursor final : public QObject {
    Q_OBJECT

public:
    // `boxes` in reading order, `columns` to a row. They must outlive the
    // cursor, which starts on the first.
    KeyboardCursor(std::vector<ColourBox*> boxes, int columns, QObject* parent = nullptr);

    int current() const { return current_; }
    // Whether the box under the cursor has keyboard focus.
    bool hasFocus() const;
    // Moves the cursor to box `index`, taking keyboard focus with it when
    // the block has it already or `focus` asks for it.
    void moveTo(int index, bool focus = false);

signals:
    // Space or Enter on box `index`.
    void activated(int index);
    // A digit key 1 to 6, the key of a palette colour.
    void colourKeyPressed(int key);
    // An arrow key pushed the cursor against the block's edge: it stays on
    // box `index`.
    void stayed(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handleKey(const QKeyEvent& key);
    // Moves to `index` when `possible`, else tells that the cursor stays.
    void step(bool possible, int index);

    std::vector<ColourBox*> boxes_;
    int columns_;
    int current_ = 0;
};

} // namespace gui
