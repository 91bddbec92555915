// The keyboard cursor and the colour-vision aid's marks as drawn, at the
// scale factor the run asks for (ctest runs this at 1x, 1.5x and 2x): the
// cursor stands out on every colour without hiding it and lies on whole
// device pixels; a mark reads on every colour and tells the six apart.

#include "ColourBox.h"

#include "PuzzleBook.h"

#include <QApplication>
#include <QTest>

#include <memory>
#include <set>

using game::Colour;

namespace {

// A box as the window has it, alone in a window of its own.
struct BoxHarness {
    QWidget window;
    gui::ColourBox* box = new gui::ColourBox(&window);

    BoxHarness(QSize size, Colour colour, bool sunken)
    {
        window.resize(size + QSize(20, 20));
        box->setGeometry(QRect(QPoint(10, 10), size));
        box->setSunken(sunken);
        box->setColour(colour);
        box->setFocusPolicy(Qt::TabFocus);
        window.show();
    }
    QImage image() const { return box->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

QList<Colour> boxColours()
{
    QList<Colour> colours;
    for (game::PaletteIndex k = 0; k < game::kPaletteSize; ++k)
        colours << game::paletteColour(k);
    colours << game::kEmptyColour << game::kDiagonalCellColour;
    return colours;
}

int count(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour ? 1 : 0;
    return n;
}

} // namespace

class CursorAndMarksTest : public QObject {
    Q_OBJECT

private slots:
    // A play cell under the cursor: a black ring and a white one, each a
    // full band of whole device pixels, the cell's own colour inside them,
    // and no pixel of any other shade (a blended pixel would be a blurred
    // edge). Without the focus none of it is drawn.
    void cursorShowsOnEveryColour_data()
    {
        QTest::addColumn<Colour>("colour");
        for (Colour c : boxColours())
            QTest::addRow("%06x", c.bgr()) << c;
    }
    void cursorShowsOnEveryColour()
    {
        QFETCH(Colour, colour);
        BoxHarness h(QSize(41, 41), colour, true);
        h.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&h.window));
        h.box->clearFocus();
        const QImage plain = h.image();
        QCOMPARE(count(plain, qRgb(0, 0, 0)), 0);

        h.box->setFocus();
        QVERIFY(h.box->hasFocus());
        const QImage focused = h.image();
        const qreal ratio = h.box->devicePixelRatioF();
        const int side = focused.width();
        // Each ring is at least two logical pixels wide all the way round.
        const int ringArea = 4 * 2 * (side - 8 * static_cast<int>(ratio));
        QVERIFY2(count(focused, qRgb(0, 0, 0)) >= ringArea, "black ring");
        QVERIFY2(count(focused, qRgb(255, 255, 255)) - count(plain, qRgb(255, 255, 255)) >= ringArea - 8 * side / 41,
                 "white ring");

        const QRgb fill = QColor(colour.red(), colour.green(), colour.blue()).rgb();
        QCOMPARE(focused.pixel(side / 2, side / 2), fill);
        // The rim between the cursor and the answer swatch keeps the colour.
        QCOMPARE(focused.pixel(side / 2, static_cast<int>(7 * ratio)), fill);

        std::set<QRgb> shades;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                shades.insert(focused.pixel(x, y));
        for (QRgb shade : shades)
            QVERIFY2(shade == qRgb(0, 0, 0) || shade == qRgb(255, 255, 255) || shade == fill ||
                         count(plain, shade) > 0,
                     qPrintable(QStringLiteral("blended pixel %1").arg(QColor(shade).name())));
    }

    // A marked swatch shows its colour's key, outlined so that it has a dark
    // and a light part on every colour; the six keys draw six different
    // shapes; an unmarked box or a colour without a key shows none.
    void marksTellTheColoursApart()
    {
        QList<QImage> inks;
        for (game::PaletteIndex k = 0; k < game::kPaletteSize; ++k) {
            BoxHarness h(QSize(25, 25), game::paletteColour(k), false);
            QVERIFY(QTest::qWaitForWindowExposed(&h.window));
            const QImage plain = h.image();
            h.box->setMarked(true);
            const QImage marked = h.image();
            QImage ink(marked.size(), QImage::Format_Mono);
            ink.fill(0);
            int dark = 0;
            int light = 0;
            int inked = 0;
            for (int y = 0; y < marked.height(); ++y)
                for (int x = 0; x < marked.width(); ++x) {
                    if (marked.pixel(x, y) == plain.pixel(x, y))
                        continue;
                    ink.setPixel(x, y, 1);
                    ++inked;
                    const int grey = qGray(marked.pixel(x, y));
                    dark += grey < 64 ? 1 : 0;
                    light += grey > 192 ? 1 : 0;
                }
            const int area = marked.width() * marked.height();
            QVERIFY2(inked > area / 10, qPrintable(QStringLiteral("mark %1 too small").arg(k + 1)));
            QVERIFY2(dark > area / 50 && light > area / 50,
                     qPrintable(QStringLiteral("mark %1 lacks contrast: %2 dark, %3 light").arg(k + 1).arg(dark).arg(light)));
            for (const QImage& other : inks)
                QVERIFY(other != ink);
            inks << ink;
        }
        BoxHarness grey(QSize(25, 25), game::kEmptyColour, false);
        QVERIFY(QTest::qWaitForWindowExposed(&grey.window));
        const QImage before = grey.image();
        grey.box->setMarked(true);
        QCOMPARE(grey.image(), before);
    }
};

QTEST_MAIN(CursorAndMarksTest)
#include "CursorAndMarksTest.moc"
