// The items of text a screen reader asks for by offset: the same as Qt's
// own answer wherever Qt answers, and an answer where Qt 6.4's never comes
// (the end of a text that ends a word or a sentence, spaces that open a
// text). The ctest time limit catches a query that never returns.

#include "Accessibles.h"
#include "Form1.h"
#include "FormLayout.h"
#include "TextItems.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

Q_DECLARE_METATYPE(QAccessible::TextBoundaryType)

namespace {

// Qt's own answer: the default of QAccessibleTextInterface, which Qt's line
// edits use, over a plain text.
class QtDefault final : public QAccessibleTextInterface {
public:
    explicit QtDefault(QString text) : text_(std::move(text)) {}
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return text_.mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(text_.size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int*, int*) const override { return {}; }

private:
    QString text_;
};

const QString kSpace = QStringLiteral("\u3000"); // ideographic

} // namespace

class TextItemsTest : public QObject {
    Q_OBJECT

private slots:
    void items_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QAccessible::TextBoundaryType>("boundary");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        // Whether Qt 6.4's own answer comes (it must then be the same).
        QTest::addColumn<bool>("qtAnswers");
        const auto Char = QAccessible::CharBoundary, Word = QAccessible::WordBoundary,
                   Sentence = QAccessible::SentenceBoundary;
        const QString three = QStringLiteral("3"), time = QStringLiteral("１０分") + kSpace + QStringLiteral("２秒");
        // The problem number box, and the time box as it may read.
        QTest::newRow("number, char at 0") << three << Char << 0 << 0 << 1 << true;
        QTest::newRow("number, char at the end") << three << Char << 1 << -1 << -1 << true;
        QTest::newRow("number, word at 0") << three << Word << 0 << 0 << 1 << true;
        QTest::newRow("number, word at the end") << three << Word << 1 << 0 << 1 << false;
        QTest::newRow("number, word at -1 (the end)") << three << Word << -1 << 0 << 1 << false;
        QTest::newRow("number, sentence at the end") << three << Sentence << 1 << 0 << 1 << false;
        QTest::newRow("number, word past the end") << three << Word << 2 << -1 << -1 << true;
        QTest::newRow("12, word at the end") << QStringLiteral("12") << Word << 2 << 0 << 2 << false;
        QTest::newRow("time, word at 2") << time << Word << 2 << 2 << 4 << true;
        QTest::newRow("time, word at the end") << time << Word << 6 << 5 << 6 << true;
        QTest::newRow("time, sentence at 0") << time << Sentence << 0 << 0 << 6 << true;
        QTest::newRow("time, sentence at the end") << time << Sentence << 6 << 0 << 6 << false;
        // Ideographic and plain spaces.
        QTest::newRow("a space alone, word at 0") << kSpace << Word << 0 << 0 << 1 << false;
        QTest::newRow("two spaces, word at 0") << kSpace + kSpace << Word << 0 << 0 << 2 << false;
        QTest::newRow("a space and 3, word at 0") << kSpace + three << Word << 0 << 0 << 1 << false;
        QTest::newRow("a space and 3, word at 1") << kSpace + three << Word << 1 << 1 << 2 << true;
        QTest::newRow("a space and 3, word at the end") << kSpace + three << Word << 2 << 1 << 2 << false;
        QTest::newRow("3 and a space, word at the end") << three + kSpace << Word << 2 << 1 << 2 << true;
        QTest::newRow("3 and a space, sentence at 1") << three + kSpace << Sentence << 1 << 0 << 2 << true;
        QTest::newRow("a b, word at the end") << QStringLiteral("a b") << Word << 3 << 2 << 3 << false;
        QTest::newRow("a b, word in the space") << QStringLiteral("a b") << Word << 1 << 1 << 2 << true;
        // Nothing to find.
        for (const auto boundary : {Char, Word, Sentence, QAccessible::LineBoundary})
            for (const int offset : {-1, 0, 1})
                QTest::addRow("empty, boundary %d at %d", int(boundary), offset)
                    << QString() << boundary << offset << -1 << -1 << true;
        // A line, a paragraph or no boundary: the whole line, wherever.
        for (const auto boundary : {QAccessible::LineBoundary, QAccessible::ParagraphBoundary, QAccessible::NoBoundary})
            for (const int offset : {0, 6})
                QTest::addRow("time, boundary %d at %d", int(boundary), offset)
                    << time << boundary << offset << 0 << 6 << true;
    }
    void items()
    {
        QFETCH(QString, text);
        QFETCH(QAccessible::TextBoundaryType, boundary);
        QFETCH(int, offset);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(bool, qtAnswers);
        int from = -9, to = -9;
        const QString item = gui::textItemAt(text, offset, boundary, &from, &to);
        QCOMPARE(from, start);
        QCOMPARE(to, end);
        QCOMPARE(item, start < 0 ? QString() : text.mid(start, end - start));
        if (qtAnswers) {
            int qtFrom = -9, qtTo = -9;
            QCOMPARE(QtDefault(text).textAtOffset(offset, boundary, &qtFrom, &qtTo), item);
            QCOMPARE(qtFrom, from);
            QCOMPARE(qtTo, to);
        }
    }

    // The message label and the window's text boxes answer through the
    // same, where Qt's default would never return: a word or a sentence at
    // the end of their text, asked by offset or at the caret (-2), which a
    // box's caret after its number makes the usual case.
    void controlsAnswerAtTheEnd()
    {
        QLabel label(QStringLiteral("お手つき！"));
        label.setObjectName(QLatin1String(form::kMessageLabelName));
        gui::Form1 form([] {});
        QList<QObject*> controls{&label};
        for (QLineEdit* box : form.findChildren<QLineEdit*>()) {
            box->setText(QStringLiteral("12"));
            box->end(false);
            controls << box;
        }
        QCOMPARE(controls.size(), 4);
        for (QObject* control : controls) {
            QAccessibleInterface* face = gui::accessibleControl(control->metaObject()->className(), control);
            QVERIFY(face && face->textInterface());
            const QAccessible::Id id = QAccessible::registerAccessibleInterface(face); // owns it now
            const int length = face->textInterface()->characterCount();
            for (const auto boundary : {QAccessible::WordBoundary, QAccessible::SentenceBoundary})
                for (const int offset : {length, -1, -2}) {
                    if (offset == -2 && control == &label)
                        continue; // no caret
                    int start = -9, end = -9;
                    face->textInterface()->textAtOffset(offset, boundary, &start, &end);
                    QVERIFY2(start >= 0 && start < end && end == length, qPrintable(control->objectName()));
                }
            QAccessible::deleteAccessibleInterface(id);
        }
    }
};

QTEST_MAIN(TextItemsTest)
#include "TextItemsTest.moc"
