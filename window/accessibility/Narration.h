#pragma once

#include "Grid.h"

#include <QAccessible>

#include <array>

class QLabel;
class QString;
class QWidget;

namespace gui {

class ColourBox;

// The window as a screen reader presents it: a Japanese name for every
// control the player uses, each play cell's state as its description (with
// its answer while the answers are shown), the answer swatches named by
// their colour, the selected colour in its swatch's name, and each new
// message told as it appears, so that a player who cannot see the board can
// follow the game.
//
// Qt keeps these texts on the widgets and announces each change to
// assistive technology (NameChanged, DescriptionChanged), building the
// widget's accessibility interface on the way. None of that is needed while
// nothing listens, so the texts are given only once an assistive technology
// has switched Qt's accessibility on, and from then on kept up to date; until
// then a change costs one check, and start-up nothing.
class Narration final : public QAccessible::ActivationObserver {
public:
    using Boxes = std::array<ColourBox*, game::kCellCount>;

    // `form` holds the named controls; `cells` are the play cells and
    // `answers` their answer swatches in CellIndex order. All must outlive
    // the narration.
    Narration(QWidget& form, const Boxes& cells, const Boxes& answers, ColourBox& selected, QLabel& message);
    ~Narration() override;
    Narration(const Narration&) = delete;
    Narration& operator=(const Narration&) = delete;

    // Play cell i now shows another colour.
    void cellChanged(game::CellIndex i) const;
    // Answer swatch i changed its colour or was shown or hidden.
    void answerChanged(game::CellIndex i) const;
    // The selected-colour swatch now shows another colour.
    void selectedChanged() const;
    // The message label now shows another message; `before` is the old one.
    void messageChanged(const QString& before) const;

    void accessibilityActiveChanged(bool active) override;

private:
    // Gives every text, for a screen reader that has just started listening.
    void tellAll() const;
    void describeCell(game::CellIndex i) const;

    QWidget& form_;
    const Boxes& cells_;
    const Boxes& answers_;
    ColourBox& selected_;
    QLabel& message_;
};

} // namespace gui
