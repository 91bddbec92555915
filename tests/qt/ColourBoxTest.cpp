// The colour box on its own: which mouse sequences count as a press and
// which as a click, and that it keeps the events from its parent.

#include "ColourBox.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// A parent that records the presses that reach it.
class Backdrop : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

enum class Step { Press, Release, DoubleClick, ReleaseOutside };

} // namespace

Q_DECLARE_METATYPE(Step)

class ColourBoxTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Backdrop> backdrop;
    gui::ColourBox* box = nullptr;

    void send(Step step, Qt::MouseButton button)
    {
        QWindow* window = backdrop->windowHandle();
        const QPoint inside = box->geometry().center();
        switch (step) {
        case Step::Press: QTest::mousePress(window, button, {}, inside); break;
        case Step::Release: QTest::mouseRelease(window, button, {}, inside); break;
        case Step::ReleaseOutside: QTest::mouseRelease(window, button, {}, QPoint(2, 2)); break;
        // Press, release and the second press, which Qt turns into a double click.
        case Step::DoubleClick: QTest::mouseDClick(window, button, {}, inside); break;
        }
    }

private slots:
    void init()
    {
        backdrop = std::make_unique<Backdrop>();
        backdrop->resize(100, 100);
        box = new gui::ColourBox(backdrop.get());
        box->setGeometry(30, 30, 40, 40);
        backdrop->show();
        QVERIFY(QTest::qWaitForWindowExposed(backdrop.get()));
    }
    void cleanup() { backdrop.reset(); }

    void pressesAndClicks_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<int>("presses");
        QTest::addColumn<int>("clicks");

        const Step press = Step::Press, release = Step::Release;
        QTest::newRow("left click") << Qt::LeftButton << QList<Step>{press, release} << 1 << 1;
        QTest::newRow("left released outside") << Qt::LeftButton << QList<Step>{press, Step::ReleaseOutside} << 1 << 0;
        QTest::newRow("left held") << Qt::LeftButton << QList<Step>{press} << 1 << 0;
        QTest::newRow("right click") << Qt::RightButton << QList<Step>{press, release} << 1 << 0;
        QTest::newRow("middle click") << Qt::MiddleButton << QList<Step>{press, release} << 1 << 0;
        // The second press of a double click is a press and a click like any.
        QTest::newRow("double click") << Qt::LeftButton << QList<Step>{Step::DoubleClick, release} << 2 << 2;
    }
    void pressesAndClicks()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(QList<Step>, steps);
        QFETCH(int, presses);
        QFETCH(int, clicks);
        QSignalSpy pressed(box, &gui::ColourBox::pressed);
        QSignalSpy clicked(box, &gui::ColourBox::clicked);

        for (const Step step : steps)
            send(step, button);

        QCOMPARE(pressed.count(), presses);
        QCOMPARE(clicked.count(), clicks);
        QCOMPARE(backdrop->presses, 0);
    }

    void hiddenBoxLetsItsParentTakeThePress()
    {
        box->hide();
        send(Step::Press, Qt::LeftButton);
        send(Step::Release, Qt::LeftButton);
        QCOMPARE(backdrop->presses, 1);
    }
};

QTEST_MAIN(ColourBoxTest)
#include "ColourBoxTest.moc"
