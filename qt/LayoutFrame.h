#pragma once

#include <QWidget>

namespace gui {

// The top-level window where the compositor, not the program, decides the
// window's size (Wayland): a maximized, fullscreen or tiled window must take
// the size it is given, and a compositor ends a client whose window answers
// with another size. This frame takes any size and keeps the form, a
// fixed-size child, whole and unstretched inside it: centred where there is
// room to spare, the rest filled with the window's own background; on an
// axis with less room than the form, at the start of that axis, so the
// board and the palette are the last to go out of view. It asks for no minimum size, since
// the window toolkit would then refuse a smaller maximized or fullscreen
// size and the compositor would end the program for it.
//
// The form keeps its title and its keyboard focus; the frame holds the form
// without owning it and hands it back when it goes.
class LayoutFrame final : public QWidget {
    Q_OBJECT

public:
    explicit LayoutFrame(QWidget& form);
    ~LayoutFrame() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& form_;
};

} // namespace gui
