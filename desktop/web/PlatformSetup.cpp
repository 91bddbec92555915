#include "PlatformSetup.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <QStringList>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0) && QT_VERSION < QT_VERSION_CHECK(6, 9, 0)
#include <QAccessible>
#include <QObject>

#include <emscripten.h>

// Works around a defect of Qt 6.8's browser platform (seen in 6.8.2,
// Debian 13's): the <input> it makes for a text box in the page's
// accessibility tree is never given the box's name. It writes the name as
// the element's content and as its "name" attribute, neither of which a
// browser reads as an input's label, so a screen reader in the page heard
// three unnamed text boxes. Each box's name is kept here by the element's
// id and set as its aria-label whenever Qt makes or remakes the element,
// which it does only when the reader is switched on, long after the names
// were given.
namespace {

EM_JS(void, novelion_watch_input_labels, (), {
    const labels = new Map();
    Module.novelionInputLabels = labels;
    // Qt puts the tree in its screen's shadow root, which an observer of
    // the document does not see into.
    const roots = [document, ...[...document.querySelectorAll('*')].map(e => e.shadowRoot).filter(r => r)];
    const apply = () => {
        for (const [id, label] of labels)
            for (const root of roots) {
                const input = root.getElementById(id);
                if (input && input.localName === 'input' && input.getAttribute('aria-label') !== label)
                    input.setAttribute('aria-label', label);
            }
    };
    Module.novelionApplyInputLabels = apply;
    const observer = new MutationObserver(apply);
    for (const root of roots)
        observer.observe(root, { childList: true, subtree: true });
});

EM_JS(void, novelion_label_input, (const char* id, const char* label), {
    Module.novelionInputLabels.set(UTF8ToString(id), UTF8ToString(label));
    Module.novelionApplyInputLabels();
});

// The id Qt 6.8 gives an interface's element: the object names (or, for
// an object without one, its class name) from the application down, joined
// by dots.
QString elementId(QAccessibleInterface* iface)
{
    QString id;
    for (; iface; iface = iface->parent()) {
        if (!id.isEmpty())
            id.prepend(u'.');
        if (const QObject* object = iface->object())
            id.prepend(object->objectName().isEmpty() ? QString::fromUtf8(object->metaObject()->className())
                                                      : object->objectName());
    }
    return id;
}

QAccessible::UpdateHandler earlierHandler = nullptr;

void labelTextBoxes(QAccessibleEvent* event)
{
    // What Qt does with no handler installed: the page's tree hears of it.
    if (earlierHandler)
        earlierHandler(event);
    else if (QPlatformAccessibility* accessibility = QGuiApplicationPrivate::platformIntegration()->accessibility())
        accessibility->notifyAccessibilityUpdate(event);

    QAccessibleInterface* iface = event->accessibleInterface();
    if (!iface || iface->role() != QAccessible::EditableText)
        return;
    const QString name = iface->text(QAccessible::Name);
    if (!name.isEmpty())
        novelion_label_input(elementId(iface).toUtf8().constData(), name.toUtf8().constData());
}

} // namespace
#endif

namespace desktop {

void setUpPlatform()
{
    // A page gives Qt none of the system's fonts, and Qt's browser platform
    // brings only DejaVu Sans, which has no Japanese: the build compiles in
    // the gothic the desktop uses, cut down to the characters the window
    // can draw (cmake/web/Page.cmake). It is the only Japanese family the
    // page has, so the window's choice of family finds it as it finds an
    // installed one.
    const int font = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/novelion-gothic.ttf"));
    // The buttons keep the toolkit's default font, which in a page is DejaVu
    // Sans at 12 points: no Japanese, and larger than the 9 points of a
    // Linux desktop's default that their captions were fitted to. They get
    // that size in the compiled-in family.
    if (const QStringList families = QFontDatabase::applicationFontFamilies(font); !families.isEmpty())
        QApplication::setFont(QFont(families.front(), 9));

    // Qt builds the page's accessibility tree when the user asks for it (its
    // "Enable Screen Reader" button) but never says accessibility is active,
    // so the names the window gives its controls only for an active screen
    // reader would never reach the page. Said active from the start, the
    // window names them as it opens; the page reads them when the tree is
    // built.
    if (QPlatformAccessibility* accessibility = QGuiApplicationPrivate::platformIntegration()->accessibility())
        accessibility->setActive(true);

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0) && QT_VERSION < QT_VERSION_CHECK(6, 9, 0)
    novelion_watch_input_labels();
    earlierHandler = QAccessible::installUpdateHandler(labelTextBoxes);
#endif
}

} // namespace desktop
