#pragma once

#include "Colour.h"
#include "GameHost.h"
#include "Grid.h"
#include "PlayClock.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

namespace game {

// The whole state of the game and every operation the window's events run.
// The board is nothing but colours: a cell is empty while it holds
// kEmptyColour, and a placement is right when the cell's answer colour equals
// the selected colour. Each operation runs straight through and tells the
// host when to sound the alert or switch the clock timer; the window reads
// the fields back afterwards and shows them.
//
// The three text fields mirror editable boxes: whatever the player types is
// handed in through the edit...() calls, and only the problem number is ever
// read back by the game.
class PuzzleGame {
public:
    enum class Step { Up, Down };

    static constexpr std::int16_t kMissLimit = 10;
    static constexpr const char* kRuleMessage = "お手つきは１０回までです。";
    static constexpr const char* kFailedMessage = "お手つきを１０回したのでやり直しです。";
    static constexpr const char* kSolvedPrefix = "正解です。時間は";
    static constexpr const char* kSolvedSuffix = "でした。";

    // Starts in the design state: diagonal cells and answer swatches
    // highlighted, every answer shown, yellow selected, problem number "1".
    explicit PuzzleGame(GameHost& host);

    // The window has been created: clock stopped at -1.
    void start();
    // "問題セット": resets misses and clock, starts the clock and, when the
    // problem number names a stored problem, lays out its board.
    void setProblem();
    // "解答を見る": shows or hides all the answer swatches together.
    void toggleAnswers();
    // "▲" / "▼": steps the problem number within 1..100.
    void stepProblemNumber(Step step);
    // One event of the one-second timer.
    void tick();
    // A mouse button pressed on swatch k (0..5 or 9); records k.
    void pressSwatch(PaletteIndex k);
    // A completed click on the swatch recorded by the last press.
    void clickSwatch();
    // A completed click on play cell i (0..35): judged against the answer.
    void clickCell(CellIndex i);

    // What the player typed into the three text boxes.
    void editProblemNumberText(std::string text) { problemNumberText_ = std::move(text); }
    void editMissText(std::string text) { missText_ = std::move(text); }
    void editTimeBoxText(std::string text) { timeBoxText_ = std::move(text); }

    Colour cellColour(CellIndex i) const { return cellColour_[static_cast<std::size_t>(i)]; }
    Colour answerColour(CellIndex i) const { return answerColour_[static_cast<std::size_t>(i)]; }
    bool answerVisible(CellIndex i) const { return answerVisible_[static_cast<std::size_t>(i)]; }
    Colour selectedColour() const { return selectedColour_; }
    PaletteIndex selectedIndex() const { return selectedIndex_; }
    std::int16_t missCount() const { return missCount_; }
    const PlayClock& clock() const { return clock_; }
    // The last time text formatted; the time box shows timeBoxText().
    const std::string& timeText() const { return timeText_; }
    const std::string& problemNumberText() const { return problemNumberText_; }
    const std::string& missText() const { return missText_; }
    const std::string& timeBoxText() const { return timeBoxText_; }
    const std::string& messageText() const { return messageText_; }
    // Whether a stored problem has been laid out since the program started.
    bool hasProblem() const { return hasProblem_; }

private:
    void showTime();
    bool boardFull() const;

    GameHost& host_;
    std::array<Colour, kCellCount> cellColour_{};
    std::array<Colour, kCellCount> answerColour_{};
    std::array<bool, kCellCount> answerVisible_{};
    Colour selectedColour_ = kInitialSelectedColour;
    PaletteIndex selectedIndex_ = 0;
    std::int16_t missCount_ = 0;
    PlayClock clock_;
    std::string timeText_;
    std::string problemNumberText_ = "1";
    std::string missText_;
    std::string timeBoxText_;
    std::string messageText_;
    bool hasProblem_ = false;
};

} // namespace game
