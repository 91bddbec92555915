#pragma once

#include "Colour.h"

#include <QWidget>

namespace gui {

// A box filled with one colour: the play cells, answer swatches, palette
// swatches, strips and grid lines. It reports a press of any mouse button at
// once, and a click when the left button goes down and comes up over it.
// It keeps every mouse event it gets, so a click on a shown box never falls
// through to the box beneath it; a hidden box gets none and lets its parent
// take them.
class ColourBox final : public QWidget {
    Q_OBJECT

public:
    explicit ColourBox(QWidget* parent = nullptr);

    // A one-pixel sunken edge, as the play cells have: without it an empty
    // cell and the grey lines beside it, which share one colour, would read
    // as a single block.
    void setSunken(bool sunken) { sunken_ = sunken; }

    game::Colour colour() const { return colour_; }
    // Repaints only when the colour really changes, and says whether it did.
    // The default colour is drawn with the palette's window colour.
    bool setColour(game::Colour colour);

signals:
    // Any mouse button went down over the box.
    void pressed();
    // The left button went down over the box and came up over it again.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    game::Colour colour_;
    bool sunken_ = false;
    bool leftDown_ = false;
};

} // namespace gui
