/*
 * Builds the Japanese phrases for colours and cells; for a colour outside the palette colourName
 * returns an empty string, which its callers here replace or drop.
 */
#include "SpokenText.h"

#include "PuzzleBook.h"

namespace gui {

QString colourName(game::Colour colour)
{
    for (game::PaletteIndex k = 0; k < game::kPaletteSize; ++k)
        if (game::paletteColour(k) == colour)
            return QString::fromUtf8(kColourNames[static_cast<std::size_t>(k)]);
    return {};
}

QString cellName(game::CellIndex i)
{
    // Rows and columns count from 1: index 0 gives 1行1列.
    return QStringLiteral("%1行%2列").arg(i / game::kGridSize + 1).arg(i % game::kGridSize + 1);
}

QString cellState(game::Colour colour)
{
    // Tested before the name lookup, so an empty cell never gets 問題未設定.
    if (colour == game::kEmptyColour)
        return QStringLiteral("空き");
    const QString name = colourName(colour);
    return name.isEmpty() ? QStringLiteral("問題未設定") : name;
}

QString selectedSwatchName(game::Colour colour)
{
    const QString name = colourName(colour);
    return name.isEmpty() ? QStringLiteral("選択色") : QStringLiteral("選択色 ") + name;
}

} // namespace gui
