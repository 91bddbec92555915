#pragma once

#include <QAccessibleWidget>

class QLineEdit;

namespace gui {

// The window's three text boxes as assistive technology reads and edits
// them: an editable single line whose text is also its value.
//
// It stands in for Qt's own line edit interface because of a defect in Qt
// 6.4: that interface answers "which attributes from offset n" with an empty
// run (n to n) when the text has no attributes, and Orca, which splits a
// line into runs by language before it speaks it, then speaks nothing of
// the line: the problem number box was read as "問題番号 テキスト" without
// its number. Here a text without attributes is one run from 0 to its end.
//
// It also answers "which word or sentence at offset n" itself: Qt 6.4's
// default never returns for the word or sentence at the end of the text (a
// caret after the number is the box's usual state) nor for a word inside
// spaces that open it, and the window would hang.
class TextBoxAccessible final : public QAccessibleWidget,
                                public QAccessibleTextInterface,
                                public QAccessibleEditableTextInterface {
public:
    explicit TextBoxAccessible(QLineEdit* box);

    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    QLineEdit* box() const;
    // Offsets from outside, held within the text.
    int clamped(int offset) const;
};

} // namespace gui
