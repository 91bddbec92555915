#pragma once

#include "Colour.h"
#include "Grid.h"

#include <string>

#include <array>

namespace form {

// What a screen reader says about the window, in Japanese like the rest of
// its text, as UTF-8. The game itself has no words for its colours: it compares them
// as values, so their names belong to the window that shows them.

// The names of the six palette colours, by palette index.
inline constexpr std::array<const char*, game::kPaletteSize> kColourNames = {
    "赤", "青", "黄", "緑", "橙", "紫",
};

// The key of a palette colour: its colour number 1..6, which is also the
// digit key that chooses it and the mark the colour-vision aid draws on it;
// 0 for any other colour.
int colourKey(game::Colour colour);

// The name of a palette colour; empty for any other colour.
std::string colourName(game::Colour colour);

// Play cell i by its place, counted from 1 as a player counts: "3行4列".
std::string cellName(game::CellIndex i);

// A play cell's name, its state first and then its place, "青、3行4列":
// a listener who moves on as soon as the cell's first word is heard has
// already heard what it holds.
std::string cellNameWithState(const std::string& state, game::CellIndex i);

// What a play cell holds: its colour's name, 空き when it waits for one, or
// 問題未設定 for the design colours it shows until a problem is set.
std::string cellState(game::Colour colour);

// A play cell's state with the answer shown beside it: "空き、答え 青"; the
// state alone where the answer is no palette colour.
std::string cellStateWithAnswer(game::Colour colour, game::Colour answer);

// The answer swatch in cell i: "3行4列の答え". Not its colour: hidden, the
// answer is the player's to find out; shown, the cell's name tells it.
std::string answerName(game::CellIndex i);

// The selected-colour swatch with the colour it holds: "選択色 黄".
std::string selectedSwatchName(game::Colour colour);

// A miss as the window counts it, with the count now in the miss box:
// "お手つき 3回".
std::string missNews(const std::string& count);

// Controls whose name is not their caption, by object name.
struct SpokenName {
    const char* control;
    const char* name;
};
inline constexpr std::array<SpokenName, 5> kSpokenNames = {{
    {"Text1", "問題番号"},
    {"Text2", "お手つき回数"},
    {"Text3", "時間"},
    {"Command3", "問題番号を上げる"},
    {"Command4", "問題番号を下げる"},
}};

} // namespace form
