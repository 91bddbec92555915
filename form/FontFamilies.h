#pragma once

#include <array>

namespace form {

// The family every text of the window asks for, and the families that
// stand in for it where it is missing, in order of preference. IPA P Gothic
// is the proportional gothic closest to the design font's metrics; then what
// other systems commonly ship. Then Windows: the design font by its English
// name, which is all a Windows in another language lists it by (after the
// Linux families, so that a fontconfig alias of that name never moves a
// Linux desktop off them), and the Japanese interface fonts, which every
// Windows since Windows 10 has (Yu Gothic UI), or a Japanese one (Meiryo).
// Each desktop front end chooses from this one list by what its system has
// installed; failing all of them, any installed Japanese gothic.
inline constexpr const char* kDesignFamily = "ＭＳ Ｐゴシック";
inline constexpr std::array<const char*, 8> kFamilySubstitutes = {
    "IPAPGothic", "IPAexGothic", "Noto Sans CJK JP", "VL PGothic",
    "TakaoPGothic", "MS PGothic", "Yu Gothic UI", "Meiryo",
};

// The buttons keep the toolkit's font, which on a Linux desktop is 9
// points: the size their captions were fitted to. The page and the Windows
// program give them that size in the family of the form's texts.
inline constexpr double kButtonPoints = 9;

} // namespace form
