#include "PlatformSetup.h"

#include <QFontDatabase>
#include <QString>

namespace desktop {

// The page's one Japanese font, built in: the gothic the desktop uses, cut
// down to the characters the window can draw. It is the only family with
// Japanese glyphs the page has, so the window's choice of family finds it
// as it would find an installed gothic.
void setUpPlatform()
{
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/novelion-gothic.ttf"));
}

} // namespace desktop
