/*
 * Plays the game without a window: the tests call the game's edit, press, click and tick methods
 * and read back its colours, texts and counts, while a fake host records beeps and whether the
 * timer runs. Boards are compared as strings of digits, so a failure shows the whole grid. A round
 * starts by typing a number and setting the problem; placing a colour takes a swatch press, a
 * swatch click and then a cell click. The design tests build their own game, the others share a
 * fixture that has already started one.
 */
#include "PuzzleGame.h"

#include "FakeHost.h"
#include "PuzzleBook.h"

#include <gtest/gtest.h>

#include <string>

using namespace game;

namespace {

// Laid out as grid() writes a board: six digits a row, rows parted by one blank, so cell 6 is the
// first digit after the first blank.
constexpr const char* kProblemOneGivens = "530000 000000 050300 002000 006040 000020";
constexpr const char* kProblemOneSolution = "534216 623451 251364 142635 316542 465123";

// Colours written as the book writes them: the colour number, 0 for an empty
// cell, '.' for anything else (the design-time backgrounds).
char digitOf(Colour c)
{
    if (c == kEmptyColour)
        return '0';
    for (PaletteIndex k = 0; k < kPaletteSize; ++k)
        if (paletteColour(k) == c)
            return static_cast<char>('1' + k);
    return '.';
}

// Takes any callable from cell to colour, so the board and the answers are written by the same
// code and can be compared with each other.
template <typename ColourOf>
std::string grid(ColourOf colourOf)
{
    std::string text;
    for (CellIndex i = 0; i < kCellCount; ++i) {
        if (i > 0 && i % kGridSize == 0)
            text += ' ';
        text += digitOf(colourOf(i));
    }
    return text;
}

std::string board(const PuzzleGame& g) { return grid([&](CellIndex i) { return g.cellColour(i); }); }
std::string answers(const PuzzleGame& g) { return grid([&](CellIndex i) { return g.answerColour(i); }); }

int visibleAnswers(const PuzzleGame& g)
{
    int shown = 0;
    for (CellIndex i = 0; i < kCellCount; ++i)
        shown += g.answerVisible(i);
    return shown;
}

// Holds a started game with no problem set yet. The helpers go through the same calls a player's
// actions make, so they change the selected colour, the misses and the messages as real play does.
class PuzzleGameTest : public testing::Test {
protected:
    void SetUp() override { game.start(); }

    void set(const std::string& number)
    {
        game.editProblemNumberText(number);
        game.setProblem();
    }
    // The press records which swatch was hit and the click then takes its colour, so both are
    // needed, in this order.
    void choose(PaletteIndex k)
    {
        game.pressSwatch(k);
        game.clickSwatch();
    }
    // Needs a laid-out problem: a design-time background reads as '.', which would come out here
    // as -2 and not as a colour number.
    ColourNumber answerAt(CellIndex i) const { return static_cast<ColourNumber>(digitOf(game.answerColour(i)) - '0'); }
    void place(CellIndex i, ColourNumber n)
    {
        // Colour number n sits at palette index n - 1. The choice stays selected after the cell
        // click.
        choose(static_cast<PaletteIndex>(n - 1));
        game.clickCell(i);
    }
    // The first empty cell, or the first whose answer is `n` when n is given.
    CellIndex emptyCell(ColourNumber n = 0) const
    {
        for (CellIndex i = 0; i < kCellCount; ++i)
            if (game.cellColour(i) == kEmptyColour && (n == 0 || answerAt(i) == n))
                return i;
        // No cell matches; the callers pick problems and numbers for which one exists.
        return -1;
    }
    // Places the right colour on every empty cell but the last `leave`.
    void solveAllBut(int leave)
    {
        // Counts the empty cells once and then counts down, so the loop ends even if a placement
        // is refused. Called again with a smaller `leave`, it goes on from the board as it stands.
        int empty = 0;
        for (CellIndex i = 0; i < kCellCount; ++i)
            empty += game.cellColour(i) == kEmptyColour;
        for (; empty > leave; --empty) {
            const CellIndex i = emptyCell();
            place(i, answerAt(i));
        }
    }
    void ticks(int n)
    {
        for (int k = 0; k < n; ++k)
            game.tick();
    }

    // Declared before the game, which is built from it: members are initialised in order of
    // declaration and destroyed in reverse.
    FakeHost host;
    PuzzleGame game{host};
};

} // namespace

TEST(PuzzleGameDesign, StartStopsTheClockAtMinusOneAndKeepsTheDesignBoard)
{
    FakeHost host;
    host.timerRunning = true; // as the toolkit creates it
    PuzzleGame game(host);
    game.start();

    EXPECT_FALSE(host.timerRunning);
    EXPECT_EQ(game.clock().elapsedSeconds(), -1);
    EXPECT_EQ(game.timeText(), "-1:-1:-1");
    EXPECT_EQ(game.timeBoxText(), "-1:-1:-1");
    EXPECT_EQ(game.missText(), "");
    EXPECT_EQ(game.messageText(), "");
    EXPECT_EQ(game.problemNumberText(), "1");
    EXPECT_EQ(game.selectedColour(), kInitialSelectedColour);
    EXPECT_EQ(visibleAnswers(game), kCellCount);
    for (CellIndex i = 0; i < kCellCount; ++i) {
        EXPECT_EQ(game.cellColour(i), isDiagonal(i) ? kDiagonalCellColour : Colour()) << i;
        EXPECT_EQ(game.answerColour(i), isDiagonal(i) ? kDiagonalAnswerColour : Colour()) << i;
    }
}

TEST(PuzzleGameDesign, CellClicksAreIgnoredUntilAProblemIsLaidOut)
{
    FakeHost host;
    PuzzleGame game(host);
    game.start();
    const std::string before = board(game);
    game.clickCell(0);
    game.editProblemNumberText("11"); // no such problem: clock runs, board stays
    game.setProblem();
    // The clock runs by now, but no problem has been laid out, so this click must be ignored like
    // the first: no beep and no miss.
    game.clickCell(1);

    EXPECT_EQ(board(game), before);
    EXPECT_EQ(host.beeps, 0);
    EXPECT_EQ(game.missCount(), 0);
    EXPECT_EQ(game.messageText(), PuzzleGame::kRuleMessage);
    EXPECT_TRUE(host.timerRunning);
}

TEST_F(PuzzleGameTest, NumbersThatNameAProblemLayOutItsBoardWithHiddenAnswers)
{
    for (const char* text : {"1", "01", "1.0", " 1 ", "+1", "1e0", "１"}) {
        SCOPED_TRACE(text);
        // A new host and game hide the fixture's, so each text starts from the design board;
        // otherwise the board left by the text before would pass for a fresh one.
        FakeHost host;
        PuzzleGame game(host);
        game.start();
        game.editProblemNumberText(text);
        game.setProblem();

        EXPECT_EQ(board(game), kProblemOneGivens);
        EXPECT_EQ(answers(game), kProblemOneSolution);
        EXPECT_EQ(visibleAnswers(game), 0);
        EXPECT_EQ(game.missCount(), 0);
        EXPECT_EQ(game.missText(), "0");
        EXPECT_EQ(game.messageText(), "お手つきは１０回までです。");
        EXPECT_EQ(game.clock().elapsedSeconds(), 0);
        EXPECT_EQ(game.timeBoxText(), " 0: 0: 0");
        EXPECT_TRUE(host.timerRunning);
    }
}

TEST_F(PuzzleGameTest, EachNumberSetsItsOwnProblemAndFourEqualsFive)
{
    set("4");
    // Joining the two grids makes the comparison below cover givens and solution at once.
    const std::string four = board(game) + answers(game);
    set("5");
    EXPECT_EQ(board(game) + answers(game), four);

    set("7");
    EXPECT_EQ(board(game), "000200 230000 001000 010000 000600 100004");
    EXPECT_EQ(answers(game), "645213 234165 561432 312546 453621 126354");
}

TEST_F(PuzzleGameTest, NumbersWithoutAProblemRestartTheRoundButKeepTheBoard)
{
    for (const char* text : {"0", "11", "100", "2.5", "-0", "abc", "", "1e999"}) {
        SCOPED_TRACE(text);
        set("2");
        // Together with the next steps this leaves every part of the round changed: a painted
        // cell, a miss, five seconds and shown answers. What the new number resets can then be
        // told from what it keeps.
        place(emptyCell(), answerAt(emptyCell()));
        game.clickCell(0); // a given: a miss
        ticks(5);
        game.toggleAnswers();
        const std::string before = board(game) + answers(game);
        // Cleared by hand so that finding it true below proves that setting the number started the
        // timer again.
        host.timerRunning = false;

        set(text);
        EXPECT_EQ(board(game) + answers(game), before);
        EXPECT_EQ(visibleAnswers(game), kCellCount);
        EXPECT_EQ(game.missCount(), 0);
        EXPECT_EQ(game.missText(), "0");
        EXPECT_EQ(game.clock().elapsedSeconds(), 0);
        EXPECT_EQ(game.timeBoxText(), " 0: 0: 0");
        EXPECT_EQ(game.messageText(), PuzzleGame::kRuleMessage);
        EXPECT_TRUE(host.timerRunning);
    }
}

TEST_F(PuzzleGameTest, AnswersShowAndHideTogetherWithoutTouchingTheRound)
{
    game.toggleAnswers();
    EXPECT_EQ(visibleAnswers(game), 0);
    game.toggleAnswers();
    EXPECT_EQ(visibleAnswers(game), kCellCount);

    set("3");
    // One miss and two seconds give the round values other than zero, so a reset by the toggle
    // would show.
    game.clickCell(0);
    ticks(2);
    const std::string before = board(game) + game.missText() + game.timeBoxText();
    game.toggleAnswers();
    EXPECT_EQ(visibleAnswers(game), kCellCount);
    EXPECT_EQ(board(game) + game.missText() + game.timeBoxText(), before);
    EXPECT_EQ(game.missCount(), 1);
    EXPECT_EQ(game.clock().elapsedSeconds(), 2);
}

TEST_F(PuzzleGameTest, StepButtonsKeepTheNumberWithinOneToHundred)
{
    using Step = PuzzleGame::Step;
    // Up caps its result at 100 but lets -2 stand; Down turns a result of zero or below into 1 but
    // lets 0.1 and 1e+300 stand. Text that is not a number gives 1 either way.
    const struct {
        const char* text;
        Step step;
        const char* result;
    } cases[] = {
        {"1", Step::Up, "2"},       {"99", Step::Up, "100"},     {"100", Step::Up, "100"},
        {"250", Step::Up, "100"},   {"-3", Step::Up, "-2"},      {"2.5", Step::Up, "3.5"},
        {"１０", Step::Up, "11"},   {"abc", Step::Up, "1"},      {"", Step::Up, "1"},
        {"2", Step::Down, "1"},     {"1", Step::Down, "1"},      {"-5", Step::Down, "1"},
        {"0.5", Step::Down, "1"},   {"2.5", Step::Down, "1.5"},  {"1.1", Step::Down, "0.1"},
        {"1e300", Step::Down, "1e+300"}, {"1e999", Step::Down, "1"}, {" ", Step::Down, "1"},
    };
    for (const auto& c : cases) {
        game.editProblemNumberText(c.text);
        game.stepProblemNumber(c.step);
        EXPECT_EQ(game.problemNumberText(), c.result) << '"' << c.text << (c.step == Step::Up ? "\" up" : "\" down");
    }
}

TEST_F(PuzzleGameTest, TicksAdvanceTheClockUntilItsLimit)
{
    set("1");
    ticks(61);
    EXPECT_EQ(game.timeBoxText(), " 0: 1: 1");
    // With the 61 ticks before, this is well past 32767 seconds, so the clock must have stopped
    // counting on the way.
    ticks(40000);
    EXPECT_EQ(game.clock().elapsedSeconds(), PlayClock::kMaximum);
    EXPECT_EQ(game.timeBoxText(), " 9: 6: 7");
}

TEST_F(PuzzleGameTest, RightColourOnAnEmptyCellPaintsIt)
{
    set("1");
    const CellIndex i = emptyCell();
    place(i, answerAt(i));
    EXPECT_EQ(game.cellColour(i), colourOfNumber(answerAt(i)));
    EXPECT_EQ(host.beeps, 0);
    EXPECT_EQ(game.missCount(), 0);
    EXPECT_EQ(game.missText(), "0");
}

TEST_F(PuzzleGameTest, TheInitialYellowPlacesBeforeAnyPaletteClick)
{
    set("1");
    // Colour number 3 is the yellow selected at the start, so the click is right without choosing
    // a swatch.
    const CellIndex i = emptyCell(3);
    game.clickCell(i);
    EXPECT_EQ(game.cellColour(i), colourOfNumber(3));
    EXPECT_EQ(host.beeps, 0);
}

TEST_F(PuzzleGameTest, EveryOtherClickIsAMissThatLeavesTheCell)
{
    // In problem 1 cell 0 is a given and cell 2 is empty with answer 4. Painting cell 2 first
    // turns its right colour into a miss as well.
    const struct {
        const char* what;
        CellIndex cell;
        bool rightColour;
        bool paintFirst;
    } cases[] = {
        {"wrong colour on an empty cell", 2, false, false},
        {"right colour on a given cell", 0, true, false},
        {"right colour on a painted cell", 2, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        set("1");
        if (c.paintFirst)
            place(c.cell, answerAt(c.cell));
        const Colour before = game.cellColour(c.cell);
        // Setting a problem clears the misses but not the host's count of beeps, so beeps are
        // compared with the count before the click.
        const int beeps = host.beeps;
        const ColourNumber right = answerAt(c.cell);
        // right % 6 + 1 is a different number that stays within 1 to 6: 4 becomes 5, and 6 wraps
        // round to 1.
        place(c.cell, c.rightColour ? right : static_cast<ColourNumber>(right % 6 + 1));

        EXPECT_EQ(game.cellColour(c.cell), before);
        EXPECT_EQ(host.beeps, beeps + 1);
        EXPECT_EQ(game.missCount(), 1);
        EXPECT_EQ(game.missText(), "1");
    }
}

TEST_F(PuzzleGameTest, TheTenthMissEndsTheAttemptAndLaterClicksAreNotJudged)
{
    set("1");
    ticks(3);
    // Cell 0 is a given, so clicking it is a miss whatever colour is selected.
    for (int miss = 1; miss <= 9; ++miss)
        game.clickCell(0);
    EXPECT_EQ(game.messageText(), PuzzleGame::kRuleMessage);
    EXPECT_TRUE(host.timerRunning);

    game.clickCell(0);
    EXPECT_EQ(game.missCount(), 10);
    EXPECT_EQ(game.missText(), "10");
    EXPECT_EQ(game.messageText(), "お手つきを１０回したのでやり直しです。");
    EXPECT_FALSE(host.timerRunning);
    // The tenth miss blanks the time box while the clock keeps its time. The next click, though
    // not judged, writes the time back, as the end of this test shows.
    EXPECT_EQ(game.timeBoxText(), "");
    EXPECT_EQ(game.timeText(), " 0: 0: 3");
    EXPECT_EQ(host.beeps, 10);

    const CellIndex i = emptyCell();
    place(i, answerAt(i)); // right, but no longer judged
    EXPECT_EQ(game.cellColour(i), kEmptyColour);
    EXPECT_EQ(game.missCount(), 10);
    EXPECT_EQ(host.beeps, 10);
    EXPECT_EQ(game.missText(), "10");
    EXPECT_EQ(game.timeBoxText(), " 0: 0: 3");
}

TEST_F(PuzzleGameTest, FillingTheLastCellAnnouncesTheTimeAndStopsTheClock)
{
    set("1");
    // 205 seconds are 3 * 60 + 25, the 3: 25 in the message below.
    ticks(205);
    solveAllBut(1);
    EXPECT_EQ(game.messageText(), PuzzleGame::kRuleMessage);
    // Taken before the last cell so that finishing can be shown to stop the timer exactly once;
    // setting up the round may have stopped it too.
    const int stops = host.timerStops;

    solveAllBut(0);
    EXPECT_EQ(game.messageText(), "正解です。時間は 0: 3: 25でした。");
    EXPECT_EQ(game.timeBoxText(), " 0: 3: 25");
    EXPECT_FALSE(host.timerRunning);
    EXPECT_EQ(host.timerStops, stops + 1);
    // No miss has been made, so this one beep belongs to the completed board.
    EXPECT_EQ(host.beeps, 1);
    EXPECT_EQ(board(game), kProblemOneSolution);

    // A full board stays full: the next click is a miss and announces it again.
    game.clickCell(7);
    EXPECT_EQ(game.missCount(), 1);
    // The one beep from before, one for the miss and one for the board being announced again.
    EXPECT_EQ(host.beeps, 3);
    EXPECT_EQ(game.messageText(), "正解です。時間は 0: 3: 25でした。");
}

TEST_F(PuzzleGameTest, APressWithoutAClickRecordsTheSwatchButKeepsTheColour)
{
    set("1");
    game.pressSwatch(4);
    EXPECT_EQ(game.selectedIndex(), 4);
    EXPECT_EQ(game.selectedColour(), kInitialSelectedColour);

    // The cell wants yellow, so it is painted only if the press alone left the selected colour as
    // it was.
    const CellIndex i = emptyCell(3);
    game.clickCell(i);
    EXPECT_EQ(game.cellColour(i), kInitialSelectedColour);

    choose(1);
    EXPECT_EQ(game.selectedIndex(), 1);
    EXPECT_EQ(game.selectedColour(), paletteColour(1));
}

TEST_F(PuzzleGameTest, TheSelectedSwatchAndMissingSwatchesChangeNothing)
{
    choose(0);
    // Choosing the swatch that shows the selection moves the index to it but leaves the colour of
    // swatch 0 selected.
    choose(kSelectedSwatch);
    EXPECT_EQ(game.selectedIndex(), kSelectedSwatch);
    EXPECT_EQ(game.selectedColour(), paletteColour(0));

    // Indexes without a swatch must not disturb the one recorded last.
    for (PaletteIndex k : {6, 7, 8, -1, 10})
        game.pressSwatch(k);
    EXPECT_EQ(game.selectedIndex(), kSelectedSwatch);
}

TEST_F(PuzzleGameTest, TheChosenColourCarriesOverToTheNextProblem)
{
    // Chosen before the problem is set, to show that a new round resets neither the colour nor the
    // index.
    choose(5);
    set("2");
    EXPECT_EQ(game.selectedColour(), paletteColour(5));
    EXPECT_EQ(game.selectedIndex(), 5);
}

TEST_F(PuzzleGameTest, TheGameOverwritesWhatWasTypedIntoTheMissAndTimeBoxes)
{
    set("1");
    game.editMissText("abc");
    game.editTimeBoxText("xyz");
    // Typing changes the box alone; the time text still comes from the clock. A tick then rewrites
    // the time box, but the miss box keeps what was typed until the next miss.
    EXPECT_EQ(game.timeText(), " 0: 0: 0");
    game.tick();
    EXPECT_EQ(game.timeBoxText(), " 0: 0: 1");
    EXPECT_EQ(game.missText(), "abc");
    game.clickCell(0);
    // The count is kept apart from the box, so the typed abc does not affect it.
    EXPECT_EQ(game.missText(), "1");
}
