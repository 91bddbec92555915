#include "LayoutFrame.h"

#include <QEvent>
#include <QWindow>

#include <algorithm>

namespace gui {

LayoutFrame::LayoutFrame(QWidget& form) : form_(form)
{
    setObjectName(QStringLiteral("LayoutFrame"));
    setWindowTitle(form.windowTitle());
    QWidget* const focus = form.focusWidget();
    form.setParent(this);
    // Moving to another window forgets which control had the focus.
    if (focus)
        focus->setFocus();
    resize(form.size());
}

LayoutFrame::~LayoutFrame() { form_.setParent(nullptr); }

void LayoutFrame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QSize spare = size() - form_.size();
    form_.move(std::max(0, spare.width() / 2), std::max(0, spare.height() / 2));
}

void LayoutFrame::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (QWindow* window = windowHandle())
        window->installEventFilter(this);
}

// Works around a defect of Qt 6.4's Wayland client (QtWayland): when its own
// title bar comes or goes (fullscreen on and off, or the compositor taking
// the frame over) without the window changing size, QWaylandWindow::
// createDecoration asks the window for an update, which Qt Widgets answers
// by repainting the top-level widget alone. The repaint skips every opaque
// control (the colour boxes, which set Qt::WA_OpaquePaintEvent, and the
// labels that fill their own coloured background) as still drawn in the
// backing store, but QWaylandShmBackingStore has just moved to a new buffer
// of the new surface size with nothing copied into it, so those controls
// show through as blank until something repaints them. Marking every
// control for repainting puts them into the same repaint.
bool LayoutFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::UpdateRequest && watched == windowHandle())
        for (QWidget* control : findChildren<QWidget*>())
            control->update();
    return QWidget::eventFilter(watched, event);
}

} // namespace gui
