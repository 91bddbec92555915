#include "Narration.h"

#include "ColourBox.h"
#include "GridLayout.h"
#include "SpokenText.h"

#include <QWidget>

namespace gui {

Narration::Narration(QWidget& form, const Cells& cells, ColourBox& selected)
    : form_(form), cells_(cells), selected_(selected)
{
    QAccessible::installActivationObserver(this);
    // A screen reader that was running before the window opened has
    // switched accessibility on already.
    if (QAccessible::isActive())
        tellAll();
}

Narration::~Narration() { QAccessible::removeActivationObserver(this); }

void Narration::accessibilityActiveChanged(bool active)
{
    // Texts given once stay; a screen reader that comes back finds them
    // brought up to date.
    if (active)
        tellAll();
}

void Narration::cellChanged(game::CellIndex i) const
{
    if (!QAccessible::isActive())
        return;
    ColourBox* cell = cells_[static_cast<std::size_t>(i)];
    cell->setAccessibleDescription(cellState(cell->colour()));
}

void Narration::selectedChanged() const
{
    if (QAccessible::isActive())
        selected_.setAccessibleName(selectedSwatchName(selected_.colour()));
}

void Narration::tellAll() const
{
    for (game::CellIndex i = 0; i < game::kCellCount; ++i) {
        ColourBox* cell = cells_[static_cast<std::size_t>(i)];
        cell->setAccessibleName(cellName(i));
        cell->setAccessibleDescription(cellState(cell->colour()));
    }
    // The six colour swatches are named by their colour, which never changes.
    for (const SwatchRow& row : kSwatches)
        if (row.index != game::kSelectedSwatch)
            if (auto* swatch = form_.findChild<ColourBox*>(QString::fromUtf8(row.name), Qt::FindDirectChildrenOnly))
                swatch->setAccessibleName(colourName(swatch->colour()));
    selected_.setAccessibleName(selectedSwatchName(selected_.colour()));
    // The text boxes and the arrow buttons; the other two buttons are named
    // by their captions.
    for (const SpokenName& spoken : kSpokenNames)
        if (auto* control = form_.findChild<QWidget*>(QString::fromUtf8(spoken.control), Qt::FindDirectChildrenOnly))
            control->setAccessibleName(QString::fromUtf8(spoken.name));
}

} // namespace gui
