/*
 * Drives the form's model without a window: each test types, clicks or presses keys on it, then
 * checks the Changes it returns. Changes carries two separate things, which parts need repainting
 * or renaming and the news to be spoken, and many tests check that one can come without the other.
 * A fake host counts the beeps. The later tests send keys through the model's two cursors and
 * compare the commands that come back.
 */
#include "FormModel.h"

#include "FakeHost.h"

#include "PuzzleBook.h"

#include <gtest/gtest.h>

#include <string>

using namespace form;
using game::CellIndex;

namespace {

// Problem 1: cells 2 and 3 wait for 4 (green) and 2 (blue); cell 0 is a
// given 5; its answer has 3 (yellow, the colour selected at start) in cell 8.
constexpr CellIndex kGreenCell = 2;
// Cells are counted row by row, six to a row: 8 = 1 * 6 + 2, so this one is spoken as row 2,
// column 3.
constexpr CellIndex kYellowCell = 8;
constexpr CellIndex kGivenCell = 0;

// Each test gets a new model, loaded but with no problem set; what load() reported is dropped, so
// later checks see only the test's own changes.
class FormModelTest : public testing::Test {
protected:
    void SetUp() override { model.load(); }

    // Returns the changes of the click alone; those of the typing before it are not kept.
    Changes setProblem(const std::string& number)
    {
        model.typed(TextBox::ProblemNumber, number);
        return model.clickButton(Button::SetProblem);
    }

    // Declared before the model, which is constructed with it: members are built in this order.
    FakeHost host;
    FormModel model{host};
};

TEST(FormModelLoad, MarksEveryControlAndTellsNothing)
{
    // A host and model of its own, since the fixture has already called load() on the shared one
    // and the result is what is tested here.
    FakeHost host;
    FormModel model(host);
    const Changes all = model.load();
    EXPECT_TRUE(all.cells.all());
    EXPECT_TRUE(all.answers.all());
    EXPECT_TRUE(all.selected && all.message);
    EXPECT_EQ(all.texts, (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(all.news, "");
    EXPECT_EQ(model.text(TextBox::Time), "-1:-1:-1");
    EXPECT_EQ(model.cellSpokenName(0), "問題未設定、1行1列");
}

TEST_F(FormModelTest, ATickChangesTheTimeBoxAloneAndIsNeverTold)
{
    setProblem("1");
    const Changes tick = model.tick();
    // The third flag is the time box's.
    EXPECT_EQ(tick.texts, (std::array<bool, 3>{false, false, true}));
    EXPECT_TRUE(tick.cells.none() && tick.answers.none() && !tick.selected && !tick.message);
    EXPECT_EQ(tick.news, "");
    // Each part is padded with a space to two characters, so one second reads " 0: 0: 1".
    EXPECT_EQ(model.text(TextBox::Time), " 0: 0: 1");
}

TEST_F(FormModelTest, SettingAProblemRepaintsTheBoardAndTellsTheRule)
{
    const Changes set = setProblem("1");
    EXPECT_EQ(set.cells.count(), 36u) << "every cell leaves its design colour";
    EXPECT_TRUE(set.answers.all());
    // A cell needs a new spoken name when either its colour or its answer changes, hence the union
    // of the two sets.
    EXPECT_EQ(set.renamed, set.cells | set.answers);
    EXPECT_EQ(set.news, "お手つきは１０回までです。");
    // The same problem again repaints nothing, and the rule is told again.
    const Changes again = model.clickButton(Button::SetProblem);
    EXPECT_TRUE(again.cells.none());
    EXPECT_FALSE(again.message);
    EXPECT_EQ(again.news, "お手つきは１０回までです。");
}

TEST_F(FormModelTest, APlacementChangesItsCellAndTellsTheColour)
{
    setProblem("1");
    const Changes placed = model.clickCell(kYellowCell);
    EXPECT_EQ(placed.cells.count(), 1u);
    EXPECT_TRUE(placed.cells.test(kYellowCell) && placed.renamed.test(kYellowCell));
    EXPECT_EQ(placed.texts, (std::array<bool, 3>{false, false, false})) << "the boxes' texts stay as they were";
    EXPECT_EQ(placed.news, "黄");
    EXPECT_EQ(model.cellSpokenName(kYellowCell), "黄、2行3列");
    EXPECT_EQ(host.beeps, 0);
}

TEST_F(FormModelTest, AMissTellsTheNewCountAndChangesNoCell)
{
    setProblem("1");
    // The order matters, as the count runs on through the loop: yellow on the cell that waits for
    // green is miss 1, and a click on a given cell is miss 2.
    for (const auto& [cell, news] : {std::pair{kGreenCell, "お手つき 1回"}, std::pair{kGivenCell, "お手つき 2回"}}) {
        const Changes miss = model.clickCell(cell);
        EXPECT_TRUE(miss.cells.none());
        EXPECT_TRUE(miss.text(TextBox::Misses));
        EXPECT_EQ(miss.news, news);
    }
    EXPECT_EQ(model.text(TextBox::Misses), "2");
}

TEST_F(FormModelTest, TheTenthMissTellsTheCountThenTheMessage)
{
    setProblem("1");
    Changes last;
    for (int miss = 0; miss < 10; ++miss)
        last = model.clickCell(kGivenCell);
    // One click gives two pieces of news, joined by the Japanese comma with the count first.
    EXPECT_EQ(last.news, "お手つき 10回、お手つきを１０回したのでやり直しです。");
    EXPECT_TRUE(last.text(TextBox::Time)) << "the time box is cleared";
    // Unjudged from now on: nothing to tell.
    EXPECT_EQ(model.clickCell(kGivenCell).news, "");
}

TEST_F(FormModelTest, AChosenColourIsToldAlsoWhenItWasSelectedAlready)
{
    model.pressSwatch(1);
    // clickSwatch takes no index: it acts on the swatch pressed just before. Swatches count from 0
    // and colour numbers from 1, so swatch 1 is number 2, blue.
    EXPECT_EQ(model.clickSwatch().news, "選択色 青");
    const Changes same = model.chooseSwatch(1);
    EXPECT_FALSE(same.selected);
    EXPECT_EQ(same.news, "選択色 青");
    // The box showing the selected colour has a prefix in its name; a palette swatch is named by
    // its colour alone.
    EXPECT_EQ(model.swatchSpokenName(game::kSelectedSwatch), "選択色 青");
    EXPECT_EQ(model.swatchSpokenName(3), "緑");
}

TEST_F(FormModelTest, ASteppedNumberIsToldAlsoAgainstItsLimit)
{
    EXPECT_EQ(model.clickButton(Button::StepUp).news, "2");
    model.typed(TextBox::ProblemNumber, "100");
    const Changes limit = model.clickButton(Button::StepUp);
    // Repainting and telling part ways here: the text stays 100 so nothing is marked, yet the
    // press still gets a spoken reply.
    EXPECT_FALSE(limit.text(TextBox::ProblemNumber)) << "the box shows 100 already";
    EXPECT_EQ(limit.news, "100");
}

TEST_F(FormModelTest, ShownAnswersAreInTheCellsNames)
{
    setProblem("1");
    const Changes shown = model.clickButton(Button::ToggleAnswers);
    EXPECT_TRUE(shown.answers.all() && shown.renamed.all() && shown.cells.none());
    EXPECT_EQ(shown.news, "");
    // The name gives the cell's state (empty), then the answer (green), then the place: cell 2 is
    // row 1, column 3.
    EXPECT_EQ(model.cellSpokenName(kGreenCell), "空き、答え 緑、1行3列");
}

TEST_F(FormModelTest, ATypedTextIsTheGamesAndIsNotGivenBack)
{
    model.typed(TextBox::ProblemNumber, "7");
    EXPECT_EQ(model.game().problemNumberText(), "7");
    const Changes set = model.clickButton(Button::SetProblem);
    // The caller's box already shows the 7 it reported, so it is not told to write it again.
    EXPECT_FALSE(set.text(TextBox::ProblemNumber));
    // Compared with puzzle 7's own solution, which shows that the typed number was the one used.
    EXPECT_EQ(model.game().answerColour(0), game::colourOfNumber(game::puzzle(7).solution[0]));
    // What the player types into the other boxes is overwritten by the game
    // the next time it writes them.
    model.typed(TextBox::Misses, "九");
    // The text typed over the count has no effect on it: this first miss writes "1", and the box
    // is marked as changed.
    EXPECT_TRUE(model.clickCell(kGivenCell).text(TextBox::Misses));
    EXPECT_EQ(model.text(TextBox::Misses), "1");
}

TEST_F(FormModelTest, CompletionTellsTheLastColourAndTheTime)
{
    setProblem("1");
    const game::Puzzle& p = game::puzzle(1);
    Changes last;
    for (CellIndex i = 0; i < game::kCellCount; ++i)
        if (p.givens[static_cast<std::size_t>(i)] == 0) {
            // Fills each blank cell (a given of 0) with its solution: number n is swatch n - 1, so
            // a 4 is chosen as swatch 3. The Changes of the choice are overwritten at once by
            // those of the click.
            last = model.chooseSwatch(static_cast<game::PaletteIndex>(p.solution[static_cast<std::size_t>(i)] - 1));
            last = model.clickCell(i);
        }
    // The colour of the last cell first, then the message with the time.
    EXPECT_TRUE(last.news.ends_with("、正解です。時間は 0: 0: 0でした。")) << last.news;
    EXPECT_TRUE(last.message);
    // Counted over the whole run, so the placements on the way add no beep of their own.
    EXPECT_EQ(host.beeps, 1);
}

using Kind = KeyCommand::Kind;

struct KeyCase {
    const char* what;
    Focus focus;
    // Written in the table as key, digit, held down, modified; parts left out keep their defaults.
    KeyPress press;
    // The number's meaning goes with the kind: a cell for Move on the board and ClickCell, a
    // swatch for ChooseSwatch, a button for PressButton.
    KeyCommand command;
};

class FormModelKeys : public FormModelTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(FormModelKeys, MapsTheKey)
{
    const KeyCase& c = GetParam();
    // Cell 7 is row 2, column 2, so it has a neighbour on each side: right is 8, left 6 and up 7 -
    // 6 = 1. The palette's cursor starts elsewhere, at 2, so a command taken from the wrong cursor
    // would show.
    model.boardCursor().moveTo(7);
    model.paletteCursor().moveTo(2);
    // The last argument is the button with the focus; the "button enter" row expects that button
    // back.
    EXPECT_EQ(model.key(c.focus, c.press, Button::ToggleAnswers), c.command) << c.what;
}

// Digits 1 to 6 choose swatches 0 to 5, so 5 gives 4 and 7 is passed on. A held Enter is
// swallowed, which keeps it from clicking again and again.
INSTANTIATE_TEST_SUITE_P(
    Table, FormModelKeys,
    testing::Values(
        KeyCase{"board right", Focus::Board, {Key::Right}, {Kind::Move, 8}},
        KeyCase{"board up", Focus::Board, {Key::Up}, {Kind::Move, 1}},
        KeyCase{"board left at the edge", Focus::Board, {Key::Left, 0}, {Kind::Move, 6}},
        KeyCase{"board space", Focus::Board, {Key::Space}, {Kind::ClickCell, 7}},
        KeyCase{"board held enter", Focus::Board, {Key::Enter, 0, true}, {Kind::Swallow}},
        KeyCase{"board digit", Focus::Board, {Key::Digit, 5}, {Kind::ChooseSwatch, 4}},
        KeyCase{"board digit 7", Focus::Board, {Key::Digit, 7}, {Kind::PassOn}},
        KeyCase{"board shift+right", Focus::Board, {Key::Right, 0, false, true}, {Kind::PassOn}},
        KeyCase{"palette up", Focus::Palette, {Key::Up}, {Kind::Stay, 2}},
        KeyCase{"palette enter", Focus::Palette, {Key::Enter}, {Kind::ChooseSwatch, 2}},
        KeyCase{"number enter", Focus::ProblemNumber, {Key::Enter}, {Kind::PressButton, 0}},
        KeyCase{"number down", Focus::ProblemNumber, {Key::Down}, {Kind::PressButton, 3}},
        KeyCase{"number digit", Focus::ProblemNumber, {Key::Digit, 5}, {Kind::PassOn}},
        KeyCase{"button enter", Focus::Button, {Key::Enter}, {Kind::PressButton, 1}},
        KeyCase{"button space", Focus::Button, {Key::Space}, {Kind::PassOn}},
        KeyCase{"time box F1", Focus::OtherTextBox, {Key::F1}, {Kind::ShowHelp}},
        KeyCase{"board F2", Focus::Board, {Key::F2}, {Kind::ToggleMarks}},
        KeyCase{"ctrl+F2", Focus::Board, {Key::F2, 0, false, true}, {Kind::PassOn}}));

TEST_F(FormModelTest, CursorsStopAtTheEdgesAndTellTheBoxAgain)
{
    // Five steps lead from cell 0 to 30 (5 * 6), the first cell of the last row; the other two
    // must leave the cursor there.
    for (int step = 0; step < 7; ++step)
        model.key(Focus::Board, {Key::Down});
    EXPECT_EQ(model.boardCursor().current(), 30);
    EXPECT_EQ(model.key(Focus::Board, {Key::Down}), (KeyCommand{Kind::Stay, 30}));
    // A key that moves nothing still gets an answer: the name of the box the cursor stays on.
    EXPECT_EQ(model.stayNews(Focus::Board), "問題未設定、6行1列");
    // A colour key moves the palette's cursor to its colour.
    model.key(Focus::Board, {Key::Digit, 6});
    // Digit 6 is swatch 5, the last one, so Right has nowhere to go from it.
    EXPECT_EQ(model.paletteCursor().current(), 5);
    EXPECT_EQ(model.key(Focus::Palette, {Key::Right}), (KeyCommand{Kind::Stay, 5}));
    EXPECT_EQ(model.stayNews(Focus::Palette), "紫");
}

} // namespace
