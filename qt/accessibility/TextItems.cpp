#include "TextItems.h"

#include <QTextBoundaryFinder>

namespace gui {

QString textItemAt(const QString& text, int offset, QAccessible::TextBoundaryType boundary, int* start, int* end)
{
    const int length = static_cast<int>(text.size());
    if (offset == -1)
        offset = length;
    *start = *end = -1;
    if (text.isEmpty() || offset < 0 || offset > length)
        return {};

    QTextBoundaryFinder::BoundaryType type = QTextBoundaryFinder::Grapheme;
    switch (boundary) {
    case QAccessible::CharBoundary:
        if (offset == length)
            return {};
        break;
    case QAccessible::WordBoundary:
        type = QTextBoundaryFinder::Word;
        break;
    case QAccessible::SentenceBoundary:
        type = QTextBoundaryFinder::Sentence;
        break;
    default: // one line of text
        *start = 0;
        *end = length;
        return text;
    }

    constexpr QTextBoundaryFinder::BoundaryReasons kItemEdge =
        QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem;
    QTextBoundaryFinder finder(type, text);
    finder.setPosition(offset);
    // At the end, the item is the one the text ends with.
    if (offset == length)
        finder.toPreviousBoundary();
    // Back to where an item starts or ends, or to the text's start; the
    // finder never goes below 0 this way.
    while (finder.position() > 0 && !(finder.boundaryReasons() & kItemEdge))
        finder.toPreviousBoundary();
    *start = finder.position();
    // On to the next edge, or to the text's end: from before the end, every
    // step lands on a boundary up to the end and stops there.
    int at = finder.toNextBoundary();
    while (at > 0 && at < length && !(finder.boundaryReasons() & kItemEdge))
        at = finder.toNextBoundary();
    *end = at > 0 ? at : length;
    return text.mid(*start, *end - *start);
}

} // namespace gui
