#include "Accessibles.h"

#include "ColourBox.h"
#include "Form1.h"
#include "FormLayout.h"
#include "LayoutFrame.h"
#include "TextBoxAccessible.h"
#include "TextItems.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>

namespace gui {
using namespace form;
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

// The game's window. Screen readers name the window they are in by its
// frame: the form where it is the window itself (X), its frame where it has
// one (Wayland), and then the form is the frame's client area. Qt keeps an
// object's interface for the object's life, and may make it at any moment:
// Qt 6.8 makes one at the object's first accessibility event even while
// nothing listens, such as the title the form sets while it is still a
// window of its own, before the frame takes it in. So the role is read from
// the form each time it is asked for.
class FormAccessible final : public QAccessibleWidget {
public:
    explicit FormAccessible(Form1* form) : QAccessibleWidget(form) {}

    QAccessible::Role role() const override
    {
        return widget()->isWindow() ? QAccessible::Window : QAccessible::Client;
    }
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

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
constexpr const char* kAnnouncerName = "Announcer";
#endif

// While setTextUntold writes, the box it writes to, whose text events go no
// further, and the update handler that was there before.
QObject* untoldBox = nullptr;
QAccessible::UpdateHandler handlerBefore = nullptr;

bool isTextEvent(QAccessible::Event type)
{
    switch (type) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
    case QAccessible::ValueChanged:
        return true;
    default:
        return false;
    }
}

void passOnAllButUntoldText(QAccessibleEvent* event)
{
    if (event->object() == untoldBox && isTextEvent(event->type()))
        return;
    if (handlerBefore) {
        handlerBefore(event);
        return;
    }
    // With no handler installed Qt gives the event to its platform bridge.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&passOnAllButUntoldText);
}

#if QT_VERSION < QT_VERSION_CHECK(6, 9, 0)
// A scroll area's viewport, the widget an item view (the help's list) draws
// its items on. Qt's item views' interfaces (6.4 to 6.8 at least; raise the
// bound where a later Qt still has it) count only their items as children,
// and asked for the viewport's index they answer with a warning, "Fix my
// children": Orca 48 asks as the viewport is shown and hidden with the
// help. The viewport is the view's own drawing, nothing a listener meets:
// it names the view's parent as its own, which does not count it either,
// and answers quietly.
class ViewportAccessible final : public QAccessibleWidget {
public:
    explicit ViewportAccessible(QWidget* viewport) : QAccessibleWidget(viewport, QAccessible::Client) {}

    QAccessibleInterface* parent() const override
    {
        // Asked when the view is whole; the viewport is made, and may be
        // asked for, while the view is still being built.
        QWidget* area = widget()->parentWidget();
        if (qobject_cast<QAbstractItemView*>(area) && area->parentWidget())
            return QAccessible::queryAccessibleInterface(area->parentWidget());
        return QAccessibleWidget::parent();
    }
};
#endif

} // namespace

QAccessibleInterface* accessibleControl(const QString&, QObject* object)
{
    if (auto* box = qobject_cast<ColourBox*>(object); box && box->isActionable())
        return new BoxAccessible(box);
    if (auto* form = qobject_cast<Form1*>(object))
        return new FormAccessible(form);
    if (auto* frame = qobject_cast<LayoutFrame*>(object))
        return new QAccessibleWidget(frame, QAccessible::Window);
    if (auto* label = qobject_cast<QLabel*>(object);
        label && label->objectName() == QLatin1String(kMessageLabelName))
        return new MessageAccessible(label);
    if (auto* box = qobject_cast<QLineEdit*>(object); box && qobject_cast<Form1*>(box->parentWidget()))
        return new TextBoxAccessible(box);
#if QT_VERSION < QT_VERSION_CHECK(6, 9, 0)
    if (auto* widget = qobject_cast<QWidget*>(object);
        widget && widget->objectName() == QLatin1String("qt_scrollarea_viewport"))
        return new ViewportAccessible(widget);
#endif
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // The announcer: a notification whose name is what it says.
    if (auto* widget = qobject_cast<QWidget*>(object); widget && widget->objectName() == QLatin1String(kAnnouncerName))
        return new QAccessibleWidget(widget, QAccessible::Notification);
#endif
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

void announce(QLabel* message, const QString& text)
{
    if (!QAccessible::isActive() || text.isEmpty())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // From the window: Orca 48 takes up every event of a frame, where it
    // drops an object's event that comes within a tenth of a second of
    // another of its kind from the same program. Assertive: the news of the
    // key just pressed comes before anything still being said about the last.
    QAccessibleAnnouncementEvent event(message->window(), text);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
    QAccessible::updateAccessibility(&event);
#else
    auto* announcer = message->findChild<QWidget*>(QLatin1String(kAnnouncerName), Qt::FindDirectChildrenOnly);
    if (!announcer) {
        announcer = new QWidget(message);
        announcer->setObjectName(QLatin1String(kAnnouncerName));
        announcer->setGeometry(0, 0, 0, 0);
        announcer->hide();
    }
    // The name first, so that a reader that kept the old one drops it; then
    // the showing that Orca answers by speaking the name.
    announcer->setAccessibleName(text);
    QAccessibleEvent shown(announcer, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#endif
}

void setTextUntold(QLineEdit* box, const QString& text)
{
    if (!QAccessible::isActive()) {
        box->setText(text);
        return;
    }
    untoldBox = box;
    handlerBefore = QAccessible::installUpdateHandler(&passOnAllButUntoldText);
    box->setText(text);
    QAccessible::installUpdateHandler(handlerBefore);
    handlerBefore = nullptr;
    untoldBox = nullptr;
}

} // namespace gui
