/*
 * Holds the stored problems and the palette as compile-time tables. Each pair of digit strings is
 * parsed into a solution and its givens during compilation, so a malformed grid breaks the build
 * instead of reaching play. At run time the two lookups only index these tables and rely on their
 * callers for the range.
 */
#include "PuzzleBook.h"

#include <string_view>

namespace game {
namespace {

// Order matters: colour number n is entry n - 1, so swapping two entries recolours the problems.
// No entry may equal kEmptyColour, or a cell painted with it would still count as empty.
constexpr std::array<Colour, kPaletteSize> kPalette = {
    Colour::fromBgr(0x000000FF), // red
    Colour::fromBgr(0x00FF0000), // blue
    Colour::fromBgr(0x0000FFFF), // yellow
    Colour::fromBgr(0x0000FF00), // green
    Colour::fromBgr(0x000080FF), // orange
    Colour::fromBgr(0x00C000C0), // purple
};

// A grid written as six rows of six digits, top to bottom, rows separated by
// blanks, the way problems are published.
constexpr std::array<std::int16_t, kCellCount> grid(std::string_view rows)
{
    std::array<std::int16_t, kCellCount> cells{};
    std::size_t next = 0;
    for (const char c : rows) {
        if (c == ' ')
            continue;
        // The length test comes before the store, so a 37th digit never writes past the array.
        if (c < '0' || c > '6' || next == cells.size())
            throw "a grid holds 36 digits 0..6"; // stops the compilation
        cells[next++] = static_cast<std::int16_t>(c - '0');
    }
    // Without this a short grid would end in zeros, which givens read as empty cells.
    if (next != cells.size())
        throw "a grid holds 36 digits 0..6";
    return cells;
}

constexpr Puzzle entry(std::string_view solution, std::string_view givens)
{
    return {grid(solution), grid(givens)};
}

// Problems 4 and 5 are the same puzzle; both keep their numbers.
constexpr std::array<Puzzle, kProblemCount> kBook = {
    entry("534216 623451 251364 142635 316542 465123", "530000 000000 050300 002000 006040 000020"),
    entry("245613 513264 634125 362541 156432 421356", "000013 500000 604000 000000 000032 000006"),
    entry("453126 236415 142563 514632 621354 365241", "450100 000010 040000 500000 000000 060200"),
    entry("416235 365421 251643 524316 632154 143562", "400000 005400 000000 500000 030000 003062"),
    entry("416235 365421 251643 524316 632154 143562", "400000 005400 000000 500000 030000 003062"),
    entry("453216 124635 365142 612354 241563 536421", "000000 120600 300040 600050 001000 000000"),
    entry("645213 234165 561432 312546 453621 126354", "000200 230000 001000 010000 000600 100004"),
    entry("416325 531642 342156 263514 125463 654231", "400005 001000 000000 060500 020060 000030"),
    entry("316452 125643 254361 631524 463215 542136", "000000 020600 000360 001000 003000 500100"),
    entry("641352 253146 512634 325461 436215 164523", "600300 003006 000000 025000 000015 000000"),
};

} // namespace

const Puzzle& puzzle(int k) { return kBook[static_cast<std::size_t>(k - 1)]; }

// Index 9, the selected-colour swatch, has no entry here; clickSwatch filters it out first.
Colour paletteColour(PaletteIndex index) { return kPalette[static_cast<std::size_t>(index)]; }

} // namespace game
