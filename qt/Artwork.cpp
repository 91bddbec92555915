/*
 * Paints a small picture into an image in memory and hands it back as a pixmap. The helpers share
 * one painter and work in logical pixels; the image's device pixel ratio does the scaling. Board,
 * dots and band are laid over a background fill in turn.
 */
#include "Artwork.h"

#include "ArtworkLayout.h"
#include "GridLayout.h"
#include "QtColour.h"

#include "PuzzleBook.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace gui {
using namespace form;
using namespace form::artwork;
namespace {

QColor swatch(int k) { return qtColour(game::paletteColour(static_cast<game::PaletteIndex>(k))); }

void drawBoard(QPainter& p)
{
    // The frame colour goes down first, one pixel beyond the board on each side, and stays visible
    // wherever no cell covers it.
    p.fillRect(kMargin - 1, kMargin - 1, kBoardSide + 2, kBoardSide + 2, qtColour(kFrame));
    for (int row = 0; row < game::kGridSize; ++row)
        for (int column = 0; column < game::kGridSize; ++column)
            p.fillRect(kMargin + column * kPitch, kMargin + row * kPitch, kCell, kCell, qtColour(boardCell(row, column)));
}

void drawPalette(QPainter& p, int top)
{
    p.setPen(Qt::NoPen);
    for (int k = 0; k < game::kPaletteSize; ++k) {
        p.setBrush(swatch(k));
        p.drawEllipse(kDotsLeft + k * kDotPitch, top, kDotSize, kDotSize);
    }
}

void drawBand(QPainter& p, int top, int height)
{
    const int inner = kWidth - 2 * kMargin;
    // Each stripe ends where the next begins, so rounding leaves no gaps.
    for (int k = 0; k < game::kPaletteSize; ++k)
        p.fillRect(bandStripe(k), top, bandStripe(k + 1) - bandStripe(k), height, swatch(k));
    // The outline as four filled strips, not a pen: a scaled one-pixel pen
    // would straddle the pixels it should cover.
    const QColor frame = qtColour(kFrame);
    p.fillRect(kMargin, top, inner, 1, frame);
    p.fillRect(kMargin, top + height - 1, inner, 1, frame);
    // The sides skip the corner pixels, which the top and bottom strips already fill.
    p.fillRect(kMargin, top + 1, 1, height - 2, frame);
    p.fillRect(kMargin + inner - 1, top + 1, 1, height - 2, frame);
}

} // namespace

QPixmap artwork(qreal devicePixelRatio)
{
    // Rounded up so a fractional ratio cuts nothing off: at 1.25, 95 x 134 becomes 119 x 168.
    const QSize devicePixels(static_cast<int>(std::ceil(kArtworkWidth * devicePixelRatio)),
                             static_cast<int>(std::ceil(kArtworkHeight * devicePixelRatio)));
    QImage image(devicePixels, QImage::Format_RGB888);
    image.setDevicePixelRatio(devicePixelRatio);
    // A new QImage holds uninitialised pixels.
    image.fill(qtColour(kHighlight));
    QPainter p(&image);
    drawBoard(p);
    // Smoothing is for the round dots only; on rectangles it would blur edges at fractional
    // ratios.
    p.setRenderHint(QPainter::Antialiasing);
    drawPalette(p, kDotsTop);
    p.setRenderHint(QPainter::Antialiasing, false);
    drawBand(p, kBandTop, kBandHeight);
    p.end();
    return QPixmap::fromImage(image);
}

} // namespace gui
