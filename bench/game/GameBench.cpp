// What one event of the window costs inside the game: a click on a cell in
// each of its three outcomes, setting a problem, and a tick of the clock.
// Figures only; the goal for a click is well under a microsecond.
//
// Every benchmark times batches of thousands of calls by the thread's CPU
// clock, so that the waits of a busy shared machine do not count, and prints
// the time of one call as ns_per_call. The Time column is that of a whole
// batch, and the CPU column also counts the untimed preparation of each.
// Reading the clock costs a microsecond or two here, which the batches make
// negligible.
//
// A placement or a miss changes its board for good, so those two cannot be
// repeated on one game: their batches run over many copies of a game on
// which a problem was just set, made before the clock starts.

#include "PuzzleBook.h"
#include "PuzzleGame.h"

#include <benchmark/benchmark.h>

#include <array>
#include <ctime>
#include <optional>
#include <utility>
#include <vector>

using namespace game;

namespace {

// The host does what a real one must do at the least: count, switch a flag.
struct CountingHost : GameHost {
    long beeps = 0;
    bool timerRunning = false;
    void beep() override { ++beeps; }
    void startClockTimer() override { timerRunning = true; }
    void stopClockTimer() override { timerRunning = false; }
};

double threadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Per iteration: prepare() untimed, then act(), which makes `calls` calls,
// timed.
template <typename Prepare, typename Act>
void timePerCall(benchmark::State& state, long calls, Prepare prepare, Act act)
{
    double seconds = 0;
    for (auto _ : state) {
        prepare();
        const double begin = threadSeconds();
        act();
        const double batch = threadSeconds() - begin;
        state.SetIterationTime(batch);
        seconds += batch;
    }
    const double allCalls = static_cast<double>(calls) * static_cast<double>(state.iterations());
    state.counters["ns_per_call"] = seconds * 1e9 / allCalls;
}

// Copies of one game, each to be played once per batch; together (some
// 70 KB with their texts) they stay within the second-level cache.
constexpr int kBoards = 128;

// A game on which problem 1 was just set.
PuzzleGame problemOne(CountingHost& host)
{
    PuzzleGame game(host);
    game.start();
    game.editProblemNumberText("1");
    game.setProblem();
    return game;
}

struct Boards {
    explicit Boards(PuzzleGame game) : original(std::move(game)) {}
    void renew()
    {
        for (auto& b : boards)
            b.emplace(original);
    }
    PuzzleGame original;
    std::array<std::optional<PuzzleGame>, kBoards> boards;
};

void BM_ClickCellPlacement(benchmark::State& state)
{
    CountingHost host;
    const PuzzleGame set = problemOne(host);
    // The empty cells grouped by the swatch of their answer, all but the last
    // one: filling that one completes the board, a path of its own.
    std::array<std::vector<CellIndex>, kPaletteSize> byColour;
    CellIndex last = kCellCount - 1;
    while (set.cellColour(last) != kEmptyColour)
        --last;
    long perBoard = 0;
    for (CellIndex i = 0; i < last; ++i) {
        if (set.cellColour(i) != kEmptyColour)
            continue;
        for (PaletteIndex k = 0; k < kPaletteSize; ++k)
            if (paletteColour(k) == set.answerColour(i))
                byColour[static_cast<std::size_t>(k)].push_back(i);
        ++perBoard;
    }
    Boards boards(set);
    // The two swatch calls per colour are timed with the clicks: they are
    // what the player does between them (six pairs to 27 clicks).
    timePerCall(state, perBoard * kBoards, [&] { boards.renew(); }, [&] {
        for (auto& game : boards.boards) {
            for (PaletteIndex k = 0; k < kPaletteSize; ++k) {
                game->pressSwatch(k);
                game->clickSwatch();
                for (const CellIndex i : byColour[static_cast<std::size_t>(k)])
                    game->clickCell(i);
            }
        }
    });
    if (host.beeps != 0)
        state.SkipWithError("a placement was judged a miss");
}
BENCHMARK(BM_ClickCellPlacement)->UseManualTime();

void BM_ClickCellMiss(benchmark::State& state)
{
    CountingHost host;
    Boards boards(problemOne(host));
    // Cell 0 of problem 1 is a given: nine misses, all below the limit.
    constexpr int kMisses = PuzzleGame::kMissLimit - 1;
    timePerCall(state, kMisses * kBoards, [&] { boards.renew(); }, [&] {
        for (auto& game : boards.boards)
            for (int miss = 0; miss < kMisses; ++miss)
                game->clickCell(0);
    });
    if (host.beeps != kMisses * kBoards * state.iterations())
        state.SkipWithError("a click was not judged a miss");
}
BENCHMARK(BM_ClickCellMiss)->UseManualTime();

// The batch for the operations that can repeat on one game.
constexpr int kRepeats = 4096;

// After the tenth miss a click is no longer judged but still rewrites the
// miss and time boxes: a steady state that repeats as it is.
void BM_ClickCellAfterTenMisses(benchmark::State& state)
{
    CountingHost host;
    PuzzleGame game = problemOne(host);
    for (int miss = 0; miss < PuzzleGame::kMissLimit; ++miss)
        game.clickCell(0);
    timePerCall(state, kRepeats, [] {}, [&] {
        for (int n = 0; n < kRepeats; ++n)
            game.clickCell(2);
    });
    if (game.missCount() != PuzzleGame::kMissLimit || game.cellColour(2) != kEmptyColour)
        state.SkipWithError("the clicks were judged");
}
BENCHMARK(BM_ClickCellAfterTenMisses)->UseManualTime();

// Setting a stored problem lays out the board; a number without a problem
// only restarts the round.
void BM_SetProblem(benchmark::State& state, const char* number)
{
    CountingHost host;
    PuzzleGame game(host);
    game.start();
    game.editProblemNumberText(number);
    timePerCall(state, kRepeats, [] {}, [&] {
        for (int n = 0; n < kRepeats; ++n)
            game.setProblem();
    });
}
BENCHMARK_CAPTURE(BM_SetProblem, stored, "7")->UseManualTime();
BENCHMARK_CAPTURE(BM_SetProblem, none, "11")->UseManualTime();

// The clock reaches its limit within the first 32767 ticks and stays there;
// each tick writes the time text either way.
void BM_Tick(benchmark::State& state)
{
    CountingHost host;
    PuzzleGame game = problemOne(host);
    timePerCall(state, kRepeats, [] {}, [&] {
        for (int n = 0; n < kRepeats; ++n)
            game.tick();
    });
}
BENCHMARK(BM_Tick)->UseManualTime();

} // namespace

BENCHMARK_MAIN();
