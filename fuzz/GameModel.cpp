/*
 * States the game's rules a second time, so that the real game can be checked against them after
 * each operation. run() performs an operation on the game while expect() applies the same one to a
 * model; observe() then reads the game and its host into the same kind of record, and
 * firstDifference() compares the two. brokenInvariant() needs no model: it looks only at the
 * states just before and after. Model and game must start alike and receive the same operations in
 * the same order, or every later comparison is off.
 */
#include "GameModel.h"

#include "NumberText.h"
#include "PuzzleBook.h"

#include <algorithm>

using namespace game;

namespace fuzz {
namespace {

bool anyEmpty(const std::array<Colour, kCellCount>& cells)
{
    return std::find(cells.begin(), cells.end(), kEmptyColour) != cells.end();
}

// The stored problem that the box names: the first of 1..10 equal to the
// number read, or 0 for none.
int problemNamed(const std::string& text)
{
    // The value is compared, not the text, and it must match exactly: a value between two whole
    // numbers names no problem, nor does a text without a value.
    const auto n = numberFromText(text);
    for (int k = 1; n && k <= kProblemCount; ++k)
        if (*n == k)
            return k;
    return 0;
}

// The box may hold numbers up to 100, more than there are problems. Values outside the limits are
// pulled in by a step towards them: up from 250 gives "100", down from -5 gives "1".
std::string stepped(const std::string& text, bool up)
{
    const auto v = numberFromText(text);
    if (!v)
        return "1"; // a text with no value starts over from the first problem
    if (up)
        return *v >= 100 ? "100" : textFromNumber(*v + 1);
    return *v <= 1 ? "1" : textFromNumber(*v - 1);
}

// Overwrites the time box as well, so whatever was typed there lasts only until the next operation
// that shows the time.
void showTime(Observed& m)
{
    m.timeText = formatTime(m.clock);
    m.timeBoxText = m.timeText;
}

void expectSetProblem(Observed& m)
{
    // These resets come before the number is looked at. A number that names no problem therefore
    // still restarts the clock and clears the misses, while cells, answers and hasProblem stay as
    // they were.
    m.timerRunning = true;
    m.misses = 0;
    m.clock = 0;
    m.missText = "0";
    m.messageText = PuzzleGame::kRuleMessage;
    showTime(m);
    const int k = problemNamed(m.problemNumberText);
    if (k == 0)
        return;
    const Puzzle& p = puzzle(k);
    m.visible.fill(false);
    for (std::size_t i = 0; i < kCellCount; ++i) {
        m.answers[i] = colourOfNumber(p.solution[i]);
        // A given of 0 marks a cell the player has to fill.
        m.cells[i] = p.givens[i] == 0 ? kEmptyColour : colourOfNumber(p.givens[i]);
    }
    m.hasProblem = true;
}

void expectClickCell(Observed& m, CellIndex i)
{
    if (!m.hasProblem || !isCell(i))
        return;
    const auto at = static_cast<std::size_t>(i);
    // Once the limit is reached, a click neither paints nor counts as a miss, but the texts below
    // are still refreshed.
    const bool judged = m.misses < PuzzleGame::kMissLimit;
    // The cell must also be empty, so clicking a painted cell is a miss even with its own colour
    // selected.
    const bool right = m.answers[at] == m.selected && m.cells[at] == kEmptyColour;
    if (judged && right)
        m.cells[at] = m.selected;
    const bool missed = judged && !right;
    if (missed) {
        ++m.beeps;
        ++m.misses;
    }
    m.missText = textFromNumber(m.misses);
    showTime(m);
    // Has to follow showTime(), which would fill the time box again. Requiring `missed` makes this
    // happen on the click that brings the count from 9 to 10 and not on later ones.
    if (missed && m.misses == PuzzleGame::kMissLimit) {
        m.messageText = PuzzleGame::kFailedMessage;
        m.timerRunning = false;
        m.timeBoxText.clear();
    }
    // Completion is tested on every click that gets this far, not just on one that painted. On a
    // full board with 9 misses, a click counts the tenth miss, beeps and sets the failure message;
    // then the solved message replaces it, the time box is filled again and a second beep follows.
    if (anyEmpty(m.cells))
        return;
    m.messageText = std::string(PuzzleGame::kSolvedPrefix) + m.timeText + PuzzleGame::kSolvedSuffix;
    m.timeBoxText = m.timeText;
    m.timerRunning = false;
    ++m.beeps;
}

} // namespace

void observe(const PuzzleGame& game, const FakeHost& host, Observed& seen)
{
    // `host` must be the one this game reports to, since the alerts and the timer state are read
    // from it and not from the game.
    for (CellIndex i = 0; i < kCellCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        seen.cells[at] = game.cellColour(i);
        seen.answers[at] = game.answerColour(i);
        seen.visible[at] = game.answerVisible(i);
    }
    seen.selected = game.selectedColour();
    seen.selectedIndex = game.selectedIndex();
    seen.misses = game.missCount();
    seen.clock = game.clock().elapsedSeconds();
    seen.timeText = game.timeText();
    seen.problemNumberText = game.problemNumberText();
    seen.missText = game.missText();
    seen.timeBoxText = game.timeBoxText();
    seen.messageText = game.messageText();
    seen.hasProblem = game.hasProblem();
    seen.beeps = host.beeps;
    seen.timerRunning = host.timerRunning;
}

// Must match a newly constructed game field by field, or the first comparison fails. What is not
// set here keeps Observed's defaults: the texts are empty, no problem is laid out and the timer is
// stopped.
Observed designState()
{
    Observed m;
    for (CellIndex i = 0; i < kCellCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        m.cells[at] = isDiagonal(i) ? kDiagonalCellColour : Colour();
        m.answers[at] = isDiagonal(i) ? kDiagonalAnswerColour : Colour();
        m.visible[at] = true;
    }
    m.selected = kInitialSelectedColour;
    m.clock = PlayClock::kUnset;
    m.problemNumberText = "1";
    return m;
}

// The order only decides which name is reported when several fields differ. A field added to
// Observed goes unchecked until it is read in observe() and compared here.
const char* firstDifference(const Observed& a, const Observed& b)
{
    if (a.cells != b.cells)
        return "cell colours";
    if (a.answers != b.answers)
        return "answer colours";
    if (a.visible != b.visible)
        return "answer visibility";
    if (a.selected != b.selected)
        return "selected colour";
    if (a.selectedIndex != b.selectedIndex)
        return "selected index";
    if (a.misses != b.misses)
        return "miss count";
    if (a.clock != b.clock)
        return "clock";
    if (a.timeText != b.timeText)
        return "time text";
    if (a.problemNumberText != b.problemNumberText)
        return "problem number text";
    if (a.missText != b.missText)
        return "miss text";
    if (a.timeBoxText != b.timeBoxText)
        return "time box text";
    if (a.messageText != b.messageText)
        return "message text";
    if (a.hasProblem != b.hasProblem)
        return "whether a problem is laid out";
    if (a.beeps != b.beeps)
        return "alerts";
    if (a.timerRunning != b.timerRunning)
        return "clock timer";
    return nullptr;
}

const char* nameOf(Operation::Kind kind)
{
    using K = Operation::Kind;
    switch (kind) {
    case K::Start: return "start";
    case K::SetProblem: return "setProblem";
    case K::ToggleAnswers: return "toggleAnswers";
    case K::StepUp: return "stepProblemNumber(up)";
    case K::StepDown: return "stepProblemNumber(down)";
    case K::Tick: return "tick";
    case K::PressSwatch: return "pressSwatch";
    case K::ClickSwatch: return "clickSwatch";
    case K::ClickCell: return "clickCell";
    case K::EditProblemNumber: return "editProblemNumberText";
    case K::EditMissText: return "editMissText";
    case K::EditTimeBoxText: return "editTimeBoxText";
    }
    // Reached only by a value outside the enumerators; leaving out a default case lets the
    // compiler warn about a kind that was forgotten above.
    return "?";
}

// Each kind makes one call on the game, and expect() needs a matching case for it.
void run(PuzzleGame& game, const Operation& op)
{
    using K = Operation::Kind;
    switch (op.kind) {
    case K::Start: game.start(); break;
    case K::SetProblem: game.setProblem(); break;
    case K::ToggleAnswers: game.toggleAnswers(); break;
    case K::StepUp: game.stepProblemNumber(PuzzleGame::Step::Up); break;
    case K::StepDown: game.stepProblemNumber(PuzzleGame::Step::Down); break;
    case K::Tick: game.tick(); break;
    case K::PressSwatch: game.pressSwatch(static_cast<PaletteIndex>(op.index)); break;
    case K::ClickSwatch: game.clickSwatch(); break;
    case K::ClickCell: game.clickCell(op.index); break;
    case K::EditProblemNumber: game.editProblemNumberText(op.text); break;
    case K::EditMissText: game.editMissText(op.text); break;
    case K::EditTimeBoxText: game.editTimeBoxText(op.text); break;
    }
}

void expect(Observed& m, const Operation& op)
{
    using K = Operation::Kind;
    switch (op.kind) {
    case K::Start:
        m.timerRunning = false;
        m.clock = PlayClock::kUnset;
        showTime(m);
        break;
    case K::SetProblem: expectSetProblem(m); break;
    // From designState() on, the model's cells all share one visibility, so cell 1 can speak for
    // the whole board. The first toggle of a new game hides everything.
    case K::ToggleAnswers: m.visible.fill(!m.visible[1]); break;
    case K::StepUp: m.problemNumberText = stepped(m.problemNumberText, true); break;
    case K::StepDown: m.problemNumberText = stepped(m.problemNumberText, false); break;
    case K::Tick:
        // The clock stops at its maximum of 32767, where one more would not fit its 16 bits. From
        // the unset value -1 the first tick gives 0. The tick counts whether or not the timer is
        // marked as running.
        if (m.clock < PlayClock::kMaximum)
            ++m.clock;
        showTime(m);
        break;
    case K::PressSwatch:
        if (isSwatch(op.index))
            m.selectedIndex = static_cast<PaletteIndex>(op.index);
        break;
    case K::ClickSwatch:
        // A chosen index outside the palette leaves the selected colour as it was.
        if (m.selectedIndex >= 0 && m.selectedIndex < kPaletteSize)
            m.selected = paletteColour(m.selectedIndex);
        break;
    case K::ClickCell: expectClickCell(m, op.index); break;
    case K::EditProblemNumber: m.problemNumberText = op.text; break;
    case K::EditMissText: m.missText = op.text; break;
    case K::EditTimeBoxText: m.timeBoxText = op.text; break;
    }
}

const char* brokenInvariant(const Observed& before, const Observed& after, const Operation& op)
{
    // Setting a problem may lower the miss count and replace answers and cells, so it is exempt
    // from those checks.
    const bool setting = op.kind == Operation::Kind::SetProblem;
    if (after.misses < 0 || after.misses > PuzzleGame::kMissLimit)
        return "the miss count left 0..10";
    if (after.misses < before.misses && !setting)
        return "the miss count fell without a new problem";
    if (after.clock < PlayClock::kUnset || after.clock > PlayClock::kMaximum)
        return "the clock left -1..32767";
    if (after.answers != before.answers && !setting)
        return "the answer changed without a new problem";
    int painted = 0;
    for (std::size_t i = 0; i < kCellCount; ++i) {
        if (after.cells[i] == before.cells[i] || setting)
            continue;
        // Between two problems a cell can change only once, from empty to painted.
        if (before.cells[i] != kEmptyColour)
            return "a painted cell changed without a new problem";
        if (op.kind != Operation::Kind::ClickCell || static_cast<int>(i) != op.index || ++painted > 1)
            return "a cell was painted other than by a click on it";
        // The answers were found unchanged above, so this also compares with the answer in force
        // before the click.
        if (after.cells[i] != after.answers[i])
            return "a cell was painted with a colour other than its answer";
    }
    if (after.misses == PuzzleGame::kMissLimit && after.timerRunning)
        return "the clock timer runs after the tenth miss";
    // A click the game takes on a full board completes it again; a click on
    // no cell is no click at all.
    const bool takenClick = op.kind == Operation::Kind::ClickCell && isCell(op.index) && after.hasProblem;
    // Only a taken click is held to this, because SetProblem starts the timer even when the number
    // names no problem, which can leave a full board with the timer running.
    if (takenClick && !anyEmpty(after.cells) && after.timerRunning)
        return "the clock timer runs after the board was completed";
    return nullptr;
}

} // namespace fuzz
