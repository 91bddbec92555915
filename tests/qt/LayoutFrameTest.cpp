// The frame that holds the form where the compositor decides the window's
// size (Wayland): any size is taken, the form stays whole, unstretched and
// centred, and a repaint the platform asks for reaches every control.

#include "ColourBox.h"
#include "Form1.h"
#include "LayoutFrame.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

namespace {

// Counts the paint events a control receives.
class PaintCounter final : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

class LayoutFrameTest : public QObject {
    Q_OBJECT

private slots:
    // Centred where there is room, at the start of an axis where there is
    // not, never resized.
    void formStaysWholeAndCentred_data()
    {
        QTest::addColumn<QSize>("frameSize");
        QTest::addColumn<QPoint>("formPlace");
        QTest::newRow("the form's own size") << QSize(633, 655) << QPoint(0, 0);
        QTest::newRow("maximized") << QSize(1000, 768) << QPoint(183, 56);
        QTest::newRow("odd room") << QSize(1280, 1024) << QPoint(323, 184);
        QTest::newRow("too low") << QSize(796, 573) << QPoint(81, 0);
        QTest::newRow("too narrow") << QSize(320, 900) << QPoint(0, 122);
    }
    void formStaysWholeAndCentred()
    {
        QFETCH(QSize, frameSize);
        QFETCH(QPoint, formPlace);
        gui::Form1 form([] {});
        gui::LayoutFrame frame(form);
        frame.resize(frameSize);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QCOMPARE(frame.size(), frameSize);
        QCOMPARE(form.size(), QSize(633, 655));
        QCOMPARE(form.pos(), formPlace);
    }

    // A size limit would make the toolkit answer a smaller maximized or
    // fullscreen request with another size, which ends the program.
    void asksForNoSizeLimits()
    {
        gui::Form1 form([] {});
        gui::LayoutFrame frame(form);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QCOMPARE(frame.windowHandle()->minimumSize(), QSize(0, 0));
        QCOMPARE(frame.windowHandle()->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        QCOMPARE(frame.size(), QSize(633, 655));
    }

    void keepsTheTitleAndTheFocus()
    {
        gui::Form1 form([] {});
        gui::LayoutFrame frame(form);
        frame.show();
        frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        QCOMPARE(frame.windowTitle(), form.windowTitle());
        QCOMPARE(QApplication::focusWidget(), form.findChild<QLineEdit*>(QStringLiteral("Text1")));
    }

    // A screen reader names the window by its frame, as on X: the frame
    // is the window, with the game's title, and the form its client area.
    void screenReadersSeeOneWindow()
    {
        gui::Form1 form([] {});
        gui::LayoutFrame frame(form);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&frame);
        QVERIFY(window);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), form.windowTitle());
        QAccessibleInterface* client = QAccessible::queryAccessibleInterface(&form);
        QVERIFY(client);
        QCOMPARE(client->role(), QAccessible::Client);
        QCOMPARE(client->parent()->object(), &frame);
    }

    void handsTheFormBack()
    {
        gui::Form1 form([] {});
        {
            gui::LayoutFrame frame(form);
            QCOMPARE(form.parentWidget(), &frame);
        }
        QCOMPARE(form.parentWidget(), nullptr);
    }

    // Qt's own answer to a platform update request repaints the top-level
    // widget alone and leaves out the opaque controls, taking them as drawn
    // already; Qt 6.4's Wayland client asks for one after moving to a fresh
    // buffer, so the frame must have them repainted too.
    void platformUpdateRepaintsOpaqueControls()
    {
        gui::Form1 form([] {});
        gui::LayoutFrame frame(form);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QCoreApplication::processEvents();
        PaintCounter cell;
        PaintCounter banner;
        form.findChild<gui::ColourBox*>(QStringLiteral("Picture1(0)"))->installEventFilter(&cell);
        form.findChild<QLabel*>(QStringLiteral("Label9"))->installEventFilter(&banner);
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(frame.windowHandle(), &request);
        QCoreApplication::processEvents();
        QVERIFY(cell.paints > 0);
        QVERIFY(banner.paints > 0);
    }
};

QTEST_MAIN(LayoutFrameTest)
#include "LayoutFrameTest.moc"
