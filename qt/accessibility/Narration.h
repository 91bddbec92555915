#pragma once

#include "FormModel.h"
#include "Grid.h"

#include <QAccessible>
#include <QString>

#include <array>
#include <string>

class QLabel;
class QWidget;

namespace gui {

class ColourBox;

// The window as a screen reader presents it, in the form's own words: every
// control the player uses named as the form names it (each play cell by its
// state and then its place, the selected colour with the colour it holds),
// and after each key or click the form's one announcement of what it
// changed.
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

    // `form` holds the named controls and `model` says what they are
    // called; `cells` are the play cells and `answers` their answer
    // swatches in CellIndex order. All must outlive the narration.
    Narration(QWidget& form, const form::FormModel& model, const Boxes& cells, const Boxes& answers,
              ColourBox& selected, QLabel& message);
    ~Narration() override;
    Narration(const Narration&) = delete;
    Narration& operator=(const Narration&) = delete;

    // The message label now shows another message; `before` is the old one.
    void messageChanged(const QString& before);

    // Renames what one call of the model changed, then tells its news as
    // one announcement.
    void tell(const form::Changes& changes);

    // Tells `text` alone: the box under a cursor that met an edge.
    void tellAgain(const std::string& text);

    void accessibilityActiveChanged(bool active) override;

private:
    // Gives every text, for a screen reader that has just started listening.
    void tellAll();
    void nameCell(game::CellIndex i) const;

    QWidget& form_;
    const form::FormModel& model_;
    const Boxes& cells_;
    const Boxes& answers_;
    ColourBox& selected_;
    QLabel& message_;
};

} // namespace gui
