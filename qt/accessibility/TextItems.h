#pragma once

#include <QAccessible>
#include <QString>

namespace gui {

// The character, word or sentence of `text` at `offset`, as assistive
// technology asks for it (offset -1 is the end of the text), with its place
// in *start and *end; for a line, a paragraph or no boundary, the whole
// text; -1 and -1 with an empty string where there is no such item.
//
// Gives what Qt 6.4's own QAccessibleTextInterface::textAtOffset gives
// wherever that returns at all. That one never returns at the end of a text
// that ends a word or a sentence, nor inside spaces that open the text
// (ideographic spaces too): it steps a boundary finder past the text's end
// and waits for a boundary there. Here the item at the end is the last one,
// and leading spaces are an item of their own.
QString textItemAt(const QString& text, int offset, QAccessible::TextBoundaryType boundary, int* start, int* end);

} // namespace gui
