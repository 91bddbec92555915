// Form1's keyboard: the Tab order, the board's and the palette's cursors,
// the keys of the problem number box and the buttons, and the two keys that
// work anywhere in the window (F1, F2). Every key presses a control the
// mouse presses, so it runs the same operation.

#include "Form1.h"

#include "ColourBox.h"
#include "FormLayout.h"
#include "HelpText.h"
#include "KeyboardCursor.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

#include <initializer_list>
#include <vector>

namespace gui {
namespace {

// Command1 to Command4 by what they do, in the order of the layout's buttons.
enum Button : std::size_t { SetProblem, ToggleAnswers, StepUp, StepDown };

bool isEnter(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

} // namespace

// The board and the palette are one Tab stop each, with a cursor of their
// own; Tab goes through the window as it reads, the left column first, then
// the right one from the top.
void Form1::buildKeyboard()
{
    auto* boardCursor = new KeyboardCursor({cells_.begin(), cells_.end()}, game::kGridSize, this);
    paletteCursor_ = new KeyboardCursor({swatches_.begin(), swatches_.end()}, game::kPaletteSize, this);
    connect(boardCursor, &KeyboardCursor::activated, this,
            [this](int i) { cells_[static_cast<std::size_t>(i)]->activate(); });
    connect(paletteCursor_, &KeyboardCursor::activated, this,
            [this](int k) { swatches_[static_cast<std::size_t>(k)]->activate(); });
    connect(boardCursor, &KeyboardCursor::colourKeyPressed, this, &Form1::chooseColour);
    connect(paletteCursor_, &KeyboardCursor::colourKeyPressed, this, &Form1::chooseColour);

    std::vector<QWidget*> order(cells_.begin(), cells_.end());
    order.insert(order.end(), swatches_.begin(), swatches_.end());
    order.insert(order.end(), std::initializer_list<QWidget*>{problemNumberBox_, buttons_[StepUp], buttons_[StepDown], buttons_[SetProblem],
                               buttons_[ToggleAnswers], missBox_, timeBox_});
    for (std::size_t w = 1; w < order.size(); ++w)
        QWidget::setTabOrder(order[w - 1], order[w]);

    // Up and Down step the problem number, Enter sets the problem.
    problemNumberBox_->installEventFilter(this);
    // The window opens with the focus in the problem number box, where the
    // player starts, and with no cursor drawn on the board.
    problemNumberBox_->setFocus();
}

// A colour by its key, 1 to 6: the swatch is pressed as a click presses it,
// and the palette's cursor follows.
void Form1::chooseColour(int key)
{
    const int k = key - 1;
    if (k < 0 || k >= game::kPaletteSize)
        return;
    paletteCursor_->moveTo(k);
    swatches_[static_cast<std::size_t>(k)]->activate();
}

void Form1::toggleMarks()
{
    marks_ = !marks_;
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        cells_[i]->setMarked(marks_);
        answers_[i]->setMarked(marks_);
    }
    for (ColourBox* swatch : swatches_)
        swatch->setMarked(marks_);
    selected_->setMarked(marks_);
}

void Form1::showHelp()
{
    if (findChild<QMessageBox*>(QStringLiteral("Help"), Qt::FindDirectChildrenOnly))
        return;
    // Built when asked for: nothing of it is paid at start-up.
    QStringList lines;
    for (const KeyHelp& row : kKeyHelp) {
        const QString where = QString::fromUtf8(row.where);
        lines << (where.isEmpty() ? QString() : where + u'\u3000') + QString::fromUtf8(row.keys) + u'\u3000' +
                     QString::fromUtf8(row.action);
        // Where Tab goes, right after the keys that go there.
        if (&row == &kKeyHelp[1])
            lines << QString::fromUtf8(kTabOrder);
    }
    auto* help = new QMessageBox(QMessageBox::NoIcon, QString::fromUtf8(kHelpTitle), lines.join(u'\n'),
                                 QMessageBox::NoButton, this);
    help->setObjectName(QStringLiteral("Help"));
    help->setFont(fonts_.font(plain(11.25)));
    help->setTextFormat(Qt::PlainText);
    help->setAttribute(Qt::WA_DeleteOnClose);
    // Esc closes it, as the one button does.
    help->setEscapeButton(help->addButton(QString::fromUtf8(kHelpClose), QMessageBox::RejectRole));
    help->open();
}

void Form1::keyPressEvent(QKeyEvent* event)
{
    // Whatever has the focus passes these on: no control uses them.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier)
        showHelp();
    else if (event->key() == Qt::Key_F2 && event->modifiers() == Qt::NoModifier)
        toggleMarks();
    else
        QWidget::keyPressEvent(event);
}

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (key.modifiers() & ~Qt::KeypadModifier)
        return false;
    if (watched == problemNumberBox_) {
        QPushButton* button = isEnter(key)                ? buttons_[SetProblem]
                              : key.key() == Qt::Key_Up   ? buttons_[StepUp]
                              : key.key() == Qt::Key_Down ? buttons_[StepDown]
                                                          : nullptr;
        if (button)
            button->click();
        return button != nullptr;
    }
    if (isEnter(key) && !key.isAutoRepeat()) {
        static_cast<QPushButton*>(watched)->click();
        return true;
    }
    return false;
}

} // namespace gui
