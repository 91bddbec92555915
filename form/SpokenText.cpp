/*
 * Builds the spoken phrases from colour values and cell indices. Colours resolve through
 * colourKey, whose 0 for a colour outside the palette becomes an empty name in colourName; the
 * state and swatch phrases pick their wording by that empty name.
 */
#include "SpokenText.h"

#include "PuzzleBook.h"

namespace form {

int colourKey(game::Colour colour)
{
    for (game::PaletteIndex k = 0; k < game::kPaletteSize; ++k)
        if (game::paletteColour(k) == colour)
            return k + 1;
    return 0;
}

std::string colourName(game::Colour colour)
{
    const int key = colourKey(colour);
    return key == 0 ? std::string() : std::string(kColourNames[static_cast<std::size_t>(key - 1)]);
}

std::string cellName(game::CellIndex i)
{
    // Cells run row by row: index 0 is 1行1列, and index kGridSize is 2行1列.
    return std::to_string(i / game::kGridSize + 1) + "行" + std::to_string(i % game::kGridSize + 1) + "列";
}

std::string cellNameWithState(const std::string& state, game::CellIndex i) { return state + "、" + cellName(i); }

std::string cellState(game::Colour colour)
{
    // The empty colour needs its own test, since a colour without a name is read as 問題未設定 below.
    if (colour == game::kEmptyColour)
        return "空き";
    std::string name = colourName(colour);
    return name.empty() ? "問題未設定" : name;
}

std::string cellStateWithAnswer(game::Colour colour, game::Colour answer)
{
    // Before a problem is set the answers show design colours, which name
    // no answer.
    const std::string name = colourName(answer);
    return name.empty() ? cellState(colour) : cellState(colour) + "、答え " + name;
}

std::string answerName(game::CellIndex i) { return cellName(i) + "の答え"; }

std::string missNews(const std::string& count) { return "お手つき " + count + "回"; }

std::string selectedSwatchName(game::Colour colour)
{
    const std::string name = colourName(colour);
    return name.empty() ? "選択色" : "選択色 " + name;
}

} // namespace form
