#pragma once

#include "Keys.h"

#include "GameHost.h"
#include "Grid.h"
#include "PuzzleGame.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <string>

namespace form {

// The three boxes whose texts the game keeps, in the order of kTextBoxes:
// Text1, Text2, Text3.
enum class TextBox { ProblemNumber, Misses, Time };
inline constexpr int kTextBoxCount = 3;

// Command1 to Command4 by what they do, in the order of kButtons.
enum class Button { SetProblem, ToggleAnswers, StepUp, StepDown };
inline constexpr int kButtonCount = 4;

// What one operation changed on the form, for a front end to bring its
// controls up to date with, and what a screen reader is to be told of it.
// A front end touches only what is marked here: a tick changes one text
// box, a right placement one cell, a miss the miss box.
struct Changes {
    // Picture1(i) shows another colour.
    std::bitset<game::kCellCount> cells;
    // Picture3(i) has another colour, or was shown or hidden.
    std::bitset<game::kCellCount> answers;
    // Picture2(9) shows another colour.
    bool selected = false;
    // The game rewrote the box's text (by TextBox).
    std::array<bool, kTextBoxCount> texts{};
    // Label3 shows another message.
    bool message = false;
    // The colour numbers were shown or hidden on every box (F2).
    bool marks = false;
    // Play cells whose spoken name (FormModel::cellSpokenName) is no longer
    // what it was: a changed colour, or an answer shown, hidden or
    // recoloured.
    std::bitset<game::kCellCount> renamed;
    // What the key or click changed, as one announcement in the window's
    // own words; empty when there is nothing to tell. The clock's ticks are
    // never told.
    std::string news;

    bool text(TextBox box) const { return texts[static_cast<std::size_t>(box)]; }
};

// What the one window is and does, apart from any toolkit. It owns the
// game, runs each control's event as one game operation, and then compares
// the game's state with what each control last showed, yielding only the
// differences (Changes) and what a screen reader is to hear of them. A front
// end makes the controls from the layout tables, turns its toolkit's events
// into these calls, applies the changes, and sends the news as its
// toolkit's accessibility announcements. No rule of the game is decided
// here, and nothing is drawn.
class FormModel {
public:
    // `host` sounds the alert and runs the one-second timer for the game.
    explicit FormModel(game::GameHost& host);
    FormModel(const FormModel&) = delete;
    FormModel& operator=(const FormModel&) = delete;

    const game::PuzzleGame& game() const { return game_; }

    // Load: the game starts, before the form is first shown. Every control
    // is marked, as nothing has been shown yet.
    Changes load();

    // The controls' events.
    Changes clickButton(Button button);
    Changes pressSwatch(game::PaletteIndex k); // MouseDown, any button
    Changes clickSwatch();                     // Click, after its MouseDown
    Changes clickCell(game::CellIndex i);
    Changes tick();                            // Timer1
    // A colour chosen by its key or the palette's cursor: the swatch is
    // pressed and clicked as the mouse does.
    Changes chooseSwatch(game::PaletteIndex k);

    // The player changed a box's text (typing, an input method, a paste, or
    // assistive technology setting it). The game takes it at once, so the
    // box and the game never disagree; the box shows it already, so no
    // change is yielded and its cursor is left alone.
    void typed(TextBox box, std::string text);

    // F2: the colour numbers on every painted cell, shown answer, the
    // palette and the selected colour.
    Changes toggleMarks();
    bool marksShown() const { return marks_; }

    // What a text box or the message label shows now.
    const std::string& text(TextBox box) const { return shown_.texts[static_cast<std::size_t>(box)]; }
    const std::string& message() const { return shown_.message; }

    // The names a screen reader hears, as the controls show them now: a
    // play cell by its state and then its place (「空き、1行3列」, with the
    // answer while it is shown), a palette colour by its name, the selected
    // colour with the colour it holds.
    std::string cellSpokenName(game::CellIndex i) const;
    std::string swatchSpokenName(game::PaletteIndex k) const;

    // The keys. The board and the palette are one stop each, with a cursor
    // of their own; `focus` is where the key was pressed, and `button`
    // which button has it when that is a button.
    KeyCommand key(Focus focus, const KeyPress& press, Button button = Button::SetProblem);
    Cursor& boardCursor() { return board_; }
    Cursor& paletteCursor() { return palette_; }
    const Cursor& boardCursor() const { return board_; }
    const Cursor& paletteCursor() const { return palette_; }
    // An arrow key pushed a cursor against its block's edge: the box under
    // it is told again, so an edge is not silent.
    std::string stayNews(Focus focus) const;

private:
    // What the news is to say besides the changes it sees.
    struct Told {
        bool colour = false;        // a colour was chosen, also the one already selected
        bool message = false;       // a problem was set, also the same one again
        bool problemNumber = false; // the number was stepped, also against its limit
    };

    template <typename Operation>
    Changes perform(Operation operation, Told told);
    // No default argument above: clang 14 (emscripten 3.1.6's) cannot use
    // a nested class's member initializers in one before the enclosing class
    // is complete; a member function's body may.
    template <typename Operation>
    Changes perform(Operation operation) { return perform(operation, Told{}); }
    Changes refresh(Told told);
    std::string cellStateText(game::CellIndex i) const;

    game::PuzzleGame game_;

    // What each control last showed; a box the player typed into shows what
    // was typed.
    struct Shown {
        std::array<game::Colour, game::kCellCount> cells{};
        std::array<game::Colour, game::kCellCount> answers{};
        std::bitset<game::kCellCount> answerVisible;
        game::Colour selected{};
        std::array<std::string, kTextBoxCount> texts;
        std::string message;
        std::int16_t missCount = 0;
        bool loaded = false;
    } shown_;

    bool marks_ = false;
    Cursor board_{game::kCellCount, game::kGridSize};
    Cursor palette_{game::kPaletteSize, game::kPaletteSize};
};

} // namespace form
