#include "FontBook.h"

#include "FontFamilies.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTextLayout>

#include <cmath>

namespace gui {
using namespace form;
namespace {

// Letter spacing is kept to quarter pixels, rounded towards tighter, so the
// fitted caption never ends a fraction beyond its box.
constexpr double kSpacingStep = 0.25;
// A wrapped caption is closed up no further than this per letter: past it
// the letters begin to touch, and a caption that needs more is better left
// to wrap.
constexpr double kTightestSpacing = -1.5;

// The lines `text` takes when wrapped at word breaks in `width` pixels, as a
// word-wrapping label lays it out.
int wrappedLineCount(const QString& text, const QFont& font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    return lines;
}

} // namespace

const QStringList& FontBook::substitutes()
{
    static const QStringList families = [] {
        QStringList list;
        for (const char* family : kFamilySubstitutes)
            list << QString::fromUtf8(family);
        return list;
    }();
    return families;
}

const QString& FontBook::family()
{
    // Naming an installed family spares Qt a fallback search through every
    // installed font for each size and weight, which cost more start-up time
    // than building all the window's controls.
    static const QString chosen = chooseFamily(&QFontDatabase::hasFamily,
                                               QFontDatabase::families(QFontDatabase::Japanese),
                                               QGuiApplication::font().family());
    return chosen;
}

QString FontBook::chooseFamily(const std::function<bool(const QString&)>& installed, const QStringList& japanese,
                               const QString& toolkitDefault)
{
    const QString design = QString::fromUtf8(kFamily);
    if (installed(design))
        return design;
    for (const QString& substitute : substitutes())
        if (installed(substitute))
            return substitute;
    for (const QString& candidate : japanese)
        if (candidate.contains(QStringLiteral("Gothic"), Qt::CaseInsensitive) ||
            candidate.contains(QStringLiteral("ゴシック")) || candidate.contains(QStringLiteral("Sans")))
            return candidate;
    // Naming the design font here would have Qt search every installed font
    // for it on each text, only to end in whatever it finds first.
    return japanese.isEmpty() ? toolkitDefault : japanese.first();
}

const QFont& FontBook::font(const TextFont& style)
{
    for (const auto& [known, font] : fonts_)
        if (known == style)
            return font;
    QFont font(family());
    font.setPointSizeF(style.points);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    return fonts_.emplace_back(style, font).second;
}

QFont FontBook::fitted(const TextFont& style, const QString& caption, int width, int lines)
{
    QFont font = this->font(style);
    if (caption.isEmpty())
        return font;
    if (lines == 1) {
        // On one line the shortfall is shared out evenly among the letters.
        const double natural = QFontMetricsF(font).horizontalAdvance(caption);
        if (natural <= width)
            return font;
        const double perLetter = (width - natural) / static_cast<double>(caption.size());
        font.setLetterSpacing(QFont::AbsoluteSpacing, std::floor(perLetter / kSpacingStep) * kSpacingStep);
        return font;
    }
    // Wrapped, the breaks move as the letters close up, so the spacing is
    // found by trying, a step at a time; the first step is usually enough.
    double spacing = 0;
    while (wrappedLineCount(caption, font, width) > lines && spacing > kTightestSpacing) {
        spacing -= kSpacingStep;
        font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    }
    return font;
}

} // namespace gui
