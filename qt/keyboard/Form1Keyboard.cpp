// Form1's keyboard: the Tab order, and Qt's keys handed to the form, which
// decides what each does (the board's and the palette's cursors, the keys of
// the problem number box and the buttons, and F1 and F2 anywhere in the
// window). Every key presses a control the mouse presses, so it runs the
// same operation.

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

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace gui {
using namespace form;

// The board and the palette are one Tab stop each, with a cursor of their
// own; Tab goes through the window as it reads, the left column first, then
// the right one from the top.
void Form1::buildKeyboard()
{
    auto* boardCursor =
        new KeyboardCursor({cells_.begin(), cells_.end()}, model_.boardCursor(),
                           [this](const KeyPress& press) { return model_.key(Focus::Board, press); }, this);
    paletteCursor_ =
        new KeyboardCursor({swatches_.begin(), swatches_.end()}, model_.paletteCursor(),
                           [this](const KeyPress& press) { return model_.key(Focus::Palette, press); }, this);
    connect(boardCursor, &KeyboardCursor::commanded, this,
            [this](KeyCommand command) { follow(Focus::Board, command); });
    connect(paletteCursor_, &KeyboardCursor::commanded, this,
            [this](KeyCommand command) { follow(Focus::Palette, command); });

    QLineEdit* problemNumber = textBoxes_[static_cast<std::size_t>(TextBox::ProblemNumber)];
    std::vector<QWidget*> order(cells_.begin(), cells_.end());
    order.insert(order.end(), swatches_.begin(), swatches_.end());
    order.insert(order.end(), std::initializer_list<QWidget*>{
                                  problemNumber, buttons_[static_cast<std::size_t>(Button::StepUp)],
                                  buttons_[static_cast<std::size_t>(Button::StepDown)],
                                  buttons_[static_cast<std::size_t>(Button::SetProblem)],
                                  buttons_[static_cast<std::size_t>(Button::ToggleAnswers)],
                                  textBoxes_[static_cast<std::size_t>(TextBox::Misses)],
                                  textBoxes_[static_cast<std::size_t>(TextBox::Time)]});
    for (std::size_t w = 1; w < order.size(); ++w)
        QWidget::setTabOrder(order[w - 1], order[w]);

    // Up and Down step the problem number, Enter sets the problem.
    problemNumber->installEventFilter(this);
    // The window opens with the focus in the problem number box, where the
    // player starts, and with no cursor drawn on the board.
    problemNumber->setFocus();
}

void Form1::follow(Focus focus, KeyCommand command)
{
    switch (command.kind) {
    case KeyCommand::Kind::Stay:
        // An edge is not silent: the box under the cursor is told again.
        narration_->tellAgain(model_.stayNews(focus));
        break;
    case KeyCommand::Kind::ClickCell:
        cells_[static_cast<std::size_t>(command.index)]->activate();
        break;
    case KeyCommand::Kind::ChooseSwatch:
        // The swatch is pressed as a click presses it, and the palette's
        // focus follows its cursor, which the form moved to the colour.
        paletteCursor_->moveTo(command.index);
        swatches_[static_cast<std::size_t>(command.index)]->activate();
        break;
    default:
        break;
    }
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
    for (const std::string& line : helpLines())
        lines << QString::fromStdString(line);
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
    switch (model_.key(Focus::Elsewhere, formKey(*event)).kind) {
    case KeyCommand::Kind::ShowHelp:
        showHelp();
        break;
    case KeyCommand::Kind::ToggleMarks:
        apply(model_.toggleMarks());
        break;
    default:
        QWidget::keyPressEvent(event);
        break;
    }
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
    const KeyPress press = formKey(static_cast<const QKeyEvent&>(*event));
    KeyCommand command;
    if (watched == textBoxes_[static_cast<std::size_t>(TextBox::ProblemNumber)])
        command = model_.key(Focus::ProblemNumber, press);
    else if (const auto button = std::find(buttons_.begin(), buttons_.end(), watched); button != buttons_.end())
        command = model_.key(Focus::Button, press, static_cast<Button>(button - buttons_.begin()));
    if (command.kind != KeyCommand::Kind::PressButton)
        return false;
    buttons_[static_cast<std::size_t>(command.index)]->click();
    return true;
}

} // namespace gui
