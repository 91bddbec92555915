#pragma once

#include "LayoutTypes.h"

#include "Grid.h"

#include <array>

namespace form {

// The play grid, its frame and lines, and the palette. The colours of the
// cells, their answer swatches and the selected-colour swatch are the game's
// own state from the first moment, so they are not repeated here.

// Play cell i (Picture1(i)): six columns and rows of 615-twip boxes, 720 apart.
constexpr TwipsRect cellPlace(int i)
{
    const int row = i / game::kGridSize;
    const int column = i % game::kGridSize;
    return {480 + 720 * column, 600 + 720 * row, 615, 615};
}

// Answer swatch i (Picture3(i)), centred inside its cell.
inline constexpr TwipsRect kAnswerPlace{120, 120, 375, 375};

// Thin strips of default colour inside three cells. Each takes the clicks
// that land on it, so those pixels do not reach the cell.
inline constexpr std::array<StripRow, 3> kStrips = {{
    {"Picture13", 1, {600, 0, 15, 135}},
    {"Picture15", 7, {0, 600, 615, 15}},
    {"Picture11", 17, {0, 600, 495, 15}},
}};

inline constexpr game::Colour kFrame = bgr(0x00008080);     // RGB 128, 128, 0
inline constexpr game::Colour kHighlight = bgr(0x00C0FFC0); // RGB 192, 255, 192
inline constexpr game::Colour kPlain = bgr(0x00C0C0C0);     // RGB 192, 192, 192

// The frame round the grid and one bar over every gap between neighbouring
// cells; each bar overlaps the cells beside it by 15 twips.
inline constexpr std::array<BarRow, 34> kBars = {{
    // name           { left,   top, width, height}, colour
    {"Picture10(0)", {  360,   480,  4455,   135}, kFrame},
    {"Picture10(1)", {  360,  4800,  4455,   135}, kFrame},
    {"Picture12(0)", {  360,   600,   135,  4215}, kFrame},
    {"Picture12(1)", { 4680,   600,   135,  4215}, kFrame},
    {"Picture5(0)",  { 3960,   600,   135,  1455}, kHighlight},
    {"Picture5(1)",  { 1080,   600,   135,  1455}, kHighlight},
    {"Picture5(2)",  { 1080,  3360,   135,  1455}, kHighlight},
    {"Picture5(3)",  { 3960,  3360,   135,  1455}, kHighlight},
    {"Picture6(0)",  { 1800,  1200,   135,  3015}, kHighlight},
    {"Picture6(1)",  { 3240,  1200,   135,  3015}, kHighlight},
    {"Picture7(0)",  { 1200,  1920,  2775,   135}, kHighlight},
    {"Picture7(1)",  { 1200,  3360,  2775,   135}, kHighlight},
    {"Picture8(0)",  {  480,  1200,  1335,   135}, kHighlight},
    {"Picture8(1)",  { 3360,  1200,  1335,   135}, kHighlight},
    {"Picture8(2)",  {  480,  4080,  1335,   135}, kHighlight},
    {"Picture8(3)",  { 3360,  4080,  1335,   135}, kHighlight},
    {"Picture8(4)",  { 1920,  2640,  1335,   135}, kHighlight},
    {"Picture9",     { 2520,  2040,   135,  1335}, kHighlight},
    {"Picture14(0)", { 3960,  2040,   135,  1335}, kPlain},
    {"Picture14(1)", { 1080,  2040,   135,  1335}, kPlain},
    {"Picture14(2)", { 2520,   600,   135,  1335}, kPlain},
    {"Picture14(3)", { 2520,  3480,   135,  1335}, kPlain},
    {"Picture16(0)", { 1800,   600,   135,   615}, kPlain},
    {"Picture16(1)", { 3240,   600,   135,   615}, kPlain},
    {"Picture16(2)", { 1800,  4200,   135,   615}, kPlain},
    {"Picture16(3)", { 3240,  4200,   135,   615}, kPlain},
    {"Picture17(0)", { 1920,  1200,  1335,   135}, kPlain},
    {"Picture17(1)", { 1920,  4080,  1335,   135}, kPlain},
    {"Picture17(2)", { 3360,  2640,  1335,   135}, kPlain},
    {"Picture17(3)", {  480,  2640,  1335,   135}, kPlain},
    {"Picture18(0)", {  480,  1920,   615,   135}, kPlain},
    {"Picture18(1)", { 4080,  1920,   615,   135}, kPlain},
    {"Picture18(2)", {  480,  3360,   615,   135}, kPlain},
    {"Picture18(3)", { 4080,  3360,   615,   135}, kPlain},
}};

// The six colours and, last, the selected-colour swatch (index 9).
inline constexpr std::array<SwatchRow, 7> kSwatches = {{
    {"Picture2(0)", 0, {480, 5760, 375, 375}},
    {"Picture2(1)", 1, {960, 5760, 375, 375}},
    {"Picture2(2)", 2, {1440, 5760, 375, 375}},
    {"Picture2(3)", 3, {1920, 5760, 375, 375}},
    {"Picture2(4)", 4, {2400, 5760, 375, 375}},
    {"Picture2(5)", 5, {2880, 5760, 375, 375}},
    {"Picture2(9)", 9, {3960, 5640, 615, 615}},
}};

} // namespace form
