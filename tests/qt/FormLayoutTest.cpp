// The window as built: geometry and fonts checked where they could go wrong
// even with the layout tables right (conversion, parents, stacking, fonts).

#include "FontBook.h"
#include "FormHarness.h"
#include "DrawnText.h"

#include "PuzzleGame.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include <memory>

namespace {

QColor rgb(int r, int g, int b) { return QColor(r, g, b); }

} // namespace

class FormLayoutTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FormHarness> h;

    QLabel* label(const QString& name) const { return h->control<QLabel>(name); }

    // The grid's frame and line bars: every coloured box on the form itself
    // that is neither a cell nor a palette swatch.
    QList<QRect> bars() const
    {
        QList<QRect> found;
        const QRegularExpression cellOrSwatch(QStringLiteral("^Picture[12]\\("));
        for (auto* box : h->form.findChildren<gui::ColourBox*>(Qt::FindDirectChildrenOnly))
            if (!cellOrSwatch.match(box->objectName()).hasMatch())
                found.append(box->geometry());
        return found;
    }

private slots:
    void init() { h = std::make_unique<FormHarness>(); }
    void cleanup() { h.reset(); }

    void formIsFixedSizeAndTitled()
    {
        QCOMPARE(h->form.size(), QSize(633, 655));
        QCOMPARE(h->form.minimumSize(), h->form.maximumSize());
        QCOMPARE(h->form.windowTitle(), QStringLiteral("tovaniギャラリー　ノベリオン"));
    }

    // 30 gaps between side-by-side cells and 30 between stacked ones; each
    // lies wholly under one bar and touches no other. A gap is taken without
    // its two end pixels, where the crossing bars overlap the cells.
    void barsCoverEachGapOnce()
    {
        const QList<QRect> all = bars();
        QCOMPARE(all.size(), 34);
        QStringList faults;
        int gaps = 0;
        const auto check = [&](const QRect& a, const QRect& b, bool sideBySide) {
            const QRect gap = sideBySide ? QRect(QPoint(a.right() + 1, a.top() + 1), QPoint(b.left() - 1, a.bottom() - 1))
                                         : QRect(QPoint(a.left() + 1, a.bottom() + 1), QPoint(a.right() - 1, b.top() - 1));
            int covering = 0;
            int touching = 0;
            for (const QRect& bar : all) {
                covering += bar.contains(gap) ? 1 : 0;
                touching += bar.intersects(gap) ? 1 : 0;
            }
            if (!gap.isValid() || covering != 1 || touching != 1)
                faults << QStringLiteral("gap at %1,%2: covered by %3, touched by %4")
                              .arg(gap.x()).arg(gap.y()).arg(covering).arg(touching);
            ++gaps;
        };
        for (int row = 0; row < 6; ++row)
            for (int column = 0; column < 6; ++column) {
                const QRect here = h->cell(6 * row + column)->geometry();
                if (column < 5)
                    check(here, h->cell(6 * row + column + 1)->geometry(), true);
                if (row < 5)
                    check(here, h->cell(6 * (row + 1) + column)->geometry(), false);
            }
        QCOMPARE(gaps, 60);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The number boxes cover the ideographic spaces their labels keep for
    // them, measured in the font the label really uses, and lie above them.
    void textBoxesSitOverTheirLabelsSpaces_data()
    {
        QTest::addColumn<QString>("labelName");
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<QString>("before");
        QTest::newRow("problem number") << "Label1" << "Text1" << QStringLiteral("第");
        QTest::newRow("misses") << "Label4" << "Text2" << QStringLiteral("お手つき回数");
    }
    void textBoxesSitOverTheirLabelsSpaces()
    {
        QFETCH(QString, labelName);
        QFETCH(QString, boxName);
        QFETCH(QString, before);
        QLabel* l = label(labelName);
        auto* box = h->control<QLineEdit>(boxName);
        const QString spaces(4, QChar(0x3000));
        QVERIFY(l->text().startsWith(before + spaces));

        const QFontMetricsF metrics(l->font());
        const qreal spacesStart = l->x() + l->contentsRect().x() + metrics.horizontalAdvance(before);
        const qreal spacesEnd = l->x() + l->contentsRect().x() + metrics.horizontalAdvance(before + spaces);
        QVERIFY2(box->x() >= spacesStart, qPrintable(QStringLiteral("box at %1, spaces from %2").arg(box->x()).arg(spacesStart)));
        QVERIFY2(box->x() + box->width() <= spacesEnd,
                 qPrintable(QStringLiteral("box ends at %1, spaces at %2").arg(box->x() + box->width()).arg(spacesEnd)));
        QCOMPARE(h->form.childAt(box->geometry().center()), box);
    }

    // Each label's text lies inside its box, drawn as the label draws it,
    // in a Japanese gothic that has a glyph for every character. What must
    // fit is the ink: a line's box reaches below its glyphs, and the last
    // line's may hang past the label unseen. The message label, empty at
    // first, is checked with each message the game can show.
    void labelTextFitsItsBox_data()
    {
        QTest::addColumn<QString>("labelName");
        QTest::addColumn<QString>("text");
        // A null text stands for the label's own caption.
        for (int n = 1; n <= 13; ++n) {
            if (n == 3)
                continue;
            const QString name = QStringLiteral("Label%1").arg(n);
            QTest::newRow(qPrintable(name)) << name << QString();
        }
        const QString longestTime = QStringLiteral(" 9: 59: 59");
        QTest::newRow("rule message") << "Label3" << QString::fromUtf8(game::PuzzleGame::kRuleMessage);
        QTest::newRow("failure message") << "Label3" << QString::fromUtf8(game::PuzzleGame::kFailedMessage);
        QTest::newRow("solved message") << "Label3"
                                        << QString::fromUtf8(game::PuzzleGame::kSolvedPrefix) + longestTime +
                                               QString::fromUtf8(game::PuzzleGame::kSolvedSuffix);
    }
    void labelTextFitsItsBox()
    {
        QFETCH(QString, labelName);
        QFETCH(QString, text);
        const QLabel* l = label(labelName);
        if (text.isNull())
            text = l->text();
        const QFont font = l->font();

        const QString family = QFontInfo(font).family();
        QVERIFY2(family == QString::fromUtf8(gui::FontBook::kFamily) || gui::FontBook::substitutes().contains(family),
                 qPrintable(family));
        const QFontMetricsF metrics(font);
        for (const QChar c : text)
            if (!c.isSpace())
                QVERIFY2(metrics.inFont(c), qPrintable(QStringLiteral("no glyph for %1").arg(c)));

        const DrawnText drawn(*l, text);
        const QRect ink = drawn.ink();
        const QRect box = drawn.box();
        // The first line starts at the top, where a bold glyph may reach a
        // pixel above it; a text too long runs out at the sides or the bottom.
        QVERIFY2(ink.left() >= box.left() && ink.right() <= box.right() && ink.bottom() <= box.bottom(),
                 qPrintable(QStringLiteral("ink from %1,%2 to %3,%4 outside the box from %5,%6 to %7,%8")
                                .arg(ink.left()).arg(ink.top()).arg(ink.right()).arg(ink.bottom())
                                .arg(box.left()).arg(box.top()).arg(box.right()).arg(box.bottom())));
    }

    // Label6's runs of spaces fill its first line: the title stands alone
    // there, and the rule sentence fills the second line to its end, even in
    // a font a little wider than the design font.
    void ruleSentenceHasTheSecondLine()
    {
        const QLabel* l = label(QStringLiteral("Label6"));
        const QString caption = l->text();
        const qsizetype sentence = caption.indexOf(QStringLiteral("6X6"));
        QVERIFY(sentence > 0);

        // The title alone takes the one line, and the whole caption's first
        // line is drawn exactly as it: nothing of the sentence joins it, and
        // nothing of the title goes down to the second.
        const DrawnText whole(*l, caption);
        const DrawnText title(*l, caption.left(sentence));
        QCOMPARE(whole.lineCount(), 2);
        QCOMPARE(title.lineCount(), 1);
        QVERIFY(whole.line(0) == title.line(0));
    }

    // The design state as drawn: diagonal cells pale green with a pale cyan
    // swatch, the others in the window's colour, the palette in its colours.
    void designStateIsDrawn()
    {
        const QImage shot = h->form.grab().toImage();
        const auto at = [&](const QWidget* w, QPoint p) { return shot.pixelColor(w->mapTo(&h->form, p)); };
        const QColor window = h->form.palette().color(QPalette::Window);
        for (int i = 0; i < 36; ++i) {
            const bool diagonal = game::isDiagonal(i);
            QCOMPARE(at(h->cell(i), QPoint(3, 3)), diagonal ? rgb(192, 255, 192) : window);
            QCOMPARE(at(h->cell(i), QPoint(20, 20)), diagonal ? rgb(192, 255, 255) : window);
        }
        const QColor palette[] = {rgb(255, 0, 0), rgb(0, 0, 255), rgb(255, 255, 0),
                                  rgb(0, 255, 0), rgb(255, 128, 0), rgb(192, 0, 192)};
        for (int k = 0; k < 6; ++k)
            QCOMPARE(at(h->swatch(k), QPoint(12, 12)), palette[k]);
        QCOMPARE(at(h->swatch(9), QPoint(20, 20)), rgb(255, 255, 0));
        QCOMPARE(h->control<QLabel>(QStringLiteral("Picture4"))->pixmap().size(), QSize(95, 134));
    }
};

QTEST_MAIN(FormLayoutTest)
#include "FormLayoutTest.moc"
