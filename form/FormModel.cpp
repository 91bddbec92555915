/*
 * Runs each user event on the game and reports what the form must now redraw and say. An event
 * method passes one game operation to perform(), and refresh() then compares the game with shown_,
 * the record of what the controls last showed, updates that record and returns the differences
 * with the spoken news. Typed text takes the other direction, from the box into shown_ and then
 * the game, and toggling the marks does not involve the game. key() only translates a key press
 * into a command and may move a cursor; carrying the command out is left to the caller.
 */
#include "FormModel.h"

#include "SpokenText.h"

#include "PuzzleBook.h"

#include <utility>
#include <vector>

namespace form {

FormModel::FormModel(game::GameHost& host) : game_(host) {}

// The operation has to finish before refresh() looks, since the changes are found by comparing
// states, not reported by the game.
template <typename Operation>
Changes FormModel::perform(Operation operation, Told told)
{
    operation(game_);
    return refresh(told);
}

Changes FormModel::load()
{
    game_.start();
    // shown_.loaded is still false on the first load, so every cell, answer, text and message is
    // marked even where its value equals the default in shown_.
    Changes all = refresh({});
    // Nothing is news before the form is first shown: a screen reader
    // starts with the control that has the focus.
    all.news.clear();
    return all;
}

Changes FormModel::clickButton(Button button)
{
    switch (button) {
    case Button::SetProblem:
        return perform([](game::PuzzleGame& g) { g.setProblem(); }, {.message = true});
    case Button::ToggleAnswers:
        return perform([](game::PuzzleGame& g) { g.toggleAnswers(); });
    case Button::StepUp:
        return perform([](game::PuzzleGame& g) { g.stepProblemNumber(game::PuzzleGame::Step::Up); },
                       {.problemNumber = true});
    case Button::StepDown:
        return perform([](game::PuzzleGame& g) { g.stepProblemNumber(game::PuzzleGame::Step::Down); },
                       {.problemNumber = true});
    }
    return {};
}

Changes FormModel::pressSwatch(game::PaletteIndex k)
{
    return perform([k](game::PuzzleGame& g) { g.pressSwatch(k); });
}

Changes FormModel::clickSwatch()
{
    return perform([](game::PuzzleGame& g) { g.clickSwatch(); }, {.colour = true});
}

Changes FormModel::chooseSwatch(game::PaletteIndex k)
{
    // The press changes nothing that shows; the click tells the colour.
    game_.pressSwatch(k);
    // Should the press alter anything visible after all, the refresh inside clickSwatch() still
    // finds it, because shown_ has not been updated in between.
    return clickSwatch();
}

Changes FormModel::clickCell(game::CellIndex i)
{
    return perform([i](game::PuzzleGame& g) { g.clickCell(i); });
}

Changes FormModel::tick()
{
    return perform([](game::PuzzleGame& g) { g.tick(); });
}

void FormModel::typed(TextBox box, std::string text)
{
    // A reference into shown_, so the assignment below records the typed text as already
    // displayed. The next refresh() then marks this box only if the game's own text differs from
    // it.
    std::string& shown = shown_.texts[static_cast<std::size_t>(box)];
    // Setting a box's text from the program may come back as an edit event; an equal text stops
    // here and does not reach the game.
    if (text == shown)
        return;
    shown = std::move(text);
    switch (box) {
    case TextBox::ProblemNumber:
        game_.editProblemNumberText(shown);
        break;
    case TextBox::Misses:
        game_.editMissText(shown);
        break;
    case TextBox::Time:
        game_.editTimeBoxText(shown);
        break;
    }
}

Changes FormModel::toggleMarks()
{
    marks_ = !marks_;
    Changes changes;
    changes.marks = true;
    return changes;
}

Changes FormModel::refresh(Told told)
{
    Changes changes;
    const bool all = !shown_.loaded;
    shown_.loaded = true;
    int painted = 0;
    // Means something only when painted ends at exactly 1.
    game::CellIndex lastPainted = 0;
    for (game::CellIndex i = 0; i < game::kCellCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (all || shown_.cells[at] != game_.cellColour(i)) {
            shown_.cells[at] = game_.cellColour(i);
            changes.cells.set(at);
            ++painted;
            lastPainted = i;
        }
        if (all || shown_.answers[at] != game_.answerColour(i) || shown_.answerVisible[at] != game_.answerVisible(i)) {
            shown_.answers[at] = game_.answerColour(i);
            shown_.answerVisible[at] = game_.answerVisible(i);
            changes.answers.set(at);
        }
    }
    // Taken after the loop, when both sets are complete. A cell whose colour and answer both
    // changed counts once.
    changes.renamed = changes.cells | changes.answers;
    if (all || shown_.selected != game_.selectedColour()) {
        shown_.selected = game_.selectedColour();
        changes.selected = true;
    }
    // The order must follow the TextBox values, as the index b also selects the entry in
    // shown_.texts and changes.texts.
    const std::array<const std::string*, kTextBoxCount> texts = {
        &game_.problemNumberText(), &game_.missText(), &game_.timeBoxText()};
    for (std::size_t b = 0; b < texts.size(); ++b)
        if (all || shown_.texts[b] != *texts[b]) {
            shown_.texts[b] = *texts[b];
            changes.texts[b] = true;
        }
    if (all || shown_.message != game_.messageText()) {
        shown_.message = game_.messageText();
        changes.message = true;
    }
    // Only a miss raises the count; a new problem sets it back to 0.
    const bool missed = game_.missCount() > shown_.missCount;
    // Stored only after the comparison above; the other way round no miss would ever be noticed.
    shown_.missCount = game_.missCount();

    std::vector<std::string> parts;
    // A placement paints one cell; a new problem repaints many, and its
    // message tells it.
    if (painted == 1 && colourKey(game_.cellColour(lastPainted)) != 0)
        parts.push_back(cellStateText(lastPainted));
    if (told.colour || changes.selected)
        parts.push_back(selectedSwatchName(game_.selectedColour()));
    // Reads the miss text from shown_, so the text boxes have to be brought up to date first, as
    // the loop above does.
    if (missed)
        parts.push_back(missNews(text(TextBox::Misses)));
    if (told.problemNumber)
        parts.push_back(text(TextBox::ProblemNumber));
    if (told.message || changes.message)
        parts.push_back(shown_.message);
    // Joins the parts in the order they were added. With parts "A", "" and "B" the news is "A、B":
    // the empty one leaves no stray separator.
    for (const std::string& part : parts) {
        if (part.empty())
            continue;
        if (!changes.news.empty())
            changes.news += "、";
        changes.news += part;
    }
    return changes;
}

std::string FormModel::cellStateText(game::CellIndex i) const
{
    return game_.answerVisible(i) ? cellStateWithAnswer(game_.cellColour(i), game_.answerColour(i))
                                  : cellState(game_.cellColour(i));
}

std::string FormModel::cellSpokenName(game::CellIndex i) const { return cellNameWithState(cellStateText(i), i); }

std::string FormModel::swatchSpokenName(game::PaletteIndex k) const
{
    return k == game::kSelectedSwatch ? selectedSwatchName(game_.selectedColour())
                                      : colourName(game::paletteColour(k));
}

std::string FormModel::stayNews(Focus focus) const
{
    switch (focus) {
    case Focus::Board:
        return cellSpokenName(board_.current());
    case Focus::Palette:
        return swatchSpokenName(static_cast<game::PaletteIndex>(palette_.current()));
    default:
        return {};
    }
}

KeyCommand FormModel::key(Focus focus, const KeyPress& press, Button button)
{
    using Kind = KeyCommand::Kind;
    if (press.modified)
        return {};
    // Whatever has the focus passes these on: no control uses them.
    if (press.key == Key::F1)
        return {Kind::ShowHelp};
    if (press.key == Key::F2)
        return {Kind::ToggleMarks};
    const bool acts = press.key == Key::Space || press.key == Key::Enter;
    switch (focus) {
    case Focus::Board:
    case Focus::Palette: {
        Cursor& cursor = focus == Focus::Board ? board_ : palette_;
        // Arrows come before the repeat check below, so holding one keeps moving the cursor.
        if (const KeyCommand moved = cursor.arrow(press.key); moved.kind != Kind::PassOn)
            return moved;
        const bool colourKey = press.key == Key::Digit && press.digit >= 1 && press.digit <= game::kPaletteSize;
        if (!acts && !colourKey)
            return {};
        // A held key repeats; each repeat would be one more placement, and
        // with it one more miss.
        if (press.repeat)
            return {Kind::Swallow};
        if (colourKey) {
            // Digits count from 1 and swatches from 0: key 3 moves the palette cursor to 2 and
            // chooses swatch 2. This works from the board too, whose own cursor stays where it is.
            palette_.moveTo(press.digit - 1);
            return {Kind::ChooseSwatch, press.digit - 1};
        }
        return focus == Focus::Board ? KeyCommand{Kind::ClickCell, cursor.current()}
                                     : KeyCommand{Kind::ChooseSwatch, cursor.current()};
    }
    case Focus::ProblemNumber:
        // Up and Down step the number as ▲ and ▼ do, Enter sets the problem.
        if (press.key == Key::Enter)
            return {Kind::PressButton, static_cast<int>(Button::SetProblem)};
        // Repeats are not filtered here, so a held Up or Down goes on stepping the number.
        if (press.key == Key::Up)
            return {Kind::PressButton, static_cast<int>(Button::StepUp)};
        if (press.key == Key::Down)
            return {Kind::PressButton, static_cast<int>(Button::StepDown)};
        return {};
    case Focus::Button:
        // A button answers Space by itself; Enter too, here.
        if (press.key == Key::Enter && !press.repeat)
            return {Kind::PressButton, static_cast<int>(button)};
        return {};
    case Focus::OtherTextBox:
    case Focus::Elsewhere:
        return {};
    }
    return {};
}

} // namespace form
