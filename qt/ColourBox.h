#pragma once

#include "Colour.h"

#include <QPointer>
#include <QWidget>

namespace gui {

// A box filled with one colour: the play cells, answer swatches, palette
// swatches, strips and grid lines. It reports a press of any mouse button at
// once, and a click when the left button goes down and comes up over it.
// It keeps every mouse event it gets, so a click on a shown box never falls
// through to the box beneath it; a hidden box gets none and lets its parent
// take them.
//
// A box the player acts on (a play cell, a palette swatch) can also be
// pressed from the keyboard or by assistive technology through activate(),
// and draws the keyboard cursor while it has keyboard focus. It never takes
// focus from a mouse click: its focus policy is at most Qt::TabFocus, so mouse
// play looks the same with or without a keyboard player's cursor.
class ColourBox final : public QWidget {
    Q_OBJECT

public:
    explicit ColourBox(QWidget* parent = nullptr);

    // A one-pixel sunken edge, as the play cells have: without it an empty
    // cell and the grey lines beside it, which share one colour, would read
    // as a single block.
    void setSunken(bool sunken) { sunken_ = sunken; }

    // Whether the player acts on this box; such boxes are buttons to
    // assistive technology.
    void setActionable(bool actionable) { actionable_ = actionable; }
    bool isActionable() const { return actionable_; }
    // Whether the keyboard cursor can stand on this box.
    void setKeyboardStop(bool stop) { keyboardStop_ = stop; }
    bool isKeyboardStop() const { return keyboardStop_; }

    game::Colour colour() const { return colour_; }
    // Repaints only when the colour really changes, and says whether it did.
    // The default colour is drawn with the palette's window colour.
    bool setColour(game::Colour colour);

    // The colour-vision aid: with marks on, a box holding one of the six
    // palette colours shows that colour's key, 1 to 6, so the colours can be
    // told apart without their hue.
    void setMarked(bool marked);
    bool isMarked() const { return marked_; }

    // A press and a click at once, as a mouse click gives them: the keyboard's
    // and assistive technology's way to press the box.
    void activate();
    // Asks for the keyboard cursor to move here (assistive technology's
    // "grab focus"); whoever keeps the cursor answers by focusing the box.
    void requestFocus() { emit focusRequested(); }

signals:
    // Any mouse button went down over the box.
    void pressed();
    // The left button went down over the box and came up over it again.
    void clicked();
    void focusRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // The shown child box at `at`, which the event at that point is for.
    ColourBox* childBoxAt(QPointF at) const;
    // Hands a mouse event that came here to the child box it was for.
    // Returns whether it did.
    bool passToChild(QMouseEvent* event);
    // The child box that took the last press, until its release.
    QPointer<ColourBox> pressedChild_;
#endif
    void paintCursor(QPainter& painter) const;
    void paintMark(QPainter& painter, int key) const;

    game::Colour colour_;
    bool sunken_ = false;
    bool actionable_ = false;
    bool keyboardStop_ = false;
    bool marked_ = false;
    bool leftDown_ = false;
};

} // namespace gui
