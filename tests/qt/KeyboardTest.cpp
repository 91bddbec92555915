// The window played from the keyboard alone: the Tab order, the board's and
// the palette's cursors, the keys of the text box and the buttons, and the
// rule that keeps the mouse player's window as it was.

#include "FormHarness.h"

#include "PuzzleBook.h"

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>

#include <memory>

using game::paletteColour;

namespace {

// Problem 1: cell 3 is empty and wants blue (swatch 1), cell 0 holds a
// given; yellow, selected at start, is wrong for cell 3.
constexpr int kBlueEmptyCell = 3;
constexpr game::PaletteIndex kBlue = 1;

QString focused()
{
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QStringLiteral("(none)");
}

// Keys as a test table writes them: a list of key codes.
using Keys = QList<int>;

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FormHarness> h;

    void key(int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(code), modifiers);
    }
    void keys(const Keys& codes)
    {
        for (int code : codes)
            key(code);
    }
    // Tab until `name` has the focus; false if it never comes.
    bool tabTo(const QString& name)
    {
        for (int presses = 0; presses < 20 && focused() != name; ++presses)
            key(Qt::Key_Tab);
        return focused() == name;
    }
    void setProblemOne()
    {
        h->click("Command1");
        QCOMPARE(h->form.game().cellColour(kBlueEmptyCell), game::kEmptyColour);
    }

private slots:
    void init()
    {
        h = std::make_unique<FormHarness>();
        QVERIFY(h->active());
    }
    void cleanup() { h.reset(); }

    // The window opens with the focus in the problem number box; Tab then
    // goes round the window in reading order, the board and the palette one
    // stop each, and Shift+Tab goes back the same way.
    void tabOrderFollowsTheWindow()
    {
        QCOMPARE(focused(), QStringLiteral("Text1"));
        const QStringList round = {"Command3", "Command4", "Command1", "Command2", "Text2", "Text3",
                                   "Picture1(0)", "Picture2(0)", "Text1"};
        for (const QString& next : round) {
            key(Qt::Key_Tab);
            QCOMPARE(focused(), next);
        }
        for (qsizetype i = round.size() - 2; i >= 0; --i) {
            key(Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(focused(), round[i]);
        }
    }

    // Arrow keys move the board's cursor one cell and stop at the edges;
    // Tab leaves the board and comes back to the same cell.
    void arrowsMoveTheCursor_data()
    {
        QTest::addColumn<Keys>("moves");
        QTest::addColumn<int>("cell");
        QTest::newRow("right and down") << Keys{Qt::Key_Right, Qt::Key_Right, Qt::Key_Down} << 8;
        QTest::newRow("left edge") << Keys{Qt::Key_Left, Qt::Key_Up} << 0;
        QTest::newRow("right edge") << Keys(7, Qt::Key_Right) << 5;
        QTest::newRow("bottom edge") << Keys(7, Qt::Key_Down) << 30;
        QTest::newRow("far corner and back") << Keys(6, Qt::Key_Right) + Keys(6, Qt::Key_Down) + Keys{Qt::Key_Left}
                                             << 34;
    }
    void arrowsMoveTheCursor()
    {
        QFETCH(Keys, moves);
        QFETCH(int, cell);
        QVERIFY(tabTo("Picture1(0)"));
        keys(moves);
        QCOMPARE(focused(), QStringLiteral("Picture1(%1)").arg(cell));
        key(Qt::Key_Tab);
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focused(), QStringLiteral("Picture1(%1)").arg(cell));
    }

    // Space and Enter on the board are a click on the cell under the
    // cursor, judged like one: the right colour paints, a wrong one is a
    // miss with the alert. A held key does not repeat the placement.
    void spaceOrEnterPlacesLikeAClick_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("space") << int(Qt::Key_Space);
        QTest::newRow("return") << int(Qt::Key_Return);
        QTest::newRow("keypad enter") << int(Qt::Key_Enter);
    }
    void spaceOrEnterPlacesLikeAClick()
    {
        QFETCH(int, key);
        setProblemOne();
        QVERIFY(tabTo("Picture1(0)"));
        keys({Qt::Key_Right, Qt::Key_Right, Qt::Key_Right});
        this->key(key); // yellow is wrong here
        QCOMPARE(h->form.game().missCount(), 1);
        QCOMPARE(h->beeps, 1);
        QTest::keyPress(h->cell(kBlueEmptyCell), static_cast<Qt::Key>(key), Qt::NoModifier);
        QKeyEvent held(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(h->cell(kBlueEmptyCell), &held);
        QCOMPARE(h->form.game().missCount(), 2);

        this->key(Qt::Key_2); // blue
        this->key(key);
        QCOMPARE(h->cell(kBlueEmptyCell)->colour(), paletteColour(kBlue));
        QCOMPARE(h->form.game().missCount(), 2);
    }

    // The digit keys choose colours on the board and on the palette, and
    // type digits in a text box.
    void digitKeysChooseColours_data()
    {
        QTest::addColumn<QString>("stop");
        QTest::newRow("board") << "Picture1(0)";
        QTest::newRow("palette") << "Picture2(0)";
    }
    void digitKeysChooseColours()
    {
        QFETCH(QString, stop);
        QVERIFY(tabTo(stop));
        for (int k = 5; k >= 0; --k) {
            key(Qt::Key_1 + k);
            QCOMPARE(h->form.game().selectedColour(), paletteColour(static_cast<game::PaletteIndex>(k)));
            QCOMPARE(h->swatch(9)->colour(), paletteColour(static_cast<game::PaletteIndex>(k)));
        }
        key(Qt::Key_7);
        QCOMPARE(h->form.game().selectedColour(), paletteColour(0));
    }
    // A colour key on the board moves the palette's cursor, and with it the
    // palette's one Tab stop.
    void colourKeyMovesThePalettesStop()
    {
        QVERIFY(tabTo("Picture1(0)"));
        key(Qt::Key_4);
        key(Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("Picture2(3)"));
        key(Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("Text1"));
    }
    void digitKeysTypeInTheNumberBox()
    {
        key(Qt::Key_End);
        key(Qt::Key_5);
        QCOMPARE(h->textBox("Text1")->text(), QStringLiteral("15"));
        QCOMPARE(h->form.game().selectedColour(), game::kInitialSelectedColour);
    }

    // On the palette Left and Right move among the six swatches and stop at
    // the ends; Space or Enter chooses, through the same press and click a
    // mouse gives.
    void paletteCursorChooses()
    {
        QVERIFY(tabTo("Picture2(0)"));
        keys({Qt::Key_Left, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down});
        QCOMPARE(focused(), QStringLiteral("Picture2(2)"));
        keys({Qt::Key_Left, Qt::Key_Space});
        QCOMPARE(h->form.game().selectedColour(), paletteColour(1));
        keys(Keys(9, Qt::Key_Right));
        QCOMPARE(focused(), QStringLiteral("Picture2(5)"));
        key(Qt::Key_Return);
        QCOMPARE(h->form.game().selectedColour(), paletteColour(5));
    }

    // In the problem number box Enter sets the problem typed, Up and Down
    // step it as the arrow buttons do.
    void numberBoxKeys()
    {
        key(Qt::Key_Up);
        key(Qt::Key_Up);
        QCOMPARE(h->textBox("Text1")->text(), QStringLiteral("3"));
        key(Qt::Key_Down);
        QCOMPARE(h->textBox("Text1")->text(), QStringLiteral("2"));
        key(Qt::Key_Backspace);
        key(Qt::Key_7);
        key(Qt::Key_Return);
        const game::Puzzle& seven = game::puzzle(7);
        for (int i = 0; i < 36; ++i)
            if (seven.givens[static_cast<std::size_t>(i)] == 0)
                QCOMPARE(h->cell(i)->colour(), game::kEmptyColour);
        QVERIFY(h->timer1()->isActive());
    }

    // Space and Enter press a focused button.
    void buttonKeys_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("numberAfter");
        QTest::addColumn<bool>("answersShown");
        for (const auto& [name, key] : {std::pair{"space", Qt::Key_Space}, std::pair{"enter", Qt::Key_Return}}) {
            QTest::addRow("▲ %s", name) << "Command3" << int(key) << "2" << true;
            QTest::addRow("▼ %s", name) << "Command4" << int(key) << "1" << true;
            QTest::addRow("解答を見る %s", name) << "Command2" << int(key) << "1" << false;
        }
    }
    void buttonKeys()
    {
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(QString, numberAfter);
        QFETCH(bool, answersShown);
        QVERIFY(tabTo(button));
        this->key(key);
        QCOMPARE(h->textBox("Text1")->text(), numberAfter);
        QCOMPARE(h->form.game().answerVisible(1), answersShown);
    }
    void enterOnSetProblemButton()
    {
        QVERIFY(tabTo("Command1"));
        key(Qt::Key_Enter);
        QCOMPARE(h->form.game().messageText(), std::string("お手つきは１０回までです。"));
    }

    // A mouse click on the board or the palette leaves the keyboard focus
    // where it was, so no cursor is ever drawn for a mouse player.
    void mouseNeverTakesTheFocus()
    {
        setProblemOne();
        h->click(h->swatch(kBlue));
        h->click(h->cell(kBlueEmptyCell));
        h->click(h->swatch(9));
        QCOMPARE(focused(), QStringLiteral("Command1"));
        for (int i = 0; i < 36; ++i)
            QVERIFY(!h->cell(i)->hasFocus());
    }

    // Any key in any state at any stop: a few hundred keys through every
    // stop, before and during play, leave a window that still plays.
    void anyKeyAnywhere()
    {
        const Keys storm = {Qt::Key_Left, Qt::Key_Up, Qt::Key_Space, Qt::Key_Return, Qt::Key_Right, Qt::Key_Down,
                            Qt::Key_3, Qt::Key_Enter, Qt::Key_F2, Qt::Key_Escape, Qt::Key_0, Qt::Key_9,
                            Qt::Key_Backspace, Qt::Key_Home, Qt::Key_End, Qt::Key_PageDown, Qt::Key_Delete};
        for (int round = 0; round < 2; ++round)
            for (int stop = 0; stop < 9; ++stop) {
                keys(storm);
                QVERIFY(QApplication::focusWidget());
                key(Qt::Key_Tab);
            }
        h->textBox("Text1")->setText(QStringLiteral("1"));
        h->click("Command1");
        h->click(h->swatch(kBlue));
        h->click(h->cell(kBlueEmptyCell));
        QCOMPARE(h->cell(kBlueEmptyCell)->colour(), paletteColour(kBlue));
    }

    // F1 opens the help wherever the focus is, Esc closes it; F2 turns the
    // colour marks on and off on every box that holds a palette colour.
    void helpAndMarks()
    {
        QVERIFY(tabTo("Picture1(0)"));
        key(Qt::Key_F1);
        auto* help = h->form.findChild<QDialog*>(QStringLiteral("Help"));
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        auto* lines = help->findChild<QListWidget*>();
        QVERIFY(lines);
        QVERIFY(!lines->findItems(QStringLiteral("F2"), Qt::MatchContains).isEmpty());
        QTest::keyClick(lines, Qt::Key_Down);
        QTest::keyClick(help, Qt::Key_Escape);
        QTRY_VERIFY(help->isHidden());
        // The focus comes back to where it was.
        QVERIFY(h->active());
        QTRY_COMPARE(focused(), QStringLiteral("Picture1(0)"));
        // Read line by line, and Enter, which the list leaves to the dialog,
        // presses its one button. The help is the same one, kept while
        // closed, for a screen reader that still asks about it (Orca 48),
        // and it opens at its first line again.
        key(Qt::Key_F1);
        QCOMPARE(h->form.findChildren<QDialog*>(QStringLiteral("Help")), QList<QDialog*>{help});
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QTRY_VERIFY(lines->hasFocus());
        QCOMPARE(lines->currentRow(), 0);
        QTest::keyClick(lines, Qt::Key_Down);
        QCOMPARE(lines->currentItem()->text(), QStringLiteral("Shift+Tab　前の場所へ移る"));
        QTest::keyClick(lines, Qt::Key_Return);
        QTRY_VERIFY(help->isHidden());
        QVERIFY(h->active());
        QTRY_COMPARE(focused(), QStringLiteral("Picture1(0)"));

        QVERIFY(!h->form.marksShown());
        QVERIFY(!h->swatch(0)->isMarked());
        key(Qt::Key_F2);
        QVERIFY(h->form.marksShown());
        for (int k : {0, 1, 2, 3, 4, 5, 9})
            QVERIFY(h->swatch(k)->isMarked());
        QVERIFY(h->cell(35)->isMarked() && h->answer(35)->isMarked());
        QVERIFY(tabTo("Text1"));
        key(Qt::Key_F2);
        QVERIFY(!h->form.marksShown());
        QVERIFY(!h->swatch(0)->isMarked());
    }
};

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
