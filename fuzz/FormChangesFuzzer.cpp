// Plays the form through arbitrary sequences of its controls' events and
// keeps a front end that, as the window and the page do, touches only what
// each event's Changes mark, reading the form's state for what is marked and
// nothing else. After every event that front end must show exactly what the
// form holds: a change the form fails to mark is a wrong screen on every
// front end. It also checks what a mark may not do (mark a box whose text did
// not change, which would put the player's caret back), what is told (a tick
// never, a new message, colour or miss always), and that the cursors stay in
// their blocks with the front ends' stops on them. Any difference aborts, so
// libFuzzer keeps the input.
//
// The input is read as bytes, each event an opcode byte (taken modulo 12)
// and its argument bytes: see play() below. Bytes missing at the end read
// as 0. Every input starts with the form's Load.

#include "FuzzInput.h"
#include "FakeHost.h"
#include "FormModel.h"
#include "PuzzleBook.h"
#include "SpokenText.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace form;
using fuzz::Input;
using game::CellIndex;
using game::PaletteIndex;
using Kind = KeyCommand::Kind;

namespace {

int events = 0;

[[noreturn]] void fail(const char* what, int index = -1)
{
    std::fprintf(stderr, "event %d: %s", events, what);
    if (index >= 0)
        std::fprintf(stderr, " (%d)", index);
    std::fputc('\n', stderr);
    std::abort();
}

void expect(bool holds, const char* what, int index = -1)
{
    if (!holds)
        fail(what, index);
}

// A front end: what its controls show and its screen reader was given.
class Screen {
public:
    explicit Screen(FormModel& form) : form_(form) {}

    // Load, then every event as the front ends run it.
    void load()
    {
        const Changes all = form_.load();
        expect(all.news.empty(), "Load told news");
        apply(all, true);
    }
    void show(const Changes& changes, bool tick = false)
    {
        if (tick) {
            expect(changes.news.empty(), "a tick told news");
            expect(changes.cells.none() && changes.answers.none() && changes.renamed.none() && !changes.selected &&
                       !changes.message && !changes.marks && !changes.text(TextBox::ProblemNumber) &&
                       !changes.text(TextBox::Misses),
                   "a tick marked more than the time box");
        }
        apply(changes, false);
    }
    void typed(TextBox box, std::string text)
    {
        // The box shows what was typed before the form hears of it.
        texts_[static_cast<std::size_t>(box)] = text;
        form_.typed(box, std::move(text));
    }
    // The focus put on a box of the board or the palette, by a click, Tab
    // or a screen reader. A front end focuses only a box it has; the
    // cursor must ignore any other index.
    void focus(Focus block, int i)
    {
        Cursor& cursor = block == Focus::Board ? form_.boardCursor() : form_.paletteCursor();
        if (i >= 0 && i < (block == Focus::Board ? game::kCellCount : game::kPaletteSize))
            (block == Focus::Board ? boardStop_ : paletteStop_) = i;
        cursor.moveTo(i);
    }
    void key(Focus focus, const KeyPress& press, Button button = Button::SetProblem)
    {
        const KeyCommand command = form_.key(focus, press, button);
        const Cursor& board = form_.boardCursor();
        const Cursor& palette = form_.paletteCursor();
        const Cursor& own = focus == Focus::Palette ? palette : board;
        const bool inBlock = focus == Focus::Board || focus == Focus::Palette;
        switch (command.kind) {
        case Kind::PassOn:
        case Kind::Swallow:
        case Kind::ShowHelp:
            break;
        case Kind::Move:
        case Kind::Stay:
            expect(inBlock && command.index == own.current(), "an arrow's place is not its cursor's", command.index);
            if (command.kind == Kind::Move) {
                (focus == Focus::Board ? boardStop_ : paletteStop_) = command.index;
                break;
            }
            // The edge tells the box under the cursor as the front end
            // named it.
            expect(form_.stayNews(focus) ==
                       (focus == Focus::Board ? names_[static_cast<std::size_t>(command.index)]
                                              : colourName(game::paletteColour(static_cast<PaletteIndex>(command.index)))),
                   "an edge told another name than the box's", command.index);
            break;
        case Kind::ClickCell:
            expect(focus == Focus::Board && command.index == board.current(), "a key clicked a cell off the cursor",
                   command.index);
            show(form_.clickCell(command.index));
            break;
        case Kind::ChooseSwatch:
            // The page moves the palette's stop to the colour chosen, as
            // the window moves its cursor: the form's must be there already.
            expect(inBlock && command.index == palette.current(), "a chosen colour is off the palette's cursor",
                   command.index);
            paletteStop_ = command.index;
            show(form_.chooseSwatch(static_cast<PaletteIndex>(command.index)));
            break;
        case Kind::PressButton:
            expect(command.index >= 0 && command.index < kButtonCount, "a key pressed no button", command.index);
            show(form_.clickButton(static_cast<Button>(command.index)));
            break;
        case Kind::ToggleMarks:
            show(form_.toggleMarks());
            break;
        }
    }

    // The front end against the form's whole state. A cell's name is what
    // costs most to ask for: it is asked again whenever what the cell shows
    // differs from when its name was last compared, and of every cell when
    // `everyName` is set (at the end of each input), for a name that would
    // change with anything else.
    void check(bool everyName = false)
    {
        const game::PuzzleGame& game = form_.game();
        for (CellIndex i = 0; i < game::kCellCount; ++i) {
            const auto at = static_cast<std::size_t>(i);
            expect(cells_[at] == game.cellColour(i), "a cell shows another colour", i);
            expect(answers_[at] == game.answerColour(i), "an answer shows another colour", i);
            expect(visible_[at] == game.answerVisible(i), "an answer is shown or hidden wrongly", i);
            const CellLook look{cells_[at], answers_[at], visible_[at]};
            if (everyName || look != named_[at]) {
                expect(names_[at] == form_.cellSpokenName(i), "a cell has an old name", i);
                named_[at] = look;
            }
        }
        expect(selected_ == game.selectedColour(), "the selected colour shows another colour");
        expect(selectedName_ == form_.swatchSpokenName(game::kSelectedSwatch), "the selected colour has an old name");
        const std::array<const std::string*, kTextBoxCount> gameTexts = {
            &game.problemNumberText(), &game.missText(), &game.timeBoxText()};
        for (int b = 0; b < kTextBoxCount; ++b) {
            const auto at = static_cast<std::size_t>(b);
            expect(texts_[at] == form_.text(static_cast<TextBox>(b)), "a text box shows another text", b);
            expect(texts_[at] == *gameTexts[at], "a text box and the game disagree", b);
        }
        expect(message_ == form_.message() && message_ == game.messageText(), "the message shows another text");
        expect(marks_ == form_.marksShown(), "the colour numbers are shown or hidden wrongly");
        expect(form_.boardCursor().current() >= 0 && form_.boardCursor().current() < game::kCellCount,
               "the board's cursor left the board", form_.boardCursor().current());
        expect(form_.paletteCursor().current() >= 0 && form_.paletteCursor().current() < game::kPaletteSize,
               "the palette's cursor left the palette", form_.paletteCursor().current());
        expect(boardStop_ == form_.boardCursor().current(), "the board's cursor moved untold");
        expect(paletteStop_ == form_.paletteCursor().current(), "the palette's cursor moved untold");
    }

private:
    // As the window's and the page's apply(): only what is marked, read
    // from the form. Beyond Load a mark must be a change, and what a
    // player sees change is told.
    void apply(const Changes& c, bool all)
    {
        const game::PuzzleGame& game = form_.game();
        const std::string& news = c.news;
        expect(news.rfind("、", 0) != 0 && (news.size() < 3 || news.compare(news.size() - 3, 3, "、") != 0) &&
                   news.find("、、") == std::string::npos,
               "the news has an empty part");
        for (CellIndex i = 0; i < game::kCellCount; ++i) {
            const auto at = static_cast<std::size_t>(i);
            if (c.cells.test(at)) {
                expect(all || cells_[at] != game.cellColour(i), "an unchanged cell was marked", i);
                cells_[at] = game.cellColour(i);
            }
            if (c.answers.test(at)) {
                expect(all || answers_[at] != game.answerColour(i) || visible_[at] != game.answerVisible(i),
                       "an unchanged answer was marked", i);
                answers_[at] = game.answerColour(i);
                visible_[at] = game.answerVisible(i);
            }
            if (c.renamed.test(at))
                names_[at] = form_.cellSpokenName(i);
        }
        if (c.selected) {
            expect(all || selected_ != game.selectedColour(), "an unchanged selected colour was marked");
            selected_ = game.selectedColour();
            selectedName_ = form_.swatchSpokenName(game::kSelectedSwatch);
            expect(all || news.find(selectedName_) != std::string::npos, "a new colour was not told");
        }
        for (int b = 0; b < kTextBoxCount; ++b) {
            const auto at = static_cast<std::size_t>(b);
            if (!c.texts[at])
                continue;
            const std::string& text = form_.text(static_cast<TextBox>(b));
            expect(all || texts_[at] != text, "a text box was rewritten with its own text", b);
            texts_[at] = text;
        }
        if (c.message) {
            expect(all || message_ != form_.message(), "an unchanged message was marked");
            message_ = form_.message();
            expect(all || message_.empty() || news.find(message_) != std::string::npos, "a new message was not told");
        }
        if (c.marks) {
            expect(marks_ != form_.marksShown(), "the colour numbers were marked unchanged");
            marks_ = form_.marksShown();
        }
        if (game.missCount() > misses_)
            expect(news.find(missNews(form_.text(TextBox::Misses))) != std::string::npos, "a miss was not told");
        misses_ = game.missCount();
    }

    struct CellLook {
        game::Colour cell;
        game::Colour answer;
        bool visible = false;
        friend bool operator==(const CellLook&, const CellLook&) = default;
    };

    FormModel& form_;
    std::array<game::Colour, game::kCellCount> cells_{};
    std::array<game::Colour, game::kCellCount> answers_{};
    std::array<bool, game::kCellCount> visible_{};
    std::array<std::string, game::kCellCount> names_;
    std::array<CellLook, game::kCellCount> named_{};
    game::Colour selected_{};
    std::string selectedName_;
    std::array<std::string, kTextBoxCount> texts_;
    std::string message_;
    bool marks_ = false;
    std::int16_t misses_ = 0;
    int boardStop_ = 0;
    int paletteStop_ = 0;
};

// Texts for the problem-number box at the edges of what selects a problem.
const std::array<std::string, 12> kEdgeNumbers = {"0", "11", "100", "101", "-1", "2.5", "01", "１０", "", " 3 ", "abc",
                                                  "1e999"};

std::string problemNumberFrom(Input& in)
{
    const std::uint8_t b = in.byte();
    if (b < 0x80)
        return std::to_string(b % game::kProblemCount + 1);
    if (b < 0xC0)
        return kEdgeNumbers[b % kEdgeNumbers.size()];
    return in.text(b - 0xC0u);
}

// Mostly the swatches a front end has (the six colours and the selected
// colour); now and then an index no front end sends.
constexpr std::array<PaletteIndex, 7> kSwatches = {0, 1, 2, 3, 4, 5, game::kSelectedSwatch};
constexpr std::array<PaletteIndex, 8> kNoSwatches = {6, 7, 8, -1, 10, 100, INT16_MIN, INT16_MAX};
constexpr std::array<CellIndex, 4> kNoCells = {-1, game::kCellCount, 1000, INT32_MIN};

PaletteIndex swatchFrom(std::uint8_t b) { return b < 0xF8 ? kSwatches[b % kSwatches.size()] : kNoSwatches[b - 0xF8u]; }
CellIndex cellFrom(std::uint8_t b) { return b < 0xFC ? b % game::kCellCount : kNoCells[b - 0xFCu]; }

// A key where the focus may be; one byte picks the focus, the button and
// the repeat and modifier flags, one the key.
void pressKey(Screen& screen, Input& in)
{
    const std::uint8_t where = in.byte();
    const std::uint8_t which = in.byte();
    KeyPress press;
    press.key = static_cast<Key>(which % 11);
    press.digit = which / 11 % 10;
    press.repeat = (where / 24) & 1;
    press.modified = where / 24 >= 8;
    screen.key(static_cast<Focus>(where % 6), press, static_cast<Button>(where / 6 % 4));
}

// The first empty cell from the chosen one on, given its right colour by
// keys, as a player does: focus on the cell, the colour's digit, Space.
// Sequences reach the completed board this way.
void solveOneCell(Screen& screen, const FormModel& form, std::uint8_t from)
{
    const game::PuzzleGame& game = form.game();
    for (CellIndex n = 0; n < game::kCellCount; ++n) {
        const CellIndex i = (from + n) % game::kCellCount;
        if (game.cellColour(i) != game::kEmptyColour)
            continue;
        screen.focus(Focus::Board, i);
        screen.key(Focus::Board, {.key = Key::Digit, .digit = colourKey(game.answerColour(i))});
        screen.key(Focus::Board, {.key = Key::Space});
        return;
    }
}

void play(Screen& screen, FormModel& form, Input& in)
{
    switch (in.byte() % 12) {
    case 0: screen.show(form.clickButton(static_cast<Button>(in.byte() % kButtonCount))); break;
    case 1: screen.show(form.pressSwatch(swatchFrom(in.byte()))); break;
    case 2: screen.show(form.clickSwatch()); break;
    case 3: screen.show(form.clickCell(cellFrom(in.byte()))); break;
    case 4: screen.show(form.tick(), true); break;
    case 5:
        for (int n = 2 + in.byte() % 64; n > 0; --n) {
            screen.show(form.tick(), true);
            screen.check();
        }
        break;
    case 6: screen.typed(TextBox::ProblemNumber, problemNumberFrom(in)); break;
    case 7: {
        const auto box = in.byte() % 2 ? TextBox::Time : TextBox::Misses;
        screen.typed(box, in.text(in.byte() % 16));
        break;
    }
    case 8:
    case 9: pressKey(screen, in); break;
    case 10: {
        const std::uint8_t b = in.byte();
        if (b & 1)
            screen.focus(Focus::Palette, b / 2 % 8 - 1);
        else
            screen.focus(Focus::Board, b / 2 % 38 - 1);
        break;
    }
    case 11: solveOneCell(screen, form, in.byte()); break;
    }
    ++events;
    screen.check();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FakeHost host;
    FormModel form(host);
    Screen screen(form);
    events = 0;
    screen.load();
    screen.check(true);
    Input in(data, size);
    while (!in.atEnd())
        play(screen, form, in);
    screen.check(true);
    return 0;
}
