#include "Narration.h"

#include "Accessibles.h"
#include "ColourBox.h"
#include "GridLayout.h"
#include "SpokenText.h"

#include <QLabel>
#include <QWidget>

namespace gui {
using namespace form;

Narration::Narration(QWidget& form, const form::FormModel& model, const Boxes& cells, const Boxes& answers,
                     ColourBox& selected, QLabel& message)
    : form_(form), model_(model), cells_(cells), answers_(answers), selected_(selected), message_(message)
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

void Narration::messageChanged(const QString& before) { announceMessage(&message_, before, message_.text()); }

void Narration::tell(const form::Changes& changes)
{
    if (!QAccessible::isActive())
        return;
    if (changes.selected)
        selected_.setAccessibleName(QString::fromStdString(model_.swatchSpokenName(game::kSelectedSwatch)));
    // The cells' new names first, then what the key or click changed. Orca
    // 48 reads the focused cell again when its name changes, cutting off
    // whatever it was saying: told first, the cell is what is cut off, and
    // the news, which says the cell's new state too, is heard to its end.
    // Orca 43 drops a notification it takes up while more than fifty events
    // wait behind it, and nothing waits behind the news.
    for (game::CellIndex i = 0; i < game::kCellCount; ++i)
        if (changes.renamed.test(static_cast<std::size_t>(i)))
            nameCell(i);
    announce(&message_, QString::fromStdString(changes.news));
}

void Narration::tellAgain(const std::string& text) { announce(&message_, QString::fromStdString(text)); }

void Narration::nameCell(game::CellIndex i) const
{
    ColourBox* cell = cells_[static_cast<std::size_t>(i)];
    // Qt announces every setting, also of the same name.
    const QString name = QString::fromStdString(model_.cellSpokenName(i));
    if (name != cell->accessibleName())
        cell->setAccessibleName(name);
}

void Narration::tellAll()
{
    for (game::CellIndex i = 0; i < game::kCellCount; ++i) {
        // An answer swatch is named by its cell alone: hidden, its colour is
        // the player's to find out, and shown, the cell tells it.
        answers_[static_cast<std::size_t>(i)]->setAccessibleName(QString::fromStdString(answerName(i)));
        nameCell(i);
    }
    // The six colour swatches are named by their colour, which never changes.
    for (const SwatchRow& row : kSwatches)
        if (auto* swatch = form_.findChild<ColourBox*>(QString::fromUtf8(row.name), Qt::FindDirectChildrenOnly))
            swatch->setAccessibleName(
                QString::fromStdString(model_.swatchSpokenName(static_cast<game::PaletteIndex>(row.index))));
    // The text boxes and the arrow buttons; the other two buttons are named
    // by their captions.
    for (const SpokenName& spoken : kSpokenNames)
        if (auto* control = form_.findChild<QWidget*>(QString::fromUtf8(spoken.control), Qt::FindDirectChildrenOnly))
            control->setAccessibleName(QString::fromUtf8(spoken.name));
}

} // namespace gui
