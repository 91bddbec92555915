#pragma once

#include "ColourBox.h"
#include "Form1.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <optional>

// Lets Timer1's events through only while tick() delivers one. The timer
// itself runs as the game decides (started, stopped, its interval), but a
// real second that passes during a slow step on a busy machine, or under
// valgrind, must not move the clock behind the test's back.
class TickGate : public QObject {
public:
    bool open = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Timer && !open; }
};

// One shown window whose alert is counted instead of sounded, and whose
// clock moves only when the test ticks it. Mouse events go in through the
// window, as the platform delivers them, so they land on whichever control
// lies at the point and Qt's own grab and propagation decide who gets them.
struct FormHarness {
    int beeps = 0;
    TickGate gate; // outlives the form, whose timer it watches
    gui::Form1 form{[this] { ++beeps; }};

    FormHarness()
    {
        timer1()->installEventFilter(&gate);
        form.show();
    }
    bool exposed() { return QTest::qWaitForWindowExposed(&form); }
    // Shown and active, so that the keyboard focus is real.
    bool active()
    {
        form.activateWindow();
        return QTest::qWaitForWindowActive(&form);
    }

    template <typename T = QWidget>
    T* control(const QString& name) const
    {
        T* found = form.findChild<T*>(name);
        if (!found)
            qFatal("no control named %s", qPrintable(name));
        return found;
    }
    gui::ColourBox* box(const char* array, int index) const
    {
        return control<gui::ColourBox>(QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index));
    }
    gui::ColourBox* cell(int i) const { return box("Picture1", i); }
    QLineEdit* textBox(const char* name) const { return control<QLineEdit>(QString::fromUtf8(name)); }
    QTimer* timer1() const { return control<QTimer>(QStringLiteral("Timer1")); }
    // One event of Timer1, delivered the way its own timer event is.
    void tick()
    {
        QTimerEvent event(timer1()->timerId());
        gate.open = true;
        QCoreApplication::sendEvent(timer1(), &event);
        gate.open = false;
    }
    gui::ColourBox* swatch(int k) const { return box("Picture2", k); }
    gui::ColourBox* answer(int i) const { return box("Picture3", i); }

    // A point of the control in window coordinates; its centre unless given.
    QPoint inWindow(const QWidget* w, std::optional<QPoint> at = {}) const
    {
        return w->mapTo(&form, at.value_or(w->rect().center()));
    }

    void click(const QWidget* w, std::optional<QPoint> at = {}, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(form.windowHandle(), button, {}, inWindow(w, at));
    }
    void click(const char* name) { click(control(QString::fromUtf8(name))); }
    void press(const QWidget* w, Qt::MouseButton button, std::optional<QPoint> at = {})
    {
        QTest::mousePress(form.windowHandle(), button, {}, inWindow(w, at));
    }
    void releaseAt(QPoint windowPoint, Qt::MouseButton button)
    {
        QTest::mouseRelease(form.windowHandle(), button, {}, windowPoint);
    }
};
