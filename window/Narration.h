#pragma once

#include "Grid.h"

#include <QAccessible>

#include <array>

class QWidget;

namespace gui {

class ColourBox;

// The window as a screen reader presents it: a Japanese name for every
// control the player uses, each play cell's state as its description, and
// the selected colour in its swatch's name, so that a player who cannot see
// the board can follow the game.
//
// Qt keeps these texts on the widgets and announces each change to
// assistive technology (NameChanged, DescriptionChanged), building the
// widget's accessibility interface on the way. None of that is needed while
// nothing listens, so the texts are given only once an assistive technology
// has switched Qt's accessibility on, and from then on kept up to date; until
// then a change costs one check, and start-up nothing.
class Narration final : public QAccessible::ActivationObserver {
public:
    using Cells = std::array<ColourBox*, game::kCellCount>;

    // `form` holds the named controls; `cells` are the play cells in
    // CellIndex order. Both must outlive the narration.
    Narration(QWidget& form, const Cells& cells, ColourBox& selected);
    ~Narration() override;
    Narration(const Narration&) = delete;
    Narration& operator=(const Narration&) = delete;

    // Play cell i now shows another colour.
    void cellChanged(game::CellIndex i) const;
    // The selected-colour swatch now shows another colour.
    void selectedChanged() const;

    void accessibilityActiveChanged(bool active) override;

private:
    // Gives every text, for a screen reader that has just started listening.
    void tellAll() const;

    QWidget& form_;
    const Cells& cells_;
    ColourBox& selected_;
};

} // namespace gui
