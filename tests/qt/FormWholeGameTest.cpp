// A whole session played through the window, from start to close, with
// real mouse and key events: odd texts, the step and answer buttons, one
// problem solved and another failed after ten misses. It checks the main
// outcomes as it goes, but it is mostly here to be run under memcheck (see
// CMakeLists.txt), where any invalid access or leak on any of these paths
// fails it.

#include "FormHarness.h"
#include "TextEntry.h"

#include "PuzzleBook.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QTimerEvent>

#include <memory>

class FormWholeGameTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FormHarness> h;

    QString message() const { return h->control<QLabel>(QStringLiteral("Label3"))->text(); }
    void setProblem(const QString& number, Entry how = Entry::Keys)
    {
        enterText(*h, h->textBox("Text1"), number, how);
        h->click("Command1");
    }
    // Chooses the answer's colour on the palette and clicks the cell.
    void place(int cell)
    {
        const game::Colour answer = h->form.game().answerColour(cell);
        for (int k = 0; k < game::kPaletteSize; ++k)
            if (game::paletteColour(static_cast<game::PaletteIndex>(k)) == answer)
                h->click(h->swatch(k));
        h->click(h->cell(cell));
    }

    // The first empty cell, or the first given.
    int firstCell(bool empty) const
    {
        int i = 0;
        while ((h->form.game().cellColour(i) == game::kEmptyColour) != empty)
            ++i;
        return i;
    }

private slots:
    void wholeSession()
    {
        h = std::make_unique<FormHarness>();
        QVERIFY(h->exposed());
        QCOMPARE(h->textBox("Text3")->text(), QStringLiteral("-1:-1:-1"));
        const auto objectsAtStart = h->form.findChildren<QObject*>().size();

        // Before any problem: clicks are ignored, the buttons work.
        h->click(h->cell(0));
        h->click("Command2");
        h->click("Command2");
        QCOMPARE(h->beeps, 0);

        // Odd texts: no problem set, the clock starts anyway.
        setProblem(QStringLiteral("abc"));
        QCOMPARE(h->textBox("Text3")->text(), QStringLiteral(" 0: 0: 0"));
        QVERIFY(!h->form.game().hasProblem());
        enterText(*h, h->textBox("Text1"), QString(10000, u'9') + QStringLiteral("\n\x01\U0001F600"), Entry::Paste);
        h->click("Command1");
        h->click("Command3");
        QCOMPARE(h->textBox("Text1")->text(), QStringLiteral("1"));
        enterText(*h, h->textBox("Text1"), QStringLiteral("１e999"), Entry::InputMethod);
        h->click("Command4");
        QCOMPARE(h->textBox("Text1")->text(), QStringLiteral("1"));
        enterText(*h, h->textBox("Text2"), QString(20000, u'x'), Entry::Paste);
        enterText(*h, h->textBox("Text3"), QStringLiteral("nan"), Entry::Keys);

        // Step buttons to their limits and back.
        for (int i = 0; i < 101; ++i)
            h->click("Command3");
        QCOMPARE(h->textBox("Text1")->text(), QStringLiteral("100"));
        enterText(*h, h->textBox("Text1"), QStringLiteral("3"), Entry::Keys);
        h->click("Command4");
        h->click("Command4");
        h->click("Command4");
        QCOMPARE(h->textBox("Text1")->text(), QStringLiteral("1"));

        // Problem 2, solved with a miss on the way and the answers looked at.
        setProblem(QStringLiteral("2"));
        QVERIFY(h->form.game().hasProblem());
        h->click("Command2");
        h->click("Command2");
        h->tick();
        h->click(h->cell(firstCell(false)));
        h->tick();
        for (int i = 0; i < game::kCellCount; ++i) {
            if (h->form.game().cellColour(i) != game::kEmptyColour)
                continue;
            place(i);
            if (h->form.game().cellColour(i) == game::kEmptyColour)
                QFAIL(qPrintable(QStringLiteral("cell %1 was not placed").arg(i)));
        }
        QCOMPARE(h->textBox("Text2")->text(), QStringLiteral("1"));
        QCOMPARE(message(), QStringLiteral("正解です。時間は 0: 0: 2でした。"));
        QCOMPARE(h->textBox("Text3")->text(), QStringLiteral(" 0: 0: 2"));
        QVERIFY(!h->timer1()->isActive());
        const int beepsWhenSolved = h->beeps;
        h->click(h->cell(0)); // a solved board announces itself again
        QCOMPARE(h->beeps, beepsWhenSolved + 2);

        // Problem 5 failed: ten misses on a given, then one more click.
        setProblem(QStringLiteral("５"), Entry::InputMethod);
        QCOMPARE(h->textBox("Text2")->text(), QStringLiteral("0"));
        const int given = firstCell(false);
        for (int miss = 0; miss < game::PuzzleGame::kMissLimit + 1; ++miss)
            h->click(h->cell(given));
        QCOMPARE(h->textBox("Text2")->text(), QStringLiteral("10"));
        QCOMPARE(message(), QString::fromUtf8(game::PuzzleGame::kFailedMessage));
        QVERIFY(!h->timer1()->isActive());

        // And once more, so the window is closed in the middle of a game.
        setProblem(QStringLiteral("10"));
        place(firstCell(true));
        h->tick();

        // Nothing piles up while playing, and nothing outlives the window.
        // A widget left behind would escape memcheck, which still finds it
        // reachable from Qt's own bookkeeping at exit.
        QCOMPARE(h->form.findChildren<QObject*>().size(), objectsAtStart);
        h->form.close();
        h.reset();
        QCOMPARE(QApplication::allWidgets().size(), 0);
    }
};

QTEST_MAIN(FormWholeGameTest)
#include "FormWholeGameTest.moc"
