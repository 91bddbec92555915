#pragma once

#include "Grid.h"

#include <QAccessible>
#include <QString>

#include <array>
#include <bitset>
#include <cstdint>

class QLabel;
class QLineEdit;
class QWidget;

namespace gui {

class ColourBox;

// The window as a screen reader presents it: a Japanese name for every
// control the player uses, each play cell named by its state and then its
// place (with its answer while the answers are shown: the state is all a
// cell has to tell, so it needs no description), the answer swatches named
// by their cell, the
// selected colour in its swatch's name; and, after each key or click, one
// announcement of what it changed, in the window's own words: the colour a
// placement painted, a miss with the new count, the colour chosen, a
// stepped problem number, a new message.
//
// Qt keeps these texts on the widgets and announces each change to
// assistive technology (NameChanged), building the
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

    // What one refresh found changed; told together by tell().
    // Play cell i now shows another colour.
    void cellChanged(game::CellIndex i);
    // Answer swatch i changed its colour or was shown or hidden.
    void answerChanged(game::CellIndex i);
    // The selected-colour swatch now shows another colour.
    void selectedChanged();
    // The miss count is now `count`; a rise is a miss.
    void missCountIs(std::int16_t count, const QLineEdit& missBox);
    // The message label now shows another message; `before` is the old one.
    void messageChanged(const QString& before);

    // What the player did, where the state alone does not tell it: a colour
    // was chosen (also the one already selected), a problem was set (also
    // the one already set, whose message stays the same), the problem
    // number was stepped (also against its limit).
    void colourChosen() { news_.colour = true; }
    void problemSet() { news_.message = true; }
    void numberStepped() { news_.problemNumber = true; }

    // Tells everything gathered since the last call, as one announcement;
    // `problemNumber` is the problem number box.
    void tell(const QLineEdit& problemNumber);

    // An arrow key led nowhere: the box under the cursor is told again, so
    // an edge is not silent.
    void stayedOn(const ColourBox& box);

    void accessibilityActiveChanged(bool active) override;

private:
    struct News {
        // Cells whose colour or answer changed, and how many changed colour.
        std::bitset<game::kCellCount> cells;
        int paintedCells = 0;
        game::CellIndex lastPainted = 0;
        bool colour = false;
        QString misses;
        bool problemNumber = false;
        bool message = false;
    };

    // Gives every text, for a screen reader that has just started listening.
    void tellAll();
    void nameCell(game::CellIndex i) const;
    QString cellStateText(game::CellIndex i) const;

    QWidget& form_;
    const Boxes& cells_;
    const Boxes& answers_;
    ColourBox& selected_;
    QLabel& message_;
    std::int16_t missCount_ = 0;
    News news_;
};

} // namespace gui
