// What the window repaints after an operation: only the controls whose
// field changed.

#include "FormHarness.h"

#include "PuzzleBook.h"

#include <QApplication>
#include <QDebug>
#include <QLineEdit>
#include <QSet>
#include <QTimer>
#include <QTimerEvent>

#include <algorithm>
#include <memory>

namespace {

// Records which named controls were painted.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget& form) : form_(form)
    {
        for (QWidget* w : form.findChildren<QWidget*>())
            if (!w->objectName().isEmpty())
                w->installEventFilter(this);
    }
    QSet<QString> painted;

    // True when `changed` were painted and nothing else was but what lies
    // under them: a text box does not cover every pixel of its rectangle, so
    // Qt draws whatever it overlaps again beneath it.
    bool onlyRepainted(const QSet<QString>& changed) const
    {
        if (!painted.contains(changed)) {
            qWarning() << "painted" << painted << "expected at least" << changed;
            return false;
        }
        for (const QString& name : painted - changed) {
            const QRect area = placeOf(name);
            const bool under = std::any_of(changed.begin(), changed.end(),
                                           [&](const QString& c) { return placeOf(c).intersects(area); });
            if (!under) {
                qWarning() << name << "was repainted as well as" << changed;
                return false;
            }
        }
        return true;
    }

private:
    QRect placeOf(const QString& name) const
    {
        const QWidget* w = form_.findChild<QWidget*>(name);
        return QRect(w->mapTo(&form_, QPoint(0, 0)), w->size());
    }

    QWidget& form_;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted.insert(watched->objectName());
        return false;
    }
};

// Lets every pending update reach the backing store.
void settle()
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
        QTest::qWait(10);
    }
}

} // namespace

class FormDisplayTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FormHarness> h;

    void tick() const
    {
        auto* timer = h->form.findChild<QTimer*>(QStringLiteral("Timer1"));
        QTimerEvent event(timer->timerId());
        QCoreApplication::sendEvent(timer, &event);
    }

private slots:
    void init()
    {
        h = std::make_unique<FormHarness>();
        QVERIFY(h->exposed());
        h->click("Command1");
        // Rest the pointer on bare form, so no hover effect counts as a repaint.
        QTest::mouseMove(h->form.windowHandle(), QPoint(5, 5));
        settle();
    }
    void cleanup() { h.reset(); }

    void tickRepaintsOnlyTheTimeBox()
    {
        PaintRecorder recorder(h->form);
        tick();
        settle();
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
