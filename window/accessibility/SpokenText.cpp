/*
 * Builds the window's spoken phrases from two small pieces, a colour's word and a cell's place.
 * colourKey finds a colour by value, colourName turns the key into a word, and a colour outside
 * the palette travels on as an empty name, which the longer phrases replace or leave out.
 */
#include "SpokenText.h"

#include "PuzzleBook.h"

namespace gui {

int colourKey(game::Colour colour)
{
    for (game::PaletteIndex k = 0; k < game::kPaletteSize; ++k)
        if (game::paletteColour(k) == colour)
            return k + 1;
    return 0;
}

QString colourName(game::Colour colour)
{
    const int key = colourKey(colour);
    // Keys start at 1 and the table at 0: key 3 reads entry 2, 黄. Key 0 must be caught first, as
    // it has no entry.
    return key == 0 ? QString() : QString::fromUtf8(kColourNames[static_cast<std::size_t>(key - 1)]);
}

QString cellName(game::CellIndex i)
{
    // Cells run row by row: cell 0 is 1行1列, and cell kGridSize is 2行1列.
    return QStringLiteral("%1行%2列").arg(i / game::kGridSize + 1).arg(i % game::kGridSize + 1);
}

QString cellNameWithState(const QString& state, game::CellIndex i) { return state + u'、' + cellName(i); }

QString cellState(game::Colour colour)
{
    if (colour == game::kEmptyColour)
        return QStringLiteral("空き");
    const QString name = colourName(colour);
    return name.isEmpty() ? QStringLiteral("問題未設定") : name;
}

QString cellStateWithAnswer(game::Colour colour, game::Colour answer)
{
    // Before a problem is set the answers show design colours, which name
    // no answer.
    const QString name = colourName(answer);
    return name.isEmpty() ? cellState(colour) : cellState(colour) + QStringLiteral("、答え ") + name;
}

QString answerName(game::CellIndex i) { return cellName(i) + QStringLiteral("の答え"); }

QString missNews(const QString& count) { return QStringLiteral("お手つき %1回").arg(count); }

QString selectedSwatchName(game::Colour colour)
{
    const QString name = colourName(colour);
    return name.isEmpty() ? QStringLiteral("選択色") : QStringLiteral("選択色 ") + name;
}

} // namespace gui
