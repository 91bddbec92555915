/*
 * Translates between element handles, which the browser's events carry, and the indexes the model
 * works with. An event's handle is looked up in the view's arrays with indexOf(), and the index
 * found says which cell, swatch, text box or button the model is told about. Most answers of the
 * model come back as changes and go through show(), which updates the elements and then announces
 * the news. The constructor sets up the listening, and start() then fills the form and opens it.
 */
#include "Page.h"

#include "FormLayout.h"
#include "HelpText.h"
#include "PhoneLayout.h"

#include <utility>

namespace web {
using namespace form;

// The members are built in the order the header declares them: the host before the model that is
// given it, the model and the DOM before the view that refers to both. Reordering the declarations
// would break this.
Page::Page() : model_(host_), view_(dom_, model_)
{
    const FormView::Elements& e = view_.elements();
    // A box takes no focus from the mouse: a click never moves the focus
    // into the board or the palette, so their cursor is never drawn by one.
    for (const Dom::Element cell : e.cells)
        page::listen(cell, page::Click | page::KeepFocus | page::Focused);
    for (const Dom::Element answer : e.answers)
        page::listen(answer, page::KeepFocus);
    for (const Dom::Element swatch : e.swatches)
        page::listen(swatch, page::Press | page::Click | page::KeepFocus | page::Focused);
    // No Focused here: this box is no stop of the palette's cursor, and focused() has no case for
    // it.
    page::listen(e.selected, page::Press | page::Click | page::KeepFocus);
    for (const Dom::Element box : e.texts)
        page::listen(box, page::Input);
    for (const Dom::Element button : e.buttons)
        page::listen(button, page::Click);
    // A label that wraps is left to do so; the others are handed over with their kind of fit as a
    // number.
    for (std::size_t l = 0; l < kLabels.size(); ++l)
        if (kLabels[l].fit != Fit::Wrap)
            page::fit(e.labels[l], static_cast<int>(kLabels[l].fit));
}

void Page::start()
{
    // Applied directly and not through show(), so news from loading is not announced. The elements
    // are filled before the page is started with them.
    view_.apply(model_.load());
    page::start(view_.elements().form);
    // The keys work before any click: the page opens as the window does,
    // with the focus in the problem number box.
    page::ready(view_.elements().texts[static_cast<std::size_t>(TextBox::ProblemNumber)]);
}

// Gives -1 for an element outside the array, which lets callers try one array after another.
int Page::indexOf(Dom::Element element, const Dom::Element* first, int count) const
{
    for (int i = 0; i < count; ++i)
        if (first[i] == element)
            return i;
    return -1;
}

void Page::show(const Changes& changes)
{
    // The elements change first, so that what is announced is already on the page.
    view_.apply(changes);
    if (!changes.news.empty())
        page::announce(changes.news);
}

void Page::pressed(Dom::Element element)
{
    const FormView::Elements& e = view_.elements();
    if (const int k = indexOf(element, e.swatches.data(), game::kPaletteSize); k >= 0)
        show(model_.pressSwatch(static_cast<game::PaletteIndex>(k)));
    else if (element == e.selected)
        show(model_.pressSwatch(game::kSelectedSwatch));
}

void Page::clicked(Dom::Element element)
{
    const FormView::Elements& e = view_.elements();
    if (const int i = indexOf(element, e.cells.data(), game::kCellCount); i >= 0)
        show(model_.clickCell(i));
    else if (indexOf(element, e.swatches.data(), game::kPaletteSize) >= 0 || element == e.selected)
        show(model_.clickSwatch());
    else if (const int b = indexOf(element, e.buttons.data(), kButtonCount); b >= 0)
        show(model_.clickButton(static_cast<Button>(b)));
}

void Page::typed(Dom::Element element, std::string text)
{
    const FormView::Elements& e = view_.elements();
    // The model's result is not shown, since the box already holds what the player typed.
    if (const int box = indexOf(element, e.texts.data(), kTextBoxCount); box >= 0)
        model_.typed(static_cast<TextBox>(box), std::move(text));
}

// The cursor is where the focus is, also when a screen reader put it there.
void Page::focused(Dom::Element element)
{
    const FormView::Elements& e = view_.elements();
    if (const int i = indexOf(element, e.cells.data(), game::kCellCount); i >= 0) {
        // The model's cursor and the view's Tab stop move together; if one were left behind, the
        // next arrow key would start from a different box than the one focused.
        model_.boardCursor().moveTo(i);
        view_.moveBoardStop(i);
    } else if (const int k = indexOf(element, e.swatches.data(), game::kPaletteSize); k >= 0) {
        model_.paletteCursor().moveTo(k);
        view_.movePaletteStop(k);
    }
}

bool Page::key(Dom::Element element, const KeyPress& press)
{
    const FormView::Elements& e = view_.elements();
    // A key pressed outside the form's known elements still goes to the model, as Elsewhere.
    Focus focus = Focus::Elsewhere;
    // A value to start with; it names the focused button only when the focus is Button.
    Button button = Button::SetProblem;
    if (indexOf(element, e.cells.data(), game::kCellCount) >= 0) {
        focus = Focus::Board;
    } else if (indexOf(element, e.swatches.data(), game::kPaletteSize) >= 0) {
        focus = Focus::Palette;
    } else if (const int box = indexOf(element, e.texts.data(), kTextBoxCount); box >= 0) {
        focus = box == static_cast<int>(TextBox::ProblemNumber) ? Focus::ProblemNumber : Focus::OtherTextBox;
    } else if (const int b = indexOf(element, e.buttons.data(), kButtonCount); b >= 0) {
        focus = Focus::Button;
        button = static_cast<Button>(b);
    }
    const KeyCommand command = model_.key(focus, press, button);
    switch (command.kind) {
    case KeyCommand::Kind::PassOn:
        // The one case that leaves the key to the browser. Swallow does nothing either, but
        // returns true below.
        return false;
    case KeyCommand::Kind::Swallow:
        break;
    case KeyCommand::Kind::Move:
        if (focus == Focus::Board) {
            // The Tab stop moves before the focus. Should the browser report the new focus,
            // focused() sets the same index again, which changes nothing.
            view_.moveBoardStop(command.index);
            page::focus(e.cells[static_cast<std::size_t>(command.index)]);
        } else {
            view_.movePaletteStop(command.index);
            page::focus(e.swatches[static_cast<std::size_t>(command.index)]);
        }
        break;
    case KeyCommand::Kind::Stay:
        // The cursor has not moved, so there is nothing to redraw, only something to say.
        page::announce(model_.stayNews(focus));
        break;
    case KeyCommand::Kind::ClickCell:
        show(model_.clickCell(command.index));
        break;
    case KeyCommand::Kind::ChooseSwatch:
        // The model's palette cursor is on the colour chosen, by its key
        // too; the palette's Tab stop follows it.
        view_.movePaletteStop(command.index);
        show(model_.chooseSwatch(static_cast<game::PaletteIndex>(command.index)));
        break;
    case KeyCommand::Kind::PressButton:
        // The button comes from the command, not from the focus, so a key can press a button that
        // is not focused.
        show(model_.clickButton(static_cast<Button>(command.index)));
        break;
    case KeyCommand::Kind::ToggleMarks:
        show(model_.toggleMarks());
        break;
    case KeyCommand::Kind::ShowHelp:
        showHelp();
        break;
    }
    return true;
}

void Page::tick() { show(model_.tick()); }

double Page::arrange(double width, double height)
{
    const Arrangement arrangement = form::arrange(width, height);
    view_.arrange(arrangement);
    // Zero serves as the sign for a phone's layout, where the bands have scales of their own.
    return arrangement.phone ? 0 : arrangement.scale;
}

// The same lines as the desktop's help, one a line.
void Page::showHelp()
{
    std::string lines;
    for (const std::string& line : helpLines()) {
        // The break goes in front of a line, so the text does not end in one.
        if (!lines.empty())
            lines += '\n';
        lines += line;
    }
    page::showHelp(kHelpTitle, kHelpClose, lines);
}

} // namespace web
