// What the window repaints after an operation: only the controls whose
// field changed. Paint events are counted as they arrive, on a shown window
// whose updates reach the offscreen backing store.

#include "FormHarness.h"
#include "FormLayout.h"
#include "GridLayout.h"
#include "TextEntry.h"

#include "PuzzleBook.h"
#include "PuzzleGame.h"

#include <QApplication>
#include <QDebug>
#include <QLineEdit>
#include <QPaintEvent>
#include <QRegion>
#include <QSet>
#include <QTimer>
#include <QTimerEvent>

#include <memory>

namespace {

// Counts the paint events of the window and of every control on it, and
// records where in the window each one painted.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget& form) : form_(form)
    {
        form.installEventFilter(this);
        for (QWidget* w : form.findChildren<QWidget*>())
            w->installEventFilter(this);
    }
    QSet<QString> painted;
    QHash<QString, int> paints;
    QHash<QString, QRegion> areas; // in window coordinates

    // True when each of `changed` was painted exactly once, and nothing else
    // was painted outside them and `touched` (controls allowed a repaint for
    // reasons of their own, such as a pressed button, or gone from view).
    // Inside them the window and what lies under them may be painted again:
    // a text box or a button does not cover every pixel of its rectangle, so
    // Qt draws whatever it overlaps again beneath it.
    bool onlyRepainted(const QSet<QString>& changed, const QSet<QString>& touched = {}) const
    {
        bool ok = true;
        QRegion allowed;
        for (const QString& name : changed | touched)
            allowed += placeOf(name);
        for (const QString& name : changed) {
            if (paints.value(name) != 1) {
                qWarning() << name << "was painted" << paints.value(name) << "times, not once";
                ok = false;
            }
        }
        for (auto it = areas.begin(); it != areas.end(); ++it) {
            if (changed.contains(it.key()) || touched.contains(it.key()))
                continue;
            const QRegion outside = it.value() - allowed;
            if (!outside.isEmpty()) {
                qWarning() << it.key() << "was repainted at" << outside.boundingRect() << "as well as" << changed;
                ok = false;
            }
        }
        return ok;
    }

    QRect placeOf(const QString& name) const
    {
        const QWidget* w = name == form_.objectName() ? &form_ : form_.findChild<QWidget*>(name);
        return w == &form_ ? form_.rect() : QRect(w->mapTo(&form_, QPoint(0, 0)), w->size());
    }

private:
    QWidget& form_;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        auto* w = static_cast<QWidget*>(watched);
        const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                       : w->objectName();
        painted.insert(name);
        ++paints[name];
        const QPoint origin = w == &form_ ? QPoint(0, 0) : w->mapTo(&form_, QPoint(0, 0));
        areas[name] += static_cast<QPaintEvent*>(event)->region().translated(origin);
        return false;
    }
};

QString cellName(int i) { return QStringLiteral("Picture1(%1)").arg(i); }

// What each control the game drives shows, by name. An answer swatch that is
// hidden has no entry: it shows nothing.
QHash<QString, QString> shownState(const game::PuzzleGame& g)
{
    QHash<QString, QString> shown;
    for (int i = 0; i < game::kCellCount; ++i) {
        shown[cellName(i)] = QString::number(g.cellColour(i).bgr());
        if (g.answerVisible(i))
            shown[QStringLiteral("Picture3(%1)").arg(i)] = QString::number(g.answerColour(i).bgr());
    }
    shown[QStringLiteral("Picture2(9)")] = QString::number(g.selectedColour().bgr());
    shown[QStringLiteral("Text1")] = QString::fromStdString(g.problemNumberText());
    shown[QStringLiteral("Text2")] = QString::fromStdString(g.missText());
    shown[QStringLiteral("Text3")] = QString::fromStdString(g.timeBoxText());
    shown[QStringLiteral("Label3")] = QString::fromStdString(g.messageText());
    return shown;
}

// The controls that show something new, and those that went out of view.
struct StateChange {
    QSet<QString> changed;
    QSet<QString> hidden;
};
StateChange changeBetween(const QHash<QString, QString>& before, const QHash<QString, QString>& after)
{
    StateChange change;
    for (auto it = after.begin(); it != after.end(); ++it)
        if (before.value(it.key(), QStringLiteral("hidden")) != it.value())
            change.changed.insert(it.key());
    for (auto it = before.begin(); it != before.end(); ++it)
        if (!after.contains(it.key()))
            change.hidden.insert(it.key());
    return change;
}

// Lets every pending update reach the backing store.
void settle()
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
        QTest::qWait(10);
    }
}

// What comes before the measured click on a cell (problem 1 is set).
enum class Before {
    NoProblem,           // a fresh window: nothing set yet
    TicksThenBlue,       // two seconds gone, blue selected
    TypedMissesThenBlue, // the miss box typed over, blue selected
    AllButOneThenBlue,   // every empty cell filled but the measured one
    NineMisses,
    TenMisses,
    Solved,
    AnswersShown,        // the click lands on the answer swatch
};

constexpr game::PaletteIndex kBlue = 1;

} // namespace

Q_DECLARE_METATYPE(Before)

class FormDisplayTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FormHarness> h;


    // Paints every empty cell of problem 1 but `except` with its answer.
    void fillBoard(int except) const
    {
        for (int i = 0; i < game::kCellCount; ++i) {
            if (i == except || h->form.game().cellColour(i) != game::kEmptyColour)
                continue;
            const game::Colour answer = h->form.game().answerColour(i);
            for (game::PaletteIndex k = 0; k < game::kPaletteSize; ++k)
                if (game::paletteColour(k) == answer)
                    h->click(h->swatch(k));
            h->click(h->cell(i));
        }
    }
    // Rests the pointer on bare form, so no hover effect counts as a
    // repaint, and lets the window finish drawing.
    void rest() const
    {
        QTest::mouseMove(h->form.windowHandle(), QPoint(5, 5));
        settle();
    }

private slots:
    void init()
    {
        h = std::make_unique<FormHarness>();
        QVERIFY(h->exposed());
        h->click("Command1");
        rest();
    }
    void cleanup() { h.reset(); }

    void tickRepaintsOnlyTheTimeBox()
    {
        PaintRecorder recorder(h->form);
        h->tick();
        settle();
        // The form shows through round the box's frame and Label7 reaches a
        // pixel under its left edge, so Qt paints both again there; the
        // recorder checks it goes no further.
        QVERIFY(recorder.onlyRepainted({QStringLiteral("Text3")}));
    }

    void placementRepaintsOnlyTheCell()
    {
        constexpr int cell = 3; // empty, blue answer, in problem 1
        h->click(h->swatch(1));
        settle();
        PaintRecorder recorder(h->form);

        h->click(h->cell(cell));
        settle();

        // Misses and time are already what they show, so they stay untouched.
        QVERIFY(recorder.onlyRepainted({QStringLiteral("Picture1(3)")}));
    }

    void missRepaintsTheCountButNoCell()
    {
        PaintRecorder recorder(h->form);
        h->click(h->cell(3)); // yellow is wrong there
        settle();
        QVERIFY(recorder.onlyRepainted({QStringLiteral("Text2")}));
    }

    // A click repaints the controls whose state changed and nothing more;
    // what changes follows from the game's rules.
    void cellClickRepaintsOnlyWhatChanged_data()
    {
        QTest::addColumn<Before>("before");
        QTest::addColumn<QStringList>("changed");

        const QString cell = cellName(3);
        const QString misses = QStringLiteral("Text2");
        const QString time = QStringLiteral("Text3");
        const QString message = QStringLiteral("Label3");
        QTest::newRow("before any problem") << Before::NoProblem << QStringList();
        QTest::newRow("placement, the clock running") << Before::TicksThenBlue << QStringList{cell};
        QTest::newRow("placement, misses typed over") << Before::TypedMissesThenBlue << QStringList{cell, misses};
        QTest::newRow("last placement") << Before::AllButOneThenBlue << QStringList{cell, message};
        QTest::newRow("tenth miss") << Before::NineMisses << QStringList{misses, time, message};
        QTest::newRow("after the tenth miss") << Before::TenMisses << QStringList{time};
        QTest::newRow("after solving") << Before::Solved << QStringList{misses};
        QTest::newRow("on a shown answer") << Before::AnswersShown << QStringList();
    }
    void cellClickRepaintsOnlyWhatChanged()
    {
        QFETCH(Before, before);
        QFETCH(QStringList, changed);
        constexpr int cell = 3; // empty, blue answer, in problem 1

        switch (before) {
        case Before::NoProblem:
            h = std::make_unique<FormHarness>();
            QVERIFY(h->exposed());
            break;
        case Before::TicksThenBlue:
            h->tick();
            h->tick();
            h->click(h->swatch(kBlue));
            break;
        case Before::TypedMissesThenBlue:
            enterText(*h, h->control<QLineEdit>(QStringLiteral("Text2")), QStringLiteral("abc"), Entry::Keys);
            h->click(h->swatch(kBlue));
            break;
        case Before::AllButOneThenBlue:
        case Before::Solved:
            fillBoard(before == Before::Solved ? -1 : cell);
            h->click(h->swatch(kBlue));
            break;
        case Before::NineMisses:
        case Before::TenMisses:
            for (int miss = 0; miss < (before == Before::NineMisses ? 9 : 10); ++miss)
                h->click(h->cell(cell));
            break;
        case Before::AnswersShown:
            h->click("Command2");
            break;
        }
        rest();
        const auto shownBefore = shownState(h->form.game());
        PaintRecorder recorder(h->form);

        h->click(h->cell(cell));
        settle();

        const QSet<QString> expected(changed.begin(), changed.end());
        QCOMPARE(changeBetween(shownBefore, shownState(h->form.game())).changed, expected);
        QVERIFY(recorder.onlyRepainted(expected));
    }

    // Each button repaints itself (pressed and released) and what its
    // operation changed. Setting a problem in particular leaves the frame and
    // grid bars, the picture and every label but the message alone.
    void buttonRepaintsOnlyWhatChanged_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("presses"); // the ones before the measured one

        QTest::newRow("問題セット") << QStringLiteral("Command1") << 0;
        QTest::newRow("解答を見る, showing") << QStringLiteral("Command2") << 0;
        QTest::newRow("解答を見る, hiding") << QStringLiteral("Command2") << 1;
        QTest::newRow("▲") << QStringLiteral("Command3") << 0;
        QTest::newRow("▼") << QStringLiteral("Command4") << 0;
    }
    void buttonRepaintsOnlyWhatChanged()
    {
        QFETCH(QString, button);
        QFETCH(int, presses);

        // A game under way on problem 1 with problem 2 typed in: a placement,
        // two misses and a second gone.
        h->click(h->swatch(kBlue));
        h->click(h->cell(3));
        h->click(h->cell(1));
        h->click(h->cell(1));
        h->tick();
        enterText(*h, h->control<QLineEdit>(QStringLiteral("Text1")), QStringLiteral("2"), Entry::Keys);
        for (int i = 0; i < presses; ++i)
            h->click(qPrintable(button));
        // The button has the focus already, so no other control loses it.
        h->control(button)->setFocus();
        rest();
        const auto shownBefore = shownState(h->form.game());
        PaintRecorder recorder(h->form);

        h->click(qPrintable(button));
        settle();

        const StateChange change = changeBetween(shownBefore, shownState(h->form.game()));
        QVERIFY(!change.changed.isEmpty() || !change.hidden.isEmpty());
        QVERIFY(recorder.onlyRepainted(change.changed, change.hidden | QSet<QString>{button}));
        for (const form::BarRow& bar : form::kBars)
            QCOMPARE(recorder.paints.value(QString::fromUtf8(bar.name)), 0);
        QCOMPARE(recorder.paints.value(QString::fromUtf8(form::kPictureName)), 0);
        // A label is drawn again only where a changed box lies over it, as
        // Label4 lies under the miss box.
        QRegion boxes;
        for (const char* box : {"Text1", "Text2", "Text3"})
            if (change.changed.contains(QString::fromUtf8(box)))
                boxes += recorder.placeOf(QString::fromUtf8(box));
        for (const form::LabelRow& label : form::kLabels) {
            const QString name = QString::fromUtf8(label.name);
            if (name != QStringLiteral("Label3"))
                QVERIFY2((recorder.areas.value(name) - boxes).isEmpty(), qPrintable(name));
        }
    }

    // Taking a colour repaints the selected-colour swatch alone; taking the
    // same colour again repaints nothing.
    void swatchClickRepaintsOnlyTheSelectedColour()
    {
        PaintRecorder first(h->form);
        h->click(h->swatch(kBlue));
        settle();
        QVERIFY(first.onlyRepainted({QStringLiteral("Picture2(9)")}));

        PaintRecorder again(h->form);
        h->click(h->swatch(kBlue));
        settle();
        QVERIFY(again.painted.isEmpty());
    }

    void unchangedColourDoesNotRepaint()
    {
        gui::ColourBox* box = h->cell(0);
        PaintRecorder recorder(h->form);
        box->setColour(box->colour());
        settle();
        QVERIFY(recorder.painted.isEmpty());

        box->setColour(game::paletteColour(5));
        settle();
        QVERIFY(recorder.onlyRepainted({QStringLiteral("Picture1(0)")}));
    }
};

QTEST_MAIN(FormDisplayTest)
#include "FormDisplayTest.moc"
