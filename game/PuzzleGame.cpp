#include "PuzzleGame.h"

#include "NumberText.h"
#include "PuzzleBook.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr double kLowestProblemNumber = 1;
constexpr double kHighestProblemNumber = 100;

} // namespace

PuzzleGame::PuzzleGame(GameHost& host) : host_(host)
{
    for (CellIndex i = 0; i < kCellCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        cellColour_[at] = isDiagonal(i) ? kDiagonalCellColour : Colour();
        answerColour_[at] = isDiagonal(i) ? kDiagonalAnswerColour : Colour();
        answerVisible_[at] = true;
    }
}

void PuzzleGame::start()
{
    host_.stopClockTimer();
    clock_.set(PlayClock::kUnset);
    showTime();
}

void PuzzleGame::setProblem()
{
    host_.startClockTimer();
    missCount_ = 0;
    clock_.set(0);
    missText_ = textFromNumber(missCount_);
    messageText_ = kRuleMessage;
    showTime();

    // Compared as a number, so "01" and "1.0" are problem 1; anything else
    // leaves the board as it was, with the clock already reset and running.
    const auto number = numberFromText(problemNumberText_);
    if (!number || *number != std::trunc(*number) || *number < 1 || *number > kProblemCount)
        return;
    const Puzzle& p = puzzle(static_cast<int>(*number));

    answerVisible_.fill(false);
    for (std::size_t i = 0; i < kCellCount; ++i) {
        answerColour_[i] = colourOfNumber(p.solution[i]);
        cellColour_[i] = p.givens[i] == 0 ? kEmptyColour : colourOfNumber(p.givens[i]);
    }
    hasProblem_ = true;
}

void PuzzleGame::toggleAnswers()
{
    // The swatches always change together, so cell 1 speaks for all of them.
    answerVisible_.fill(!answerVisible_[1]);
}

void PuzzleGame::stepProblemNumber(Step step)
{
    const auto value = numberFromText(problemNumberText_);
    if (!value) {
        problemNumberText_ = textFromNumber(kLowestProblemNumber);
        return;
    }
    if (step == Step::Up)
        problemNumberText_ = *value >= kHighestProblemNumber ? textFromNumber(kHighestProblemNumber) : textFromNumber(*value + 1);
    else
        problemNumberText_ = *value <= kLowestProblemNumber ? textFromNumber(kLowestProblemNumber) : textFromNumber(*value - 1);
}

void PuzzleGame::tick()
{
    clock_.advance();
    showTime();
}

void PuzzleGame::pressSwatch(PaletteIndex k)
{
    if (isSwatch(k))
        selectedIndex_ = k;
}

void PuzzleGame::clickSwatch()
{
    // The selected-colour swatch shows the selection itself: clicking it
    // changes nothing.
    if (selectedIndex_ < kPaletteSize)
        selectedColour_ = paletteColour(selectedIndex_);
}

void PuzzleGame::clickCell(CellIndex i)
{
    // Before any problem the board holds only design colours and no empty
    // cell, so judging a click would announce a solved board to someone who
    // has not played.
    if (!hasProblem_ || !isCell(i))
        return;
    const auto at = static_cast<std::size_t>(i);

    missText_ = textFromNumber(missCount_);
    showTime();
    if (missCount_ < kMissLimit) {
        // Both conditions always count: a given or an already painted cell is
        // a miss even in the right colour.
        if (answerColour_[at] == selectedColour_ && cellColour_[at] == kEmptyColour) {
            cellColour_[at] = selectedColour_;
        } else {
            host_.beep();
            ++missCount_; // below the limit, so well within 16 bits
            missText_ = textFromNumber(missCount_);
            if (missCount_ >= kMissLimit) {
                messageText_ = kFailedMessage;
                host_.stopClockTimer();
                timeBoxText_.clear();
            }
        }
    }

    // A full board stays full: every later click announces it again.
    if (!boardFull())
        return;
    timeText_ = formatTime(clock_.elapsedSeconds());
    messageText_ = std::string(kSolvedPrefix) + timeText_ + kSolvedSuffix;
    timeBoxText_ = timeText_;
    host_.stopClockTimer();
    host_.beep();
}

void PuzzleGame::showTime()
{
    timeText_ = formatTime(clock_.elapsedSeconds());
    timeBoxText_ = timeText_;
}

bool PuzzleGame::boardFull() const
{
    return std::none_of(cellColour_.begin(), cellColour_.end(), [](Colour c) { return c == kEmptyColour; });
}

} // namespace game
