#include "FontBook.h"

#include <QFontMetricsF>

#include <cmath>

namespace gui {
namespace {

// Letter spacing is kept to quarter pixels, rounded towards tighter, so the
// fitted caption never ends a fraction beyond its box.
constexpr double kSpacingStep = 0.25;

} // namespace

const QStringList& FontBook::substitutes()
{
    // IPA P Gothic is the proportional gothic closest to the design font's
    // metrics; the others are what other systems commonly ship.
    static const QStringList families = {
        QStringLiteral("IPAPGothic"), QStringLiteral("IPAexGothic"), QStringLiteral("Noto Sans CJK JP"),
        QStringLiteral("VL PGothic"), QStringLiteral("TakaoPGothic"),
    };
    return families;
}

FontBook::FontBook()
{
    // Registered once per process: the substitution table is global.
    static const bool registered = [] {
        QFont::insertSubstitutions(QString::fromUtf8(kFamily), substitutes());
        return true;
    }();
    (void)registered;
}

const QFont& FontBook::font(const TextFont& style)
{
    for (const auto& [known, font] : fonts_)
        if (known == style)
            return font;
    QFont font(QString::fromUtf8(kFamily));
    font.setPointSizeF(style.points);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    return fonts_.emplace_back(style, font).second;
}

QFont FontBook::fitted(const TextFont& style, const QString& caption, int width)
{
    QFont font = this->font(style);
    const double natural = QFontMetricsF(font).horizontalAdvance(caption);
    if (natural <= width || caption.isEmpty())
        return font;
    const double perLetter = (width - natural) / static_cast<double>(caption.size());
    font.setLetterSpacing(QFont::AbsoluteSpacing, std::floor(perLetter / kSpacingStep) * kSpacingStep);
    return font;
}

} // namespace gui
