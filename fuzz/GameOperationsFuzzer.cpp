// Plays the game through arbitrary sequences of the operations the window's
// events run, and after every operation checks the game against the rules
// (GameModel.cpp): the exact effect of the operation, and the invariants no
// sequence may break. Any difference aborts, so libFuzzer keeps the input.
//
// The input is read as bytes:
//   byte 0     where the game starts: below 0xF5 a new game in its design
//              state; 0xF5 + k a game in which problem k (none for k = 0)
//              was set and the clock has run to 64 s below its limit;
//   then operations, each an opcode byte (taken modulo 14) and its argument
//   bytes: see nextOperations() below. Bytes missing at the end read as 0.
//
// The clock limit takes 32703 ticks to reach, about 30 ms under the
// sanitizers: far too slow to repeat in every input that wants it, so the
// games near the limit are played up once, checked tick by tick, and copied.

#include "FuzzInput.h"
#include "FakeHost.h"
#include "GameModel.h"
#include "PuzzleBook.h"
#include "PuzzleGame.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace game;
using fuzz::Input;
using fuzz::Observed;
using fuzz::Operation;
using Kind = Operation::Kind;

namespace {

// The one host of every game here: a game copied from a snapshot keeps the
// reference to the host it was built with.
FakeHost host;

// A game under test with the model of what it must show.
class Checked {
public:
    Checked(PuzzleGame game, const Observed& model) : game_(std::move(game)), model_(model), before_(model) {}

    const PuzzleGame& game() const { return game_; }
    const Observed& model() const { return model_; }

    void apply(const Operation& op)
    {
        run(game_, op);
        fuzz::expect(model_, op);
        fuzz::observe(game_, host, after_);
        if (const char* what = fuzz::brokenInvariant(before_, after_, op))
            fail(op, what);
        if (const char* field = fuzz::firstDifference(after_, model_))
            fail(op, field);
        std::swap(before_, after_);
        ++count_;
    }

private:
    [[noreturn]] void fail(const Operation& op, const char* what) const
    {
        std::fprintf(stderr, "operation %d, %s(%d, \"%s\"): %s\n", count_, fuzz::nameOf(op.kind), op.index,
                     op.text.c_str(), what);
        std::abort();
    }

    PuzzleGame game_;
    Observed model_;
    Observed before_;
    Observed after_;
    int count_ = 0;
};

struct Snapshot {
    Checked checked;
    FakeHost hostState;
};

constexpr std::int16_t kSnapshotClock = PlayClock::kMaximum - 64;

std::vector<std::unique_ptr<Snapshot>> makeSnapshots()
{
    std::vector<std::unique_ptr<Snapshot>> snapshots;
    for (int k = 0; k <= kProblemCount; ++k) {
        host = FakeHost();
        Checked c(PuzzleGame(host), fuzz::designState());
        c.apply({Kind::Start});
        c.apply({Kind::EditProblemNumber, 0, std::to_string(k)});
        c.apply({Kind::SetProblem});
        for (int t = 0; t < kSnapshotClock; ++t)
            c.apply({Kind::Tick});
        snapshots.push_back(std::make_unique<Snapshot>(Snapshot{std::move(c), host}));
    }
    return snapshots;
}

constexpr std::array<int, 7> kSwatches = {0, 1, 2, 3, 4, 5, kSelectedSwatch};
constexpr std::array<int, 8> kNoSwatches = {6, 7, 8, -1, 10, 100, INT16_MIN, INT16_MAX};
constexpr std::array<int, 4> kNoCells = {-1, kCellCount, 1000, INT32_MIN};
// Texts for the problem-number box at the edges of what selects a problem.
const std::array<std::string, 16> kEdgeNumbers = {
    "0", "11", "100", "101", "-1", "2.5", "01", "1.0", "１０", "1e1", "10.000000000000001", "", " 3 ", "abc", "1e999", "nan",
};

int swatchFrom(std::uint8_t b) { return b < 0xF8 ? kSwatches[b % kSwatches.size()] : kNoSwatches[b - 0xF8u]; }
int cellFrom(std::uint8_t b) { return b < 0xFC ? b % kCellCount : kNoCells[b - 0xFCu]; }

// A text for the problem-number box, mostly the numbers of the problems;
// none to leave the box as it is.
std::optional<std::string> problemNumberFrom(Input& in)
{
    const std::uint8_t b = in.byte();
    if (b < 0x80)
        return std::to_string(b % kProblemCount + 1);
    if (b < 0xA0)
        return std::nullopt;
    if (b < 0xC0)
        return kEdgeNumbers[b % kEdgeNumbers.size()];
    return in.text(b - 0xC0u);
}

// Picks the right colour for the first empty cell from the chosen one on and
// places it, so that sequences reach the completed board.
void solveOneCell(Checked& c, std::uint8_t from)
{
    for (CellIndex n = 0; n < kCellCount; ++n) {
        const CellIndex i = (from + n) % kCellCount;
        if (c.game().cellColour(i) != kEmptyColour)
            continue;
        for (PaletteIndex k = 0; k < kPaletteSize; ++k) {
            if (paletteColour(k) == c.game().answerColour(i)) {
                c.apply({Kind::PressSwatch, k});
                c.apply({Kind::ClickSwatch});
                c.apply({Kind::ClickCell, i});
            }
        }
        return;
    }
}

void nextOperations(Checked& c, Input& in)
{
    switch (in.byte() % 14) {
    case 0: c.apply({Kind::Start}); break;
    case 1:
        if (auto text = problemNumberFrom(in))
            c.apply({Kind::EditProblemNumber, 0, std::move(*text)});
        c.apply({Kind::SetProblem});
        break;
    case 2: c.apply({Kind::ToggleAnswers}); break;
    case 3: c.apply({Kind::StepUp}); break;
    case 4: c.apply({Kind::StepDown}); break;
    case 5: c.apply({Kind::Tick}); break;
    case 6:
        for (int n = 2 + in.byte() % 64; n > 0; --n)
            c.apply({Kind::Tick});
        break;
    case 7: c.apply({Kind::PressSwatch, swatchFrom(in.byte())}); break;
    case 8: c.apply({Kind::ClickSwatch}); break;
    case 9: c.apply({Kind::ClickCell, cellFrom(in.byte())}); break;
    case 10: solveOneCell(c, in.byte()); break;
    case 11: c.apply({Kind::EditMissText, 0, in.text(in.byte() % 32)}); break;
    case 12: c.apply({Kind::EditTimeBoxText, 0, in.text(in.byte() % 32)}); break;
    case 13:
        if (auto text = problemNumberFrom(in))
            c.apply({Kind::EditProblemNumber, 0, std::move(*text)});
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const auto snapshots = makeSnapshots();

    Input in(data, size);
    const std::uint8_t origin = in.byte();
    std::optional<Checked> checked;
    if (origin < 0xF5) {
        host = FakeHost();
        checked.emplace(PuzzleGame(host), fuzz::designState());
    } else {
        const Snapshot& s = *snapshots[origin - 0xF5u];
        host = s.hostState;
        checked.emplace(s.checked);
    }
    while (!in.atEnd())
        nextOperations(*checked, in);
    return 0;
}
