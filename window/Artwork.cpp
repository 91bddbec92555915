/*
 * Paints a picture of a framed board, a row of palette dots and a striped band, stacked from top
 * to bottom. The image is sized in device pixels, while the helpers draw in logical units through
 * one shared painter. Each part's top follows from the sizes above it, and the band takes the
 * height left over.
 */
#include "Artwork.h"

#include "GridLayout.h"
#include "QtColour.h"

#include "PuzzleBook.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace gui {
using namespace form;
namespace {

constexpr int kMargin = 3;
constexpr int kCell = 14;
constexpr int kPitch = kCell + 1;
// The last cell has no gap after it: six cells give 6 * 15 - 1 = 89.
constexpr int kBoardSide = game::kGridSize * kPitch - 1;
constexpr int kDotPitch = 15;
constexpr int kDotSize = 11;

QColor swatch(int k) { return qtColour(game::paletteColour(static_cast<game::PaletteIndex>(k))); }

// Each diagonal carries all six colours once, as a solved board's do.
QColor boardCell(int row, int column)
{
    if (row == column)
        return swatch(row);
    // Half a turn through the colours: with six, row 0 takes colour 3 and row 4 takes (4 + 3) % 6
    // = 1.
    if (row + column == game::kGridSize - 1)
        return swatch((row + game::kGridSize / 2) % game::kGridSize);
    return qtColour(game::kEmptyColour);
}

void drawBoard(QPainter& p)
{
    // Laid down first, one unit beyond the cells on each side; what the cells leave uncovered
    // becomes the border and grid lines.
    p.fillRect(kMargin - 1, kMargin - 1, kBoardSide + 2, kBoardSide + 2, qtColour(kFrame));
    for (int row = 0; row < game::kGridSize; ++row)
        for (int column = 0; column < game::kGridSize; ++column)
            p.fillRect(kMargin + column * kPitch, kMargin + row * kPitch, kCell, kCell, boardCell(row, column));
}

void drawPalette(QPainter& p, int top)
{
    p.setPen(Qt::NoPen);
    const int left = (kArtworkWidth - (game::kPaletteSize - 1) * kDotPitch - kDotSize) / 2;
    for (int k = 0; k < game::kPaletteSize; ++k) {
        p.setBrush(swatch(k));
        p.drawEllipse(left + k * kDotPitch, top, kDotSize, kDotSize);
    }
}

void drawBand(QPainter& p, int top, int height)
{
    const int inner = kArtworkWidth - 2 * kMargin;
    for (int k = 0; k < game::kPaletteSize; ++k) {
        // Multiplying before dividing spreads the remainder, and each stripe starts where the last
        // ended: a width of 100 in six gives edges 0, 16, 33, 50, 66, 83, 100.
        const int from = kMargin + inner * k / game::kPaletteSize;
        const int to = kMargin + inner * (k + 1) / game::kPaletteSize;
        p.fillRect(from, top, to - from, height, swatch(k));
    }
    // The outline as four filled strips, not a pen: a scaled one-pixel pen
    // would straddle the pixels it should cover.
    const QColor frame = qtColour(kFrame);
    p.fillRect(kMargin, top, inner, 1, frame);
    p.fillRect(kMargin, top + height - 1, inner, 1, frame);
    p.fillRect(kMargin, top + 1, 1, height - 2, frame);
    p.fillRect(kMargin + inner - 1, top + 1, 1, height - 2, frame);
}

} // namespace

QPixmap artwork(qreal devicePixelRatio)
{
    const QSize devicePixels(static_cast<int>(std::ceil(kArtworkWidth * devicePixelRatio)),
                             static_cast<int>(std::ceil(kArtworkHeight * devicePixelRatio)));
    QImage image(devicePixels, QImage::Format_RGB888);
    // Set before the painter opens, so that it scales logical units to device pixels.
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(qtColour(kHighlight));
    QPainter p(&image);
    drawBoard(p);
    const int paletteTop = kMargin + kBoardSide + 7;
    p.setRenderHint(QPainter::Antialiasing);
    drawPalette(p, paletteTop);
    p.setRenderHint(QPainter::Antialiasing, false);
    const int bandTop = paletteTop + kDotSize + 7;
    drawBand(p, bandTop, kArtworkHeight - kMargin - bandTop);
    // Painting must end before the image is converted.
    p.end();
    return QPixmap::fromImage(image);
}

} // namespace gui
