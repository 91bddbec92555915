// Whatever lands in the text boxes, typed, committed by an input method or
// pasted, the window keeps running and does what the game decided for it:
// a problem number that is no number (or names no problem) leaves the board
// as it was but resets and restarts the clock, and the step buttons turn a
// text with no value into "1".

#include "FormHarness.h"
#include "TextEntry.h"

#include "PuzzleBook.h"

#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QTimerEvent>

#include <array>
#include <memory>

namespace {

// Problem 3 is the one in play when the odd text is entered.
constexpr int kPlayed = 3;

// What the board shows: the cells, and the answers with whether they show.
struct Board {
    std::array<game::Colour, game::kCellCount> cells{};
    std::array<game::Colour, game::kCellCount> answers{};
    std::array<bool, game::kCellCount> answersShown{};

    friend bool operator==(const Board&, const Board&) = default;
};

// Problem k as freshly set: givens on empty cells, answers hidden.
Board freshBoard(int k)
{
    const game::Puzzle& p = game::puzzle(k);
    Board b;
    for (std::size_t i = 0; i < game::kCellCount; ++i) {
        b.cells[i] = p.givens[i] == 0 ? game::kEmptyColour : game::colourOfNumber(p.givens[i]);
        b.answers[i] = game::colourOfNumber(p.solution[i]);
    }
    return b;
}

} // namespace

class FormBadInputTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FormHarness> h;

    Board shownBoard() const
    {
        Board b;
        for (int i = 0; i < game::kCellCount; ++i) {
            const auto at = static_cast<std::size_t>(i);
            b.cells[at] = h->cell(i)->colour();
            b.answers[at] = h->box("Picture3", i)->colour();
            b.answersShown[at] = h->box("Picture3", i)->isVisible();
        }
        return b;
    }
    std::string heldText(const char* box) const
    {
        const game::PuzzleGame& g = h->form.game();
        const QLatin1String name(box);
        return name == QLatin1String("Text1") ? g.problemNumberText()
               : name == QLatin1String("Text2") ? g.missText()
                                                 : g.timeBoxText();
    }
    // Enters the text; true when the box holds it and the game has it too.
    [[nodiscard]] bool enter(const char* box, const QString& text, Entry how) const
    {
        QLineEdit* edit = h->textBox(box);
        enterText(*h, edit, text, how);
        if (edit->text() == text && heldText(box) == text.toStdString())
            return true;
        qWarning() << box << "shows" << edit->text().left(40) << "and the game holds"
                   << QString::fromStdString(heldText(box)).left(40) << "after entering" << text.left(40);
        return false;
    }
    // A cell that is not empty: a click on it is always a miss.
    int paintedCell() const
    {
        for (int i = 0; i < game::kCellCount; ++i)
            if (h->form.game().cellColour(i) != game::kEmptyColour)
                return i;
        return -1;
    }

private slots:
    void init()
    {
        h = std::make_unique<FormHarness>();
        QVERIFY(h->exposed());
    }
    void cleanup() { h.reset(); }

    void problemNumberText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Entry>("how");
        QTest::addColumn<int>("problem"); // 0: the board stays as it was
        QTest::addColumn<QString>("afterUp");
        QTest::addColumn<QString>("afterDown");

        const QString one = QStringLiteral("1");
        QTest::newRow("empty") << QString() << Entry::Keys << 0 << one << one;
        QTest::newRow("blanks only") << QStringLiteral("   ") << Entry::Keys << 0 << one << one;
        QTest::newRow("ideographic blanks only") << QStringLiteral("\u3000\u3000") << Entry::InputMethod << 0 << one << one;
        QTest::newRow("letters") << QStringLiteral("abc") << Entry::Keys << 0 << one << one;
        QTest::newRow("1e999") << QStringLiteral("1e999") << Entry::Keys << 0 << one << one;
        QTest::newRow("nan") << QStringLiteral("nan") << Entry::Keys << 0 << one << one;
        QTest::newRow("-0") << QStringLiteral("-0") << Entry::Keys << 0 << one << one;
        QTest::newRow("0x10") << QStringLiteral("0x10") << Entry::Keys << 0 << one << one;
        QTest::newRow("blanks and sign around 6") << QStringLiteral(" +6 ") << Entry::Keys << 6 << "7" << "5";
        QTest::newRow("full-width 10") << QStringLiteral("１０") << Entry::InputMethod << 10 << "11" << "9";
        QTest::newRow("10,000 nines") << QString(10000, u'9') << Entry::Paste << 0 << one << one;
        QTest::newRow("10,000 digits worth 7") << QString(9999, u'0') + u'7' << Entry::Paste << 7 << "8" << "6";
        QTest::newRow("tabs around 4") << QStringLiteral("\t4\t") << Entry::Paste << 4 << "5" << "3";
        QTest::newRow("newline after 4") << QStringLiteral("4\n") << Entry::Paste << 0 << one << one;
        QTest::newRow("two lines") << QStringLiteral("2\r\n5") << Entry::Paste << 0 << one << one;
        QTest::newRow("control characters") << QStringLiteral("\x01" "2\x1b\x7f") << Entry::Paste << 0 << one << one;
        QTest::newRow("NUL inside") << QString::fromUtf16(u"2\u00003", 3) << Entry::Paste << 0 << one << one;
        QTest::newRow("emoji after 2") << QStringLiteral("2\U0001F600") << Entry::InputMethod << 0 << one << one;
        QTest::newRow("emoji only") << QStringLiteral("\U0001F600\U0001F600") << Entry::Paste << 0 << one << one;
    }
    void problemNumberText()
    {
        QFETCH(QString, text);
        QFETCH(Entry, how);
        QFETCH(int, problem);
        QFETCH(QString, afterUp);
        QFETCH(QString, afterDown);

        // A game under way: one placement, one miss, two seconds, answers shown.
        QVERIFY(enter("Text1", QString::number(kPlayed), Entry::Keys));
        h->click("Command1");
        const game::Puzzle& played = game::puzzle(kPlayed);
        int empty = 0;
        while (played.givens[static_cast<std::size_t>(empty)] != 0)
            ++empty;
        h->click(h->swatch(played.solution[static_cast<std::size_t>(empty)] - 1));
        h->click(h->cell(empty));
        h->click(h->cell(paintedCell()));
        h->tick();
        h->tick();
        h->click("Command2");
        QCOMPARE(h->textBox("Text2")->text(), QStringLiteral("1"));
        QCOMPARE(h->textBox("Text3")->text(), QStringLiteral(" 0: 0: 2"));
        const Board before = shownBoard();
        const int beepsBefore = h->beeps;

        QVERIFY(enter("Text1", text, how));
        h->click("Command1");

        QVERIFY(shownBoard() == (problem == 0 ? before : freshBoard(problem)));
        QCOMPARE(h->textBox("Text1")->text(), text); // the game never rewrites what was typed
        QCOMPARE(h->textBox("Text2")->text(), QStringLiteral("0"));
        QCOMPARE(h->textBox("Text3")->text(), QStringLiteral(" 0: 0: 0"));
        QCOMPARE(h->control<QLabel>(QStringLiteral("Label3"))->text(),
                 QString::fromUtf8(game::PuzzleGame::kRuleMessage));
        QVERIFY(h->timer1()->isActive());
        QCOMPARE(h->beeps, beepsBefore);

        h->click("Command3");
        QCOMPARE(h->textBox("Text1")->text(), afterUp);
        QVERIFY(enter("Text1", text, how));
        h->click("Command4");
        QCOMPARE(h->textBox("Text1")->text(), afterDown);

        // Still playing: the clock runs on and a click is judged. Near the
        // corner, as the answers may still be shown over the middle.
        h->tick();
        QCOMPARE(h->textBox("Text3")->text(), QStringLiteral(" 0: 0: 1"));
        h->click(h->cell(paintedCell()), QPoint(2, 2));
        QCOMPARE(h->textBox("Text2")->text(), QStringLiteral("1"));
        QCOMPARE(h->beeps, beepsBefore + 1);
    }

    // The miss and time boxes take any text, and play goes on: the game
    // writes over them whenever it writes those boxes, and not otherwise.
    void longTextsInMissAndTimeBoxes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Entry>("how");

        QTest::newRow("typed") << QStringLiteral("12:34:56 and a good deal more typed on top of it") << Entry::Keys;
        QTest::newRow("pasted, 30,000 characters") << QString(30000, u'8') << Entry::Paste;
        QTest::newRow("pasted, many lines") << QStringLiteral("9\n").repeated(2000) << Entry::Paste;
        QTest::newRow("committed, full-width and emoji")
            << QStringLiteral("１０：００\U0001F600").repeated(500) << Entry::InputMethod;
    }
    void longTextsInMissAndTimeBoxes()
    {
        QFETCH(QString, text);
        QFETCH(Entry, how);

        // Before any problem a click is ignored, so the texts stay.
        QVERIFY(enter("Text2", text, how));
        QVERIFY(enter("Text3", text, how));
        h->click(h->cell(0));
        QCOMPARE(h->textBox("Text2")->text(), text);
        QCOMPARE(h->textBox("Text3")->text(), text);

        h->click("Command1");
        QCOMPARE(h->textBox("Text2")->text(), QStringLiteral("0"));
        QCOMPARE(h->textBox("Text3")->text(), QStringLiteral(" 0: 0: 0"));

        // A tick writes only the time box; a click writes both.
        QVERIFY(enter("Text2", text, how));
        QVERIFY(enter("Text3", text, how));
        h->tick();
        QCOMPARE(h->textBox("Text2")->text(), text);
        QCOMPARE(h->textBox("Text3")->text(), QStringLiteral(" 0: 0: 1"));
        QVERIFY(enter("Text3", text, how));
        h->click(h->cell(paintedCell()));
        QCOMPARE(h->textBox("Text2")->text(), QStringLiteral("1"));
        QCOMPARE(h->textBox("Text3")->text(), QStringLiteral(" 0: 0: 1"));
        QCOMPARE(h->form.game().missCount(), 1);
    }
};

QTEST_MAIN(FormBadInputTest)
#include "FormBadInputTest.moc"
