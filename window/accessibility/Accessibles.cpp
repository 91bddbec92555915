#include "Accessibles.h"

#include "ColourBox.h"
#include "Form1.h"
#include "FormLayout.h"
#include "LayoutFrame.h"
#include "TextItems.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace gui {
namespace {

class BoxAccessible final : public QAccessibleWidget {
public:
    explicit BoxAccessible(ColourBox* box) : QAccessibleWidget(box, QAccessible::Button) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Focus policy moves with the cursor, but every stop can take it.
        state.focusable = box()->isKeyboardStop();
        return state;
    }

    QStringList actionNames() const override
    {
        if (box()->isKeyboardStop())
            return {pressAction(), setFocusAction()};
        return {pressAction()};
    }

    void doAction(const QString& name) override
    {
        if (name == pressAction())
            box()->activate();
        else if (name == setFocusAction() && box()->isKeyboardStop())
            box()->requestFocus();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    ColourBox* box() const { return static_cast<ColourBox*>(widget()); }
};

// The message label: a status bar whose text is its caption.
class MessageAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit MessageAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StatusBar) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && label()->accessibleName().isEmpty())
            return caption();
        return QAccessibleWidget::text(t);
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // Read-only text without a caret or selection.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return caption().mid(start, end - start); }
    // Qt's default never returns at the end of a word or a sentence.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
    {
        return textItemAt(caption(), offset, boundary, start, end);
    }
    int characterCount() const override { return static_cast<int>(caption().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    QLabel* label() const { return static_cast<QLabel*>(widget()); }
    QString caption() const { return label()->text(); }
};

} // namespace

QAccessibleInterface* accessibleControl(const QString&, QObject* object)
{
    if (auto* box = qobject_cast<ColourBox*>(object); box && box->isActionable())
        return new BoxAccessible(box);
    // Screen readers name the window they are in by its frame: the form
    // where it is the window itself (X), its frame where it has one
    // (Wayland), and then the form is the frame's client area.
    if (auto* form = qobject_cast<Form1*>(object); form && form->isWindow())
        return new QAccessibleWidget(form, QAccessible::Window);
    if (auto* frame = qobject_cast<LayoutFrame*>(object))
        return new QAccessibleWidget(frame, QAccessible::Window);
    if (auto* label = qobject_cast<QLabel*>(object);
        label && label->objectName() == QLatin1String(kMessageLabelName))
        return new MessageAccessible(label);
    return nullptr;
}

void installAccessibleControls()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleControl);
        return true;
    }();
    (void)installed;
}

void announceMessage(QObject* label, const QString& before, const QString& shown)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleTextUpdateEvent event(label, 0, before, shown);
    QAccessible::updateAccessibility(&event);
}

} // namespace gui
