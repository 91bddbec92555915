#include "Narration.h"

#include "Accessibles.h"
#include "ColourBox.h"
#include "GridLayout.h"
#include "SpokenText.h"

#include <QLabel>
#include <QWidget>

namespace gui {

Narration::Narration(QWidget& form, const Boxes& cells, const Boxes& answers, ColourBox& selected, QLabel& message)
    : form_(form), cells_(cells), answers_(answers), selected_(selected), message_(message)
{
    // Registering the interfaces costs nothing until Qt asks for one.
    installAccessibleControls();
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
    if (QAccessible::isActive())
        describeCell(i);
}

void Narration::answerChanged(game::CellIndex i) const
{
    if (!QAccessible::isActive())
        return;
    ColourBox* answer = answers_[static_cast<std::size_t>(i)];
    const QString name = answerName(i, answer->colour());
    if (name != answer->accessibleName())
        answer->setAccessibleName(name);
    describeCell(i);
}

void Narration::selectedChanged() const
{
    if (QAccessible::isActive())
        selected_.setAccessibleName(selectedSwatchName(selected_.colour()));
}

void Narration::messageChanged(const QString& before) const { announceMessage(&message_, before, message_.text()); }

void Narration::describeCell(game::CellIndex i) const
{
    ColourBox* cell = cells_[static_cast<std::size_t>(i)];
    const ColourBox* answer = answers_[static_cast<std::size_t>(i)];
    const QString description =
        answer->isHidden() ? cellState(cell->colour()) : cellStateWithAnswer(cell->colour(), answer->colour());
    // Qt announces every setting, also of the same text; a cell whose colour
    // and answer change in one refresh is announced once.
    if (description != cell->accessibleDescription())
        cell->setAccessibleDescription(description);
}

void Narration::tellAll() const
{
    for (game::CellIndex i = 0; i < game::kCellCount; ++i) {
        cells_[static_cast<std::size_t>(i)]->setAccessibleName(cellName(i));
        ColourBox* answer = answers_[static_cast<std::size_t>(i)];
        answer->setAccessibleName(answerName(i, answer->colour()));
        describeCell(i);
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
