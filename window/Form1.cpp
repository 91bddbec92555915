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

using Operation = void (*)(game::PuzzleGame&);

// What a button does, and what the narration is to tell of it besides the
// changes it sees.
struct ButtonAction {
    Operation operation;
    void (Narration::*told)();
};

// Command1 to Command4, in the order of kButtons.
constexpr std::array<ButtonAction, kButtons.size()> kButtonActions = {{
    {[](game::PuzzleGame& g) { g.setProblem(); }, &Narration::problemSet},
    {[](game::PuzzleGame& g) { g.toggleAnswers(); }, nullptr},
    {[](game::PuzzleGame& g) { g.stepProblemNumber(game::PuzzleGame::Step::Up); }, &Narration::numberStepped},
    {[](game::PuzzleGame& g) { g.stepProblemNumber(game::PuzzleGame::Step::Down); }, &Narration::numberStepped},
}};

QString indexedName(const char* array, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

} // namespace

Form1::Form1(std::function<void()> alert, QWidget* parent)
    : QWidget(parent), timer_(new QTimer(this)), host_(*timer_, std::move(alert)), game_(host_)
{
    build();
    // Load: the game starts before the window is first shown, so the time box
    // reads -1:-1:-1 from the first moment on.
    game_.start();
    refresh();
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
    connect(timer_, &QTimer::timeout, this, [this] { perform([](game::PuzzleGame& g) { g.tick(); }); });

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
    narration_.emplace(*this, cells_, answers_, *selected_, *messageLabel_);
}

void Form1::buildGrid()
{
    for (game::CellIndex i = 0; i < game::kCellCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        cells_[at] = makeBox(indexedName("Picture1", i), cellPlace(i), kDefault, this);
        cells_[at]->setSunken(true);
        cells_[at]->setActionable(true);
        answers_[at] = makeBox(indexedName("Picture3", i), kAnswerPlace, kDefault, cells_[at]);
        connect(cells_[at], &ColourBox::clicked, this,
                [this, i] { perform([i](game::PuzzleGame& g) { g.clickCell(i); }); });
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
        connect(box, &ColourBox::pressed, this, [this, k] { perform([k](game::PuzzleGame& g) { g.pressSwatch(k); }); });
        connect(box, &ColourBox::clicked, this, [this] {
            narration_->colourChosen();
            perform([](game::PuzzleGame& g) { g.clickSwatch(); });
        });
    }
}

void Form1::buildTextBoxes()
{
    // Every change of a box's text goes straight into the game's copy:
    // typing, an input method, a paste, or assistive technology setting the
    // text, so the box and the game never disagree. The box already shows
    // it, so it counts as shown and the next refresh leaves the box and its
    // cursor alone; a text the refresh itself puts in is known as shown
    // already and goes no further.
    const auto wire = [this](const TextBoxRow& row, std::string ShownTexts::*shown,
                             void (game::PuzzleGame::*edit)(std::string)) {
        QLineEdit* box = makeTextBox(row, fonts_, this);
        connect(box, &QLineEdit::textChanged, this, [this, shown, edit](const QString& text) {
            std::string typed = text.toStdString();
            if (typed == shown_.*shown)
                return;
            shown_.*shown = std::move(typed);
            (game_.*edit)(shown_.*shown);
        });
        return box;
    };
    problemNumberBox_ = wire(kTextBoxes[0], &ShownTexts::problemNumber, &game::PuzzleGame::editProblemNumberText);
    missBox_ = wire(kTextBoxes[1], &ShownTexts::misses, &game::PuzzleGame::editMissText);
    timeBox_ = wire(kTextBoxes[2], &ShownTexts::time, &game::PuzzleGame::editTimeBoxText);
}

void Form1::buildButtons()
{
    static_assert(std::tuple_size_v<decltype(buttons_)> == kButtons.size());
    for (std::size_t b = 0; b < kButtons.size(); ++b) {
        QPushButton* button = makeButton(kButtons[b], this);
        connect(button, &QPushButton::clicked, this, [this, action = kButtonActions[b]] {
            if (action.told)
                ((*narration_).*action.told)();
            perform(action.operation);
        });
        // Outside a dialog a push button answers Space only; Enter is
        // taken here.
        button->installEventFilter(this);
        buttons_[b] = button;
    }
}

void Form1::refresh()
{
    for (game::CellIndex i = 0; i < game::kCellCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (cells_[at]->setColour(game_.cellColour(i)))
            narration_->cellChanged(i);
        bool answerChanged = answers_[at]->setColour(game_.answerColour(i));
        const bool visible = game_.answerVisible(i);
        if (answers_[at]->isHidden() == visible) {
            answers_[at]->setVisible(visible);
            answerChanged = true;
        }
        if (answerChanged)
            narration_->answerChanged(i);
    }
    if (selected_->setColour(game_.selectedColour()))
        narration_->selectedChanged();
    showText(problemNumberBox_, shown_.problemNumber, game_.problemNumberText());
    showText(missBox_, shown_.misses, game_.missText());
    narration_->missCountIs(game_.missCount(), *missBox_);
    showText(timeBox_, shown_.time, game_.timeBoxText());
    if (shown_.message != game_.messageText()) {
        shown_.message = game_.messageText();
        const QString before = messageLabel_->text();
        messageLabel_->setText(QString::fromStdString(shown_.message));
        narration_->messageChanged(before);
    }
    narration_->tell(*problemNumberBox_);
}

void Form1::showText(QLineEdit* box, std::string& shown, const std::string& text)
{
    if (shown == text)
        return;
    shown = text;
    // What the window writes is told by the narration where it is news;
    // the box's own text events would have a screen reader read the clock
    // every second.
    setTextUntold(box, QString::fromStdString(text));
}

} // namespace gui
