// The window driven through real mouse and key events: each event reaches
// the game operation it stands for, and the controls show the result.

#include "FormHarness.h"

#include "PuzzleBook.h"
#include "WindowHost.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTimerEvent>

#include <memory>

using game::Colour;
using game::paletteColour;

namespace {

// Problem 1 for the tests that need a board: cell 3 is empty with a blue
// answer, cell 7 empty with a blue answer, cell 17 empty with a green one,
// cell 1 holds a given. Yellow, the colour selected at start, is right for
// none of them, so a click that reaches one of them is a miss.
constexpr int kBlueEmptyCell = 3;
constexpr game::PaletteIndex kBlue = 1;

QString text(QLineEdit* box) { return box->text(); }

} // namespace

class FormEventsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FormHarness> h;


private slots:
    void init()
    {
        h = std::make_unique<FormHarness>();
        QVERIFY(h->exposed());
    }
    void cleanup() { h.reset(); }

    void startsWithClockStoppedAtMinusOne()
    {
        QCOMPARE(text(h->textBox("Text3")), QStringLiteral("-1:-1:-1"));
        QCOMPARE(text(h->textBox("Text1")), QStringLiteral("1"));
        QVERIFY(!h->timer1()->isActive());
        QCOMPARE(h->timer1()->interval(), 100);
    }

    void swatchThenCellPaintsTheCell()
    {
        h->click("Command1");
        QCOMPARE(h->cell(kBlueEmptyCell)->colour(), game::kEmptyColour);

        h->click(h->swatch(kBlue));
        QCOMPARE(h->form.game().selectedColour(), paletteColour(kBlue));
        QCOMPARE(h->swatch(9)->colour(), paletteColour(kBlue));

        h->click(h->cell(kBlueEmptyCell));
        QCOMPARE(h->form.game().cellColour(kBlueEmptyCell), paletteColour(kBlue));
        QCOMPARE(h->cell(kBlueEmptyCell)->colour(), paletteColour(kBlue));
        QCOMPARE(h->beeps, 0);
        QCOMPARE(h->form.game().missCount(), 0);
    }

    // Which points of a cell reach it: with the answers shown, the swatch in
    // the middle and the thin strips keep their clicks; the ring round the
    // swatch (8 px wide at 41 px cells) still belongs to the cell.
    void clickReachesCellOnlyOutsideShownChildren_data()
    {
        QTest::addColumn<bool>("answersShown");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("reachesCell");

        QTest::newRow("shown, centre") << true << 3 << QPoint(20, 20) << false;
        QTest::newRow("shown, swatch's first pixel") << true << 3 << QPoint(8, 8) << false;
        QTest::newRow("shown, swatch's last pixel") << true << 3 << QPoint(32, 32) << false;
        QTest::newRow("shown, ring left of swatch") << true << 3 << QPoint(7, 20) << true;
        QTest::newRow("shown, ring right of swatch") << true << 3 << QPoint(33, 20) << true;
        QTest::newRow("shown, corner") << true << 3 << QPoint(1, 1) << true;
        QTest::newRow("hidden, centre") << false << 3 << QPoint(20, 20) << true;
        QTest::newRow("strip in cell 1") << false << 1 << QPoint(40, 4) << false;
        QTest::newRow("beside strip in cell 1") << false << 1 << QPoint(39, 4) << true;
        QTest::newRow("strip in cell 7") << false << 7 << QPoint(20, 40) << false;
        QTest::newRow("strip in cell 17") << false << 17 << QPoint(10, 40) << false;
        QTest::newRow("beside strip in cell 17") << false << 17 << QPoint(36, 40) << true;
    }
    void clickReachesCellOnlyOutsideShownChildren()
    {
        QFETCH(bool, answersShown);
        QFETCH(int, cell);
        QFETCH(QPoint, at);
        QFETCH(bool, reachesCell);

        h->click("Command1");
        if (answersShown)
            h->click("Command2");
        QCOMPARE(h->box("Picture3", cell)->isVisible(), answersShown);
        const Colour before = h->form.game().cellColour(cell);

        h->click(h->cell(cell), at);

        // Every cell used here turns a click into a miss.
        QCOMPARE(h->form.game().missCount(), reachesCell ? 1 : 0);
        QCOMPARE(h->beeps, reachesCell ? 1 : 0);
        QCOMPARE(text(h->textBox("Text2")), QStringLiteral("%1").arg(reachesCell ? 1 : 0));
        QCOMPARE(h->form.game().cellColour(cell), before);
    }

    // A press records its swatch whatever the button; only a left press
    // released over the same swatch takes its colour.
    void swatchPressAndClick_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("releasedOver");
        QTest::addColumn<bool>("takesColour");

        QTest::newRow("left, released over it") << Qt::LeftButton << true << true;
        QTest::newRow("left, released outside") << Qt::LeftButton << false << false;
        QTest::newRow("right") << Qt::RightButton << true << false;
        QTest::newRow("middle") << Qt::MiddleButton << true << false;
    }
    void swatchPressAndClick()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, releasedOver);
        QFETCH(bool, takesColour);
        constexpr game::PaletteIndex k = 4;
        const Colour yellow = game::kInitialSelectedColour;

        h->press(h->swatch(k), button);
        // Outside: over the neighbouring swatch, which must not take it either.
        h->releaseAt(h->inWindow(releasedOver ? h->swatch(k) : h->swatch(k + 1)), button);

        QCOMPARE(h->form.game().selectedIndex(), k);
        QCOMPARE(h->form.game().selectedColour(), takesColour ? paletteColour(k) : yellow);
        QCOMPARE(h->swatch(9)->colour(), h->form.game().selectedColour());

        // The next completed click records its own swatch before it counts.
        h->click(h->swatch(kBlue));
        QCOMPARE(h->form.game().selectedColour(), paletteColour(kBlue));
    }

    void typedProblemNumberIsTheOneSet()
    {
        QLineEdit* box = h->textBox("Text1");
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QStringLiteral("7"));
        QCOMPARE(h->form.game().problemNumberText(), std::string("7"));

        h->click("Command1");

        const game::Puzzle& seven = game::puzzle(7);
        for (int i = 0; i < game::kCellCount; ++i) {
            const auto given = seven.givens[static_cast<std::size_t>(i)];
            const Colour expected = given == 0 ? game::kEmptyColour : game::colourOfNumber(given);
            QCOMPARE(h->cell(i)->colour(), expected);
            QCOMPARE(h->box("Picture3", i)->colour(),
                     game::colourOfNumber(seven.solution[static_cast<std::size_t>(i)]));
            QVERIFY(h->box("Picture3", i)->isHidden());
        }
        QCOMPARE(h->control<QLabel>(QStringLiteral("Label3"))->text(), QString::fromUtf8(game::PuzzleGame::kRuleMessage));
    }

    void stepButtonsRewriteTheProblemNumber()
    {
        h->click("Command3");
        h->click("Command3");
        QCOMPARE(text(h->textBox("Text1")), QStringLiteral("3"));
        h->click("Command4");
        QCOMPARE(text(h->textBox("Text1")), QStringLiteral("2"));
    }

    void timerTickShowsTheNextSecond()
    {
        h->click("Command1");
        QVERIFY(h->timer1()->isActive());
        QCOMPARE(h->timer1()->interval(), 1000);
        QCOMPARE(text(h->textBox("Text3")), QStringLiteral(" 0: 0: 0"));

        h->tick();
        QCOMPARE(text(h->textBox("Text3")), QStringLiteral(" 0: 0: 1"));
    }

    // The harness holds the clock: a real second going by while the timer
    // runs moves nothing, so no test can be passed a tick it did not ask for.
    void realSecondsLeaveTheClockToTheTest()
    {
        h->click("Command1");
        QTest::qWait(gui::WindowHost::kClockInterval + 500);
        QVERIFY(h->timer1()->isActive());
        QCOMPARE(text(h->textBox("Text3")), QStringLiteral(" 0: 0: 0"));
    }

    void refreshLeavesTheTypingCursorAlone()
    {
        h->click("Command1");
        QLineEdit* box = h->textBox("Text1");
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QStringLiteral("12"));
        QTest::keyClick(box, Qt::Key_Left);
        QCOMPARE(box->cursorPosition(), 1);

        h->tick();
        h->click("Command2");

        QCOMPARE(box->text(), QStringLiteral("12"));
        QCOMPARE(box->cursorPosition(), 1);
    }

    // The tenth miss ends the attempt; the window shows it all at once.
    void tenthMissShowsFailure()
    {
        h->click("Command1");
        for (int miss = 0; miss < game::PuzzleGame::kMissLimit; ++miss)
            h->click(h->cell(kBlueEmptyCell));
        QCOMPARE(h->beeps, 10);
        QCOMPARE(text(h->textBox("Text2")), QStringLiteral("10"));
        QCOMPARE(text(h->textBox("Text3")), QString());
        QVERIFY(!h->timer1()->isActive());
        QCOMPARE(h->control<QLabel>(QStringLiteral("Label3"))->text(),
                 QString::fromUtf8(game::PuzzleGame::kFailedMessage));
    }

    // Whatever lands in the boxes, by typing or pasting, the window keeps
    // running and keeps showing the game's own texts.
    void anyTextInTheBoxes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << QString();
        QTest::newRow("letters") << QStringLiteral("abc");
        QTest::newRow("full-width digits") << QStringLiteral("７");
        QTest::newRow("thousands of digits") << QString(5000, u'9');
        QTest::newRow("control characters") << QStringLiteral("\x01\t\x1b\x7f\u200b");
        QTest::newRow("huge number") << QStringLiteral("1e999");
        QTest::newRow("lone surrogate") << QString(QChar(0xD800));
    }
    void anyTextInTheBoxes()
    {
        QFETCH(QString, typed);
        for (const char* name : {"Text1", "Text2", "Text3"}) {
            QLineEdit* box = h->textBox(name);
            box->selectAll();
            box->insert(typed); // the path a paste takes
        }
        for (const char* button : {"Command3", "Command1", "Command4", "Command2", "Command1"})
            h->click(button);
        h->click(h->cell(kBlueEmptyCell));
        h->tick();

        QCOMPARE(h->textBox("Text1")->text().toStdString(), h->form.game().problemNumberText());
        QCOMPARE(h->textBox("Text2")->text().toStdString(), h->form.game().missText());
        QCOMPARE(h->textBox("Text3")->text().toStdString(), h->form.game().timeBoxText());
    }
};

QTEST_MAIN(FormEventsTest)
#include "FormEventsTest.moc"
