#include "PlatformSetup.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <QStringList>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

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
}

} // namespace desktop
