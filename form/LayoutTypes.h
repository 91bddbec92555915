#pragma once

#include "Twips.h"

#include "Colour.h"

#include <cstdint>

namespace form {

// The records the layout tables are made of. Colours are the game's Colour
// values, so "default" is Colour() and means the toolkit's own colour.

inline constexpr game::Colour kDefault{};

constexpr game::Colour bgr(std::uint32_t value) { return game::Colour::fromBgr(value); }

// Every text asks for the same Japanese gothic at its own size and weight.
struct TextFont {
    double points;
    bool bold = false;
    bool italic = false;

    friend constexpr bool operator==(const TextFont&, const TextFont&) = default;
};

constexpr TextFont plain(double points) { return {points}; }
constexpr TextFont bold(double points) { return {points, true}; }
constexpr TextFont italic(double points) { return {points, false, true}; }

enum class Align { Left, Centre };

// A plain coloured box with no binding: the frame and the lines of the grid.
struct BarRow {
    const char* name;
    TwipsRect place;
    game::Colour colour;
};

// A box inside play cell `cell`, placed relative to it.
struct StripRow {
    const char* name;
    int cell;
    TwipsRect place;
};

// A palette swatch; its colour is the game's.
struct SwatchRow {
    const char* name;
    int index;
    TwipsRect place;
};

// A single-line box whose text mirrors one of the game's text fields.
struct TextBoxRow {
    const char* name;
    TwipsRect place;
    TextFont font;
};

// Buttons keep the toolkit's font.
struct ButtonRow {
    const char* name;
    const char* caption;
    TwipsRect place;
    game::Colour background;
};

// What a label does with a caption wider than its box: wrap at word breaks,
// or keep to the number of lines its layout was made for, tightened when the
// font on hand runs wider than the design font. One line is for the captions
// that leave room for a text box with ideographic spaces; two for the title
// and rule, whose sentence must fill its own second line. The value of a
// fit is its number of lines.
enum class Fit { Wrap = 0, OneLine = 1, TwoLines = 2 };

struct LabelRow {
    const char* name;
    TwipsRect place;
    const char* caption;
    Align align;
    game::Colour back;
    game::Colour text;
    TextFont font;
    Fit fit = Fit::Wrap;
};

} // namespace form
