#include "Narration.h"

#include "Accessibles.h"
#include "ColourBox.h"
#include "GridLayout.h"
#include "SpokenText.h"

#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

#include <utility>

namespace gui {
using namespace form;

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

void Narration::cellChanged(game::CellIndex i)
{
    news_.cells.set(static_cast<std::size_t>(i));
    ++news_.paintedCells;
    news_.lastPainted = i;
}

void Narration::answerChanged(game::CellIndex i) { news_.cells.set(static_cast<std::size_t>(i)); }

void Narration::selectedChanged()
{
    if (!QAccessible::isActive())
        return;
    selected_.setAccessibleName(QString::fromStdString(selectedSwatchName(selected_.colour())));
    news_.colour = true;
}

void Narration::missCountIs(std::int16_t count, const QLineEdit& missBox)
{
    // Only a miss raises the count; a new problem sets it back to 0.
    if (count > missCount_)
        news_.misses = QString::fromStdString(missNews(missBox.text().toStdString()));
    missCount_ = count;
}

void Narration::messageChanged(const QString& before)
{
    announceMessage(&message_, before, message_.text());
    news_.message = true;
}

void Narration::tell(const QLineEdit& problemNumber)
{
    const News news = std::exchange(news_, News{});
    if (!QAccessible::isActive())
        return;
    QStringList parts;
    // A placement paints one cell; a new problem repaints many, and its
    // message tells it.
    if (news.paintedCells == 1 && colourKey(cells_[static_cast<std::size_t>(news.lastPainted)]->colour()) != 0)
        parts << cellStateText(news.lastPainted);
    if (news.colour)
        parts << QString::fromStdString(selectedSwatchName(selected_.colour()));
    if (!news.misses.isEmpty())
        parts << news.misses;
    if (news.problemNumber)
        parts << problemNumber.text();
    if (news.message)
        parts << message_.text();
    parts.removeAll(QString());
    // The cells' new names first, then what the key or click changed. Orca
    // 48 reads the focused cell again when its name changes, cutting off
    // whatever it was saying: told first, the cell is what is cut off, and
    // the news, which says the cell's new state too, is heard to its end.
    // Orca 43 drops a notification it takes up while more than fifty events
    // wait behind it, and nothing waits behind the news.
    for (game::CellIndex i = 0; i < game::kCellCount; ++i)
        if (news.cells.test(static_cast<std::size_t>(i)))
            nameCell(i);
    announce(&message_, parts.join(u'、'));
}

void Narration::stayedOn(const ColourBox& box)
{
    announce(&message_, box.accessibleName());
}

QString Narration::cellStateText(game::CellIndex i) const
{
    const ColourBox* cell = cells_[static_cast<std::size_t>(i)];
    const ColourBox* answer = answers_[static_cast<std::size_t>(i)];
    return QString::fromStdString(answer->isHidden() ? cellState(cell->colour()) : cellStateWithAnswer(cell->colour(), answer->colour()));
}

void Narration::nameCell(game::CellIndex i) const
{
    ColourBox* cell = cells_[static_cast<std::size_t>(i)];
    // Qt announces every setting, also of the same name.
    const QString name = QString::fromStdString(cellNameWithState(cellStateText(i).toStdString(), i));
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
        if (row.index != game::kSelectedSwatch)
            if (auto* swatch = form_.findChild<ColourBox*>(QString::fromUtf8(row.name), Qt::FindDirectChildrenOnly))
                swatch->setAccessibleName(QString::fromStdString(colourName(swatch->colour())));
    selected_.setAccessibleName(QString::fromStdString(selectedSwatchName(selected_.colour())));
    // The text boxes and the arrow buttons; the other two buttons are named
    // by their captions.
    for (const SpokenName& spoken : kSpokenNames)
        if (auto* control = form_.findChild<QWidget*>(QString::fromUtf8(spoken.control), Qt::FindDirectChildrenOnly))
            control->setAccessibleName(QString::fromUtf8(spoken.name));
}

} // namespace gui
