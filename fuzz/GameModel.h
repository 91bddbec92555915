#pragma once

// What the operation-sequence fuzzer knows about the game: everything the
// window and the host can see, the operations the window's events run, and
// the rules for what each operation must leave behind.

#include "FakeHost.h"
#include "PuzzleGame.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

namespace fuzz {

// Everything a player can see of the game, and what the host was told.
struct Observed {
    std::array<game::Colour, game::kCellCount> cells;
    std::array<game::Colour, game::kCellCount> answers;
    std::array<bool, game::kCellCount> visible;
    game::Colour selected;
    game::PaletteIndex selectedIndex = 0;
    std::int16_t misses = 0;
    std::int16_t clock = 0;
    std::string timeText;
    std::string problemNumberText;
    std::string missText;
    std::string timeBoxText;
    std::string messageText;
    bool hasProblem = false;
    int beeps = 0;
    bool timerRunning = false;
};

// Reads the game and its host into `seen`, reusing its strings' storage.
void observe(const game::PuzzleGame& game, const FakeHost& host, Observed& seen);

// The state of a game that was just constructed: the design-time board.
Observed designState();

// The name of the first field in which the two differ, or nullptr.
const char* firstDifference(const Observed& a, const Observed& b);

struct Operation {
    enum class Kind {
        Start,
        SetProblem,
        ToggleAnswers,
        StepUp,
        StepDown,
        Tick,
        PressSwatch,
        ClickSwatch,
        ClickCell,
        EditProblemNumber,
        EditMissText,
        EditTimeBoxText,
    };
    Operation(Kind k, int i = 0, std::string t = {}) : kind(k), index(i), text(std::move(t)) {}

    Kind kind;
    int index;        // the swatch or the cell
    std::string text; // what was typed
};

const char* nameOf(Operation::Kind kind);

// Runs `op` on the game, as the window's event would.
void run(game::PuzzleGame& game, const Operation& op);

// Updates `model` to what `op` must leave behind, step by step as the rules
// of the game give them.
void expect(Observed& model, const Operation& op);

// The properties that no sequence of operations may break, checked on the
// states just before and just after `op`; returns what broke, or nullptr.
const char* brokenInvariant(const Observed& before, const Observed& after, const Operation& op);

} // namespace fuzz
