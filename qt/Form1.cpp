#include "Form1.h"

#include "ColourBox.h"
#include "Controls.h"
#include "Accessibles.h"
#include "FormLayout.h"
#include "PixelRect.h"
#include "GridLayout.h"
#include "ProgramAlert.h"

#include "PuzzleBook.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <tuple>
#include <utility>

namespace gui {
using namespace form;

namespace {

QString indexedName(const char* array, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

} // namespace

Form1::Form1(std::function<void()> alert, QWidget* parent)
    : QWidget(parent), timer_(new QTimer(this)), host_(*timer_, std::move(alert)), model_(host_)
{
    build();
    // Load: the game starts before the window is first shown, so the time box
    // reads -1:-1:-1 from the first moment on.
    apply(model_.load());
}

void Form1::systemAlert() { desktop::soundProgramAlert(); }

void Form1::build()
{
    // Before the first control: Qt may make a control's interface for
    // assistive technology at its first accessibility event (Qt 6.8 does so
    // even while nothing listens, as for the title set below), and keeps the
    // one it made for the control's life.
    installAccessibleControls();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(kCaption));
    const QRect client = pixelRect(kFormPlace);
    setFixedSize(client.size());
    // One size only: no maximize button where the window system draws the
    // frame, and a fixed size (minimum = maximum) for the compositor.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    move(client.topLeft());

    // Timer1 keeps its design interval but is never started here: Load stops
    // it before any event could come.
    timer_->setObjectName(QString::fromUtf8(kTimerName));
    timer_->setInterval(kTimerDesignInterval);
    connect(timer_, &QTimer::timeout, this, [this] { apply(model_.tick()); });

    // Labels first: every other control that overlaps one is drawn above it.
    for (const LabelRow& row : kLabels)
        makeLabel(row, fonts_, this);
    messageLabel_ = findChild<QLabel*>(QString::fromUtf8(kMessageLabelName), Qt::FindDirectChildrenOnly);
    // The lines before the cells, so each cell's edge shows over the 15
    // twips a line overlaps it.
    for (const BarRow& bar : kBars)
        makeBox(QString::fromUtf8(bar.name), bar.place, bar.colour, this);
    buildGrid();
    buildPalette();
    makePicture(this);
    buildTextBoxes();
    buildButtons();
    buildKeyboard();
    narration_.emplace(*this, model_, cells_, answers_, *selected_, *messageLabel_);
}

void Form1::buildGrid()
{
    for (game::CellIndex i = 0; i < game::kCellCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        cells_[at] = makeBox(indexedName("Picture1", i), cellPlace(i), kDefault, this);
        cells_[at]->setSunken(true);
        cells_[at]->setActionable(true);
        answers_[at] = makeBox(indexedName("Picture3", i), kAnswerPlace, kDefault, cells_[at]);
        connect(cells_[at], &ColourBox::clicked, this, [this, i] { apply(model_.clickCell(i)); });
    }
    for (const StripRow& strip : kStrips)
        makeBox(QString::fromUtf8(strip.name), strip.place, kDefault, cells_[static_cast<std::size_t>(strip.cell)]);
}

void Form1::buildPalette()
{
    for (const SwatchRow& row : kSwatches) {
        const auto k = static_cast<game::PaletteIndex>(row.index);
        const bool isSelected = k == game::kSelectedSwatch;
        ColourBox* box = makeBox(QString::fromUtf8(row.name), row.place,
                                 isSelected ? kDefault : game::paletteColour(k), this);
        box->setActionable(true);
        if (isSelected)
            selected_ = box;
        else
            swatches_[static_cast<std::size_t>(k)] = box;
        connect(box, &ColourBox::pressed, this, [this, k] { apply(model_.pressSwatch(k)); });
        connect(box, &ColourBox::clicked, this, [this] { apply(model_.clickSwatch()); });
    }
}

void Form1::buildTextBoxes()
{
    // Every change of a box's text goes straight into the game's copy:
    // typing, an input method, a paste, or assistive technology setting the
    // text, so the box and the game never disagree. A text the window itself
    // puts in is the model's already and goes no further.
    static_assert(std::tuple_size_v<decltype(textBoxes_)> == kTextBoxes.size());
    for (std::size_t b = 0; b < kTextBoxes.size(); ++b) {
        QLineEdit* box = makeTextBox(kTextBoxes[b], fonts_, this);
        connect(box, &QLineEdit::textChanged, this, [this, which = static_cast<TextBox>(b)](const QString& text) {
            model_.typed(which, text.toStdString());
        });
        textBoxes_[b] = box;
    }
}

void Form1::buildButtons()
{
    static_assert(std::tuple_size_v<decltype(buttons_)> == kButtons.size());
    for (std::size_t b = 0; b < kButtons.size(); ++b) {
        QPushButton* button = makeButton(kButtons[b], this);
        connect(button, &QPushButton::clicked, this,
                [this, which = static_cast<Button>(b)] { apply(model_.clickButton(which)); });
        // Outside a dialog a push button answers Space only; Enter is
        // taken here.
        button->installEventFilter(this);
        buttons_[b] = button;
    }
}

void Form1::apply(const Changes& changes)
{
    const game::PuzzleGame& game = model_.game();
    for (game::CellIndex i = 0; i < game::kCellCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (changes.cells.test(at))
            cells_[at]->setColour(game.cellColour(i));
        if (changes.answers.test(at)) {
            answers_[at]->setColour(game.answerColour(i));
            answers_[at]->setVisible(game.answerVisible(i));
        }
    }
    if (changes.selected)
        selected_->setColour(game.selectedColour());
    for (std::size_t b = 0; b < textBoxes_.size(); ++b)
        // What the window writes is told by the narration where it is
        // news; the box's own text events would have a screen reader read
        // the clock every second.
        if (changes.texts[b])
            setTextUntold(textBoxes_[b], QString::fromStdString(model_.text(static_cast<TextBox>(b))));
    if (changes.message) {
        const QString before = messageLabel_->text();
        messageLabel_->setText(QString::fromStdString(model_.message()));
        narration_->messageChanged(before);
    }
    if (changes.marks) {
        const bool marks = model_.marksShown();
        for (std::size_t i = 0; i < cells_.size(); ++i) {
            cells_[i]->setMarked(marks);
            answers_[i]->setMarked(marks);
        }
        for (ColourBox* swatch : swatches_)
            swatch->setMarked(marks);
        selected_->setMarked(marks);
    }
    narration_->tell(changes);
}

} // namespace gui
