/*
 * Checks that the built-in puzzles are well formed and the palette is consistent. For each problem
 * number the parameterised tests hold the solution against the twelve lines, the givens against
 * the solution, and search by backtracking for a second solution. The palette tests tie swatch
 * indexes to colour numbers and keep the colours distinct from each other and from the empty and
 * default ones.
 */
#include "PuzzleBook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

using namespace game;

namespace {

using Grid = std::array<std::int16_t, kCellCount>;

// The twelve lines a solution must fill with 1..6: six rows, six columns
// and the two main diagonals.
std::vector<std::array<CellIndex, kGridSize>> lines()
{
    std::vector<std::array<CellIndex, kGridSize>> all;
    for (int a = 0; a < kGridSize; ++a) {
        std::array<CellIndex, kGridSize> row{}, column{};
        for (int b = 0; b < kGridSize; ++b) {
            row[b] = a * kGridSize + b;
            column[b] = b * kGridSize + a;
        }
        all.push_back(row);
        all.push_back(column);
    }
    std::array<CellIndex, kGridSize> main{}, anti{};
    for (int a = 0; a < kGridSize; ++a) {
        main[a] = a * kGridSize + a;
        anti[a] = a * kGridSize + (kGridSize - 1 - a);
    }
    all.push_back(main);
    all.push_back(anti);
    return all;
}

// Tells whether n may stand at `at`, looking at the two or three lines through that cell. The cell
// itself is skipped, and empty cells hold 0, which no candidate equals.
bool fitsLines(const Grid& g, CellIndex at, std::int16_t n)
{
    for (const auto& line : lines()) {
        if (std::find(line.begin(), line.end(), at) == line.end())
            continue;
        for (const CellIndex other : line)
            if (other != at && g[other] == n)
                return false;
    }
    return true;
}

// Counts the grids that keep the givens and fill every line with 1..6,
// stopping at `limit`.
int countCompletions(Grid g, int limit, CellIndex from = 0)
{
    while (from < kCellCount && g[from] != 0)
        ++from;
    // No cell is left, and each number placed on the way was checked, so this grid counts as one.
    // The givens are not checked against one another here.
    if (from == kCellCount)
        return 1;
    int found = 0;
    for (std::int16_t n = 1; n <= kGridSize && found < limit; ++n) {
        if (!fitsLines(g, from, n))
            continue;
        g[from] = n;
        // The deeper call gets what remains of the limit, so the total cannot pass it: with limit
        // 2 and one found, it may find one more. The grid goes by value, so its trials do not come
        // back.
        found += countCompletions(g, limit - found, from + 1);
        g[from] = 0;
    }
    return found;
}

class EveryProblem : public testing::TestWithParam<int> {};

} // namespace

TEST_P(EveryProblem, SolutionFillsEveryRowColumnAndDiagonalWithEachColourOnce)
{
    const Puzzle& p = puzzle(GetParam());
    for (const auto& line : lines()) {
        std::set<std::int16_t> colours;
        for (const CellIndex i : line)
            colours.insert(p.solution[i]);
        EXPECT_EQ(colours, (std::set<std::int16_t>{1, 2, 3, 4, 5, 6})) << "line starting at cell " << line[0];
    }
}

TEST_P(EveryProblem, HasEightGivensThatAgreeWithTheSolution)
{
    const Puzzle& p = puzzle(GetParam());
    int givens = 0;
    for (CellIndex i = 0; i < kCellCount; ++i) {
        if (p.givens[i] == 0)
            continue;
        ++givens;
        EXPECT_EQ(p.givens[i], p.solution[i]) << "cell " << i;
    }
    EXPECT_EQ(givens, 8);
}

TEST_P(EveryProblem, GivensAdmitExactlyOneSolution)
{
    const Puzzle& p = puzzle(GetParam());
    // A limit of 2 is enough to tell none, one and several apart without counting them all.
    EXPECT_EQ(countCompletions(p.givens, 2), 1);
}

// Range leaves out its end, so the + 1 brings in the last problem.
INSTANTIATE_TEST_SUITE_P(PuzzleBook, EveryProblem, testing::Range(1, kProblemCount + 1));

TEST(PuzzleBook, ProblemsFourAndFiveAreTheSamePuzzleAndNoOtherTwoAre)
{
    for (int a = 1; a <= kProblemCount; ++a)
        for (int b = a + 1; b <= kProblemCount; ++b)
            EXPECT_EQ(puzzle(a) == puzzle(b), a == 4 && b == 5) << a << " and " << b;
}

TEST(Palette, ColoursReadAsTheirRedGreenBlue)
{
    struct Rgb {
        int red, green, blue;
    };
    const std::array<Rgb, kPaletteSize> expected = {{
        {255, 0, 0},   // red
        {0, 0, 255},   // blue
        {255, 255, 0}, // yellow
        {0, 255, 0},   // green
        {255, 128, 0}, // orange
        {192, 0, 192}, // purple
    }};
    for (PaletteIndex k = 0; k < kPaletteSize; ++k) {
        const Colour c = paletteColour(k);
        EXPECT_EQ(c.red(), expected[k].red) << "swatch " << k;
        EXPECT_EQ(c.green(), expected[k].green) << "swatch " << k;
        EXPECT_EQ(c.blue(), expected[k].blue) << "swatch " << k;
        // Swatches count from 0 but colour numbers from 1, since 0 marks an empty cell.
        EXPECT_EQ(colourOfNumber(static_cast<ColourNumber>(k + 1)), c);
    }
}

TEST(Palette, ColoursAreDistinctAndNeverEmptyOrDefault)
{
    std::set<std::uint32_t> seen;
    for (PaletteIndex k = 0; k < kPaletteSize; ++k) {
        const Colour c = paletteColour(k);
        EXPECT_NE(c, kEmptyColour);
        EXPECT_NE(c, Colour());
        seen.insert(c.bgr());
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(kPaletteSize));
    EXPECT_NE(Colour(), kEmptyColour);
    EXPECT_EQ(colourOfNumber(3), kInitialSelectedColour);
}
