// The window under high-DPI scaling. ctest runs this once per scale factor
// (QT_SCALE_FACTOR); at each, the window must be the 1x window drawn finer:
// same proportions, every box exactly enlarged, the text on its lines.

#include "FormHarness.h"
#include "DrawnText.h"

#include "PuzzleGame.h"

#include <QLabel>

#include <algorithm>
#include <cmath>
#include <memory>

class HiDpiTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FormHarness> h;
    qreal factor = 1;

private slots:
    void initTestCase()
    {
        h = std::make_unique<FormHarness>();
        QVERIFY(h->exposed());
        factor = h->form.devicePixelRatioF();
        // A run that asked for a factor must have got it, or it proves nothing.
        const QByteArray asked = qgetenv("QT_SCALE_FACTOR");
        if (!asked.isEmpty())
            QCOMPARE(factor, asked.toDouble());
        // A board in play: givens, empty cells, a placed colour.
        h->click("Command1");
        h->click(h->swatch(1));
        h->click(h->cell(3));
    }
    void cleanupTestCase() { h.reset(); }

    void windowKeepsItsProportions()
    {
        const QPixmap shot = h->form.grab();
        QCOMPARE(shot.devicePixelRatio(), factor);
        QCOMPARE(shot.size(), QSize(633, 655) * factor);
    }

    // Every coloured box (cells with their edges, answer swatches, strips,
    // the grid's frame and lines, the palette) is drawn as at 1x with each
    // pixel grown into a factor x factor block: nothing moves, thins or
    // bleeds into a neighbour. The 1x picture is the same window rendered
    // onto a 1x image in this process.
    void boxesAreTheOneXPictureEnlarged()
    {
        const int n = qRound(factor);
        if (n != factor)
            QSKIP("a fractional factor maps pixels onto blocks of uneven sizes");
        QImage one(h->form.size(), QImage::Format_RGB32);
        h->form.render(&one);
        const QImage shot = h->form.grab().toImage().convertToFormat(QImage::Format_RGB32);

        int boxes = 0;
        for (const gui::ColourBox* box : h->form.findChildren<gui::ColourBox*>()) {
            if (!box->isVisible())
                continue;
            ++boxes;
            const QRect area(box->mapTo(&h->form, QPoint(0, 0)), box->size());
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    for (int d = 0; d < n * n; ++d) {
                        const QPoint device(x * n + d % n, y * n + d / n);
                        if (shot.pixel(device) != one.pixel(x, y))
                            QFAIL(qPrintable(QStringLiteral("%1: pixel %2,%3 is %4 at 1x, device pixel %5,%6 is %7")
                                                 .arg(box->objectName()).arg(x).arg(y)
                                                 .arg(QColor(one.pixel(x, y)).name()).arg(device.x()).arg(device.y())
                                                 .arg(QColor(shot.pixel(device)).name())));
                    }
        }
        // 36 cells, 34 frame and line bars, 3 strips, 7 swatches; the answer
        // swatches are hidden in play.
        QCOMPARE(boxes, 80);
    }

    // Picture4's picture is drawn for the screen's pixels, not enlarged.
    void pictureIsDrawnAtTheScreensResolution()
    {
        const QPixmap picture = h->control<QLabel>(QStringLiteral("Picture4"))->pixmap();
        QCOMPARE(picture.devicePixelRatio(), factor);
        QCOMPARE(picture.size(), QSize(static_cast<int>(std::ceil(95 * factor)), static_cast<int>(std::ceil(134 * factor))));
    }

    // Each label keeps its text on the lines its box was made for: laid out,
    // the text takes that many lines, and drawn at the factor its ink lies
    // in the same rows as drawn at 1x, but for a row at the edge of a line
    // where glyphs of another size end a pixel sooner or later. A line
    // wrapped anew, or pushed below the box, fills rows that were empty.
    // The label is drawn alone, without the text boxes over it.
    void labelsKeepTheirLines_data()
    {
        QTest::addColumn<QString>("labelName");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        // A null text stands for the label's own caption.
        const int captionLines[] = {0, 1, 1, 0, 1, 1, 2, 1, 1, 1, 2, 1, 1, 1};
        for (int n = 1; n <= 13; ++n)
            if (n != 3)
                QTest::addRow("Label%d", n) << QStringLiteral("Label%1").arg(n) << QString() << captionLines[n];
        QTest::newRow("rule message") << "Label3" << QString::fromUtf8(game::PuzzleGame::kRuleMessage) << 1;
        QTest::newRow("failure message") << "Label3" << QString::fromUtf8(game::PuzzleGame::kFailedMessage) << 2;
        QTest::newRow("solved message") << "Label3"
                                        << QString::fromUtf8(game::PuzzleGame::kSolvedPrefix) +
                                               QStringLiteral(" 9: 59: 59") +
                                               QString::fromUtf8(game::PuzzleGame::kSolvedSuffix)
                                        << 2;
    }
    void labelsKeepTheirLines()
    {
        QFETCH(QString, labelName);
        QFETCH(QString, text);
        QFETCH(int, lines);
        auto* l = h->control<QLabel>(labelName);
        const QString shown = l->text();
        if (!text.isNull())
            l->setText(text);
        const int drawnLines = DrawnText(*l, l->text()).lineCount();
        QImage one(l->size(), QImage::Format_RGB32);
        l->render(&one);
        const QImage drawn = l->grab().toImage().convertToFormat(QImage::Format_RGB32);
        l->setText(shown);
        QCOMPARE(drawnLines, lines);

        const QRgb back = l->palette().color(l->backgroundRole()).rgb();
        const auto inked = [back](const QImage& image, int y) {
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != back)
                    return true;
            return false;
        };
        QList<int> differing;
        for (int y = 0; y < one.height(); ++y) {
            bool inkedThere = false;
            const int end = std::min(drawn.height(), static_cast<int>(std::ceil((y + 1) * factor)));
            for (int row = static_cast<int>(std::floor(y * factor)); row < end; ++row)
                inkedThere = inkedThere || inked(drawn, row);
            if (inkedThere != inked(one, y))
                differing << y;
        }
        QVERIFY2(differing.size() <= 2, qPrintable(QStringLiteral("rows inked differently: %1")
                                                       .arg(QDebug::toString(differing))));
    }
};

QTEST_MAIN(HiDpiTest)
#include "HiDpiTest.moc"
