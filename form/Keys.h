#pragma once

namespace form {

// The keys the form handles, as a front end reports them; every other key
// is Other and belongs to the toolkit (Tab among them).
enum class Key { Left, Right, Up, Down, Space, Enter, Digit, F1, F2, Escape, Other };

struct KeyPress {
    Key key = Key::Other;
    // For Key::Digit: 0..9.
    int digit = 0;
    // A key held down repeats; a repeat acts only where acting twice is
    // harmless (moving a cursor), never as one more placement or miss.
    bool repeat = false;
    // Shift, Control, Alt or Meta held (the keypad is no modifier):
    // modified keys belong to the toolkit (Shift+Tab) and the browser.
    bool modified = false;
};

// Where the keyboard focus is when a key comes.
enum class Focus {
    Board,         // the play cell under the board's cursor
    Palette,       // the colour under the palette's cursor
    ProblemNumber, // Text1
    Button,        // one of Command1 to Command4
    OtherTextBox,  // Text2, Text3
    Elsewhere,
};

// What a key asks the front end to do.
struct KeyCommand {
    enum class Kind {
        PassOn,      // not the form's: the toolkit's own handling goes on
        Swallow,     // the form's, and nothing to do (a repeat of an action)
        Move,        // a cursor moved to `index`: focus and draw it there
        Stay,        // an arrow key met the edge: tell FormModel::stayNews
        ClickCell,   // play cell `index`, as a click
        ChooseSwatch,// palette colour `index`, as a click (FormModel::chooseSwatch)
        PressButton, // button `index` (Button), as a click
        ToggleMarks, // F2
        ShowHelp,    // F1
    };
    Kind kind = Kind::PassOn;
    int index = 0;

    friend constexpr bool operator==(const KeyCommand&, const KeyCommand&) = default;
};

// A block of boxes laid out in rows (the board, the palette), one stop in
// the Tab order with a cursor of its own. Arrow keys move the cursor and
// stop at the block's edges.
class Cursor {
public:
    constexpr Cursor(int count, int columns) : count_(count), columns_(columns) {}

    constexpr int current() const { return current_; }
    constexpr int count() const { return count_; }
    // Moves to `index`; an index outside the block is ignored.
    constexpr void moveTo(int index)
    {
        if (index >= 0 && index < count_)
            current_ = index;
    }
    // An arrow key: Move with the new place, or Stay at an edge; PassOn for
    // any other key.
    KeyCommand arrow(Key key);

private:
    int count_;
    int columns_;
    int current_ = 0;
};

} // namespace form
