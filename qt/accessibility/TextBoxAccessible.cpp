/*
 * Answers assistive technology's questions about a line edit straight from the widget, keeping no
 * text, caret or selection of its own, so an answer cannot go stale. Offsets that set the caret,
 * the selection or a range of text are clamped first, while characterRect refuses one outside the
 * text. Deleting and inserting are both special cases of replaceText, which checks for a read-only
 * box and places the caret afterwards.
 */
#include "TextBoxAccessible.h"

#include "TextItems.h"

#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>

namespace gui {

TextBoxAccessible::TextBoxAccessible(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

QLineEdit* TextBoxAccessible::box() const { return static_cast<QLineEdit*>(widget()); }

// The length itself is allowed: it is the caret's place after the last character.
int TextBoxAccessible::clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }

QAccessible::State TextBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !box()->isReadOnly();
    state.readOnly = box()->isReadOnly();
    state.selectableText = true;
    return state;
}

QString TextBoxAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return box()->text();
    return QAccessibleWidget::text(t);
}

void TextBoxAccessible::setText(QAccessible::Text t, const QString& text)
{
    if (t == QAccessible::Value)
        box()->setText(text);
    else
        QAccessibleWidget::setText(t, text);
}

void* TextBoxAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // Each interface is a separate base with its own address inside the object, so the void
    // pointer must come from a cast to exactly the base asked for.
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

void TextBoxAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    // A line edit has one selection at most, so only index 0 can name it; otherwise both offsets
    // stay 0.
    if (selectionIndex != 0 || !box()->hasSelectedText())
        return;
    *startOffset = box()->selectionStart();
    *endOffset = box()->selectionEnd();
}

int TextBoxAccessible::selectionCount() const { return box()->hasSelectedText() ? 1 : 0; }

// Replaces a selection already there, since the box holds only one.
void TextBoxAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void TextBoxAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        box()->deselect();
}

void TextBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    const int start = clamped(startOffset);
    // QLineEdit wants a length, and a negative one selects backwards: 5 to 2 becomes start 5,
    // length -3.
    box()->setSelection(start, clamped(endOffset) - start);
}

int TextBoxAccessible::cursorPosition() const { return box()->cursorPosition(); }

void TextBoxAccessible::setCursorPosition(int position) { box()->setCursorPosition(clamped(position)); }

QString TextBoxAccessible::text(int startOffset, int endOffset) const
{
    const int start = clamped(startOffset);
    // A reversed range must give length 0, because mid takes a negative length as everything up to
    // the end.
    return box()->text().mid(start, std::max(0, clamped(endOffset) - start));
}

QString TextBoxAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                       int* endOffset) const
{
    // -2 is the caret, as assistive technology asks for it.
    return textItemAt(box()->text(), offset == -2 ? cursorPosition() : offset, boundaryType, startOffset, endOffset);
}

int TextBoxAccessible::characterCount() const { return static_cast<int>(box()->text().size()); }

// On the screen, from the font: the text is one line, centred in the box.
QRect TextBoxAccessible::characterRect(int offset) const
{
    const QString text = box()->text();
    if (offset < 0 || offset >= text.size())
        return {};
    const QFontMetrics metrics(box()->font());
    // A text 40 wide in a box 100 wide starts at 30; a character with 16 of text before it starts
    // at 46.
    const int left = (box()->width() - metrics.horizontalAdvance(text)) / 2;
    const QRect local(left + metrics.horizontalAdvance(text.left(offset)), (box()->height() - metrics.height()) / 2,
                      metrics.horizontalAdvance(text.at(offset)), metrics.height());
    return QRect(box()->mapToGlobal(local.topLeft()), local.size());
}

int TextBoxAccessible::offsetAtPoint(const QPoint& point) const
{
    const QPoint local = box()->mapFromGlobal(point);
    return box()->rect().contains(local) ? box()->cursorPositionAt(local) : -1;
}

// Moving the caret is enough, as a line edit scrolls to keep it in view.
void TextBoxAccessible::scrollToSubstring(int startIndex, int) { setCursorPosition(startIndex); }

QString TextBoxAccessible::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void TextBoxAccessible::deleteText(int startOffset, int endOffset) { replaceText(startOffset, endOffset, {}); }

void TextBoxAccessible::insertText(int offset, const QString& text) { replaceText(offset, offset, text); }

void TextBoxAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    if (box()->isReadOnly())
        return;
    const int start = clamped(startOffset);
    // A reversed range becomes an insertion at its start.
    const int end = std::max(start, clamped(endOffset));
    box()->setText(box()->text().replace(start, end - start, text));
    // setText leaves the caret at the end, so it is put behind the new text: "9" over 1 to 3 of
    // "12345" gives "1945", caret at 2.
    box()->setCursorPosition(start + static_cast<int>(text.size()));
}

} // namespace gui
