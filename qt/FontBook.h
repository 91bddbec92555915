#pragma once

#include "FontFamilies.h"
#include "LayoutTypes.h"

#include <QFont>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <utility>

namespace gui {

// The fonts of the window's texts, each built once and shared by every
// control that uses it. Every text is set in the design font where it is
// installed; where it is missing, in the first installed Japanese gothic of
// substitutes(), and failing those in any Japanese family. With no Japanese
// family installed at all, in the toolkit's default font: no family the
// window could name would draw the texts any better.
class FontBook {
public:
    static constexpr const char* kFamily = form::kDesignFamily;

    // The shared font of this size and weight.
    const QFont& font(const form::TextFont& style);
    // A font for a caption that must take no more than `lines` lines of
    // `width` pixels, wrapped at word breaks: the shared font where the
    // caption fits, otherwise that font with its letters drawn just closer
    // together. The design font's ideographic space is narrower than the
    // full em the substitutes give it, and a substitute's letters may run a
    // little wider, so the captions that keep room for a text box with such
    // spaces would otherwise wrap their last word out of sight, and Label6's
    // rule sentence would spill its last two characters onto a third line.
    QFont fitted(const form::TextFont& style, const QString& caption, int width, int lines);

    // The families that stand in for the design font, in order of preference.
    static const QStringList& substitutes();
    // The installed family the texts are set in, chosen once per process.
    static const QString& family();
    // The choice family() makes, from whether a family is installed, the
    // installed families with Japanese glyphs, and the toolkit's default.
    static QString chooseFamily(const std::function<bool(const QString&)>& installed, const QStringList& japanese,
                                const QString& toolkitDefault);

private:
    // A deque, so the references font() hands out stay valid as it grows.
    std::deque<std::pair<form::TextFont, QFont>> fonts_;
};

} // namespace gui
