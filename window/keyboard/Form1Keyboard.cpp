// Form1's keyboard: the Tab order, the board's and the palette's cursors,
// the keys of the problem number box and the buttons, and the two keys that
// work anywhere in the window (F1, F2). Every key presses a control the
// mouse presses, so it runs the same operation.

#include "Form1.h"

#include "ColourBox.h"
#include "FormLayout.h"
#include "HelpText.h"
#include "KeyboardCursor.h"

#include <QAccessible>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QVBoxLayout>

#include <initializer_list>
#include <vector>

namespace gui {
using namespace form;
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
    // An edge is not silent: the box under the cursor is told again.
    connect(boardCursor, &KeyboardCursor::stayed, this,
            [this](int i) { narration_->stayedOn(*cells_[static_cast<std::size_t>(i)]); });
    connect(paletteCursor_, &KeyboardCursor::stayed, this,
            [this](int k) { narration_->stayedOn(*swatches_[static_cast<std::size_t>(k)]); });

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

// The help is a list of lines in a dialog: a screen reader reads the line
// under the list's cursor, so the arrow keys read it line by line, and the
// dialog is announced as a dialog by its title, not as a warning.
//
// Closed, the help is hidden, not deleted, and shown again by the next F1.
// A screen reader still holds the help's objects as it closes (Orca 48 its
// button) and asks about them after the window is back: deleted, each
// question would go to an object that no longer exists, and Orca would spend
// most of a second on them before it reads where the focus went back to.
void Form1::showHelp()
{
    if (auto* help = findChild<QDialog*>(QStringLiteral("Help"), Qt::FindDirectChildrenOnly)) {
        if (help->isHidden()) {
            auto* lines = help->findChild<QListWidget*>();
            lines->setCurrentRow(0);
            lines->setFocus();
            help->open();
        }
        return;
    }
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
    auto* help = new QDialog(this);
    help->setObjectName(QStringLiteral("Help"));
    help->setWindowTitle(QString::fromUtf8(kHelpTitle));
    help->setFont(fonts_.font(plain(11.25)));

    auto* list = new QListWidget(help);
    list->setObjectName(QStringLiteral("HelpLines"));
    list->addItems(lines);
    list->setCurrentRow(0);
    list->setAccessibleName(QString::fromUtf8(kHelpTitle));
    // Every line in view at once, none cut off.
    const int frame = 2 * list->frameWidth();
    list->setMinimumSize(list->sizeHintForColumn(0) + frame + 4, list->sizeHintForRow(0) * list->count() + frame);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // Esc closes it, as the one button does.
    auto* buttons = new QDialogButtonBox(help);
    connect(buttons->addButton(QString::fromUtf8(kHelpClose), QDialogButtonBox::RejectRole), &QPushButton::clicked,
            help, &QDialog::reject);
    auto* layout = new QVBoxLayout(help);
    layout->addWidget(list);
    layout->addWidget(buttons);
    list->setFocus();
    help->open();
    // The first line is put under the cursor once the dialog is active
    // (eventFilter).
    help->installEventFilter(this);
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
    // The help's list takes its first line under the cursor as it takes
    // the focus, before the dialog is active; the activation then tells a
    // screen reader of the focus on the list itself, which is all it would
    // say. Once active, the line under the cursor is told as focused again,
    // so that it is read as the dialog opens, as every line the cursor moves
    // to is. Everything else is the help's own: a key the list leaves
    // (Enter) presses the help's button.
    if (qobject_cast<QDialog*>(watched)) {
        if (event->type() != QEvent::WindowActivate)
            return false;
        if (auto* lines = watched->findChild<QListWidget*>())
            QTimer::singleShot(0, lines, [lines] {
                if (!QAccessible::isActive() || !lines->hasFocus() || lines->currentRow() < 0)
                    return;
                QAccessibleEvent focus(lines, QAccessible::Focus);
                focus.setChild(lines->currentRow());
                QAccessible::updateAccessibility(&focus);
            });
        return false;
    }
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
    if (auto* button = qobject_cast<QPushButton*>(watched); button && isEnter(key) && !key.isAutoRepeat()) {
        button->click();
        return true;
    }
    return false;
}

} // namespace gui
