#pragma once

#include "LayoutTypes.h"

#include <array>

namespace form {

// Form1 itself and everything on it outside the grid and the palette.

inline constexpr const char* kCaption = "tovaniギャラリー　ノベリオン";
// Left and top on the screen; width and height of the client area.
inline constexpr TwipsRect kFormPlace{1875, 2700, 9495, 9825};

// The three boxes whose texts the game keeps: problem number, misses, time.
inline constexpr std::array<TextBoxRow, 3> kTextBoxes = {{
    {"Text1", {5760, 720, 735, 420}, plain(14.25)},
    {"Text2", {6840, 1800, 375, 375}, plain(11.25)},
    {"Text3", {6240, 3480, 2415, 495}, bold(18)},
}};

inline constexpr game::Colour kRed = bgr(0x000000FF);

inline constexpr std::array<ButtonRow, 4> kButtons = {{
    {"Command1", "問題セット", {7920, 720, 1095, 615}, kRed},
    {"Command2", "解答を見る", {7920, 1560, 1095, 615}, kDefault},
    {"Command3", "▲", {7200, 720, 375, 375}, kDefault},
    {"Command4", "▼", {7200, 1200, 375, 375}, kDefault},
}};

// Label6's runs of blanks and ideographic spaces fill out its first line, so
// the rule sentence starts the second.
inline constexpr const char* kTitleAndRule =
    "　ノベリオン (全10問）"
    "               "        // 15 blanks
    "　　　　　　　　　　　" // 11 ideographic spaces
    "     "                  // 5 blanks
    "　ルール　　6X6の枠に6色の色が縦・横・対角線に重複しないように１色ずつ入ります。";

inline constexpr game::Colour kMustard = bgr(0x0000C0C0);   // RGB 192, 192, 0
inline constexpr game::Colour kLavender = bgr(0x00FFC0C0);  // RGB 192, 192, 255
inline constexpr game::Colour kDarkRed = bgr(0x000000C0);   // RGB 192, 0, 0
inline constexpr game::Colour kGreen = bgr(0x0000C000);     // RGB 0, 192, 0
inline constexpr game::Colour kPaleGreen = bgr(0x00C0FFC0); // RGB 192, 255, 192
inline constexpr game::Colour kSlateBlue = bgr(0x00FF8080); // RGB 128, 128, 255
inline constexpr game::Colour kOrange = bgr(0x000080FF);    // RGB 255, 128, 0
inline constexpr game::Colour kDarkGreen = bgr(0x00008000); // RGB 0, 128, 0
inline constexpr game::Colour kOlive = bgr(0x00008080);     // RGB 128, 128, 0

// In drawing order: whatever overlaps a label is drawn above it.
// Each row: name, place, caption; then alignment, back and text colours,
// font, and what a caption too wide for its box does.
inline constexpr std::array<LabelRow, 13> kLabels = {{
    {"Label9", {5760, 120, 3255, 375}, "ノベリオン",
     Align::Centre, kMustard, kRed, italic(14.25)},
    {"Label1", {5400, 840, 1695, 495}, "第　　　　問",
     Align::Left, kDefault, kDefault, plain(15.75), Fit::OneLine},
    {"Label4", {5400, 1920, 2295, 495}, "お手つき回数　　　　回",
     Align::Left, kDefault, kDefault, plain(11.25), Fit::OneLine},
    {"Label3", {5640, 2520, 3255, 735}, "",
     Align::Centre, kLavender, kDarkRed, bold(11.25)},
    {"Label7", {5400, 3600, 855, 495}, "時間",
     Align::Centre, kDefault, kDefault, plain(15.75)},
    {"Label2", {720, 5280, 2295, 255}, "使用する色（6色）",
     Align::Centre, kDefault, kDefault, plain(11.25)},
    {"Label5", {3720, 5280, 975, 375}, "　選択色",
     Align::Left, kDefault, kDefault, plain(11.25)},
    {"Label10", {240, 6600, 8775, 615},
     "tovaniギャラリーでは、色と形を使ったパズルを毎月お届けしています。"
     "新しい問題の公開を、どうぞお楽しみに。",
     Align::Left, kDefault, kGreen, plain(11.25)},
    {"Label8", {1320, 7200, 6975, 375}, "tovaniギャラリー　パズルコーナー",
     Align::Centre, kMustard, kGreen, plain(18)},
    {"Label6", {240, 7680, 8775, 975}, kTitleAndRule,
     Align::Left, kPaleGreen, kSlateBlue, bold(14.25), Fit::TwoLines},
    {"Label12", {240, 8640, 2655, 255}, "ご意見ご感想はこちらまで",
     Align::Left, kDefault, kOrange, plain(11.25)},
    {"Label11", {1800, 8880, 7095, 375}, "https://www.example.jp/gallery/    メール puzzle@example.jp",
     Align::Left, kDefault, kDarkGreen, plain(11.25)},
    {"Label13", {120, 9240, 8895, 615}, "※問題4と問題5は同じ問題です。どの問題も、答えはただ一通りに決まります。",
     Align::Left, kDefault, kOlive, plain(11.25)},
}};

// The label that shows the game's messages.
inline constexpr const char* kMessageLabelName = "Label3";

// The picture box; its 95 x 134 picture is drawn by artwork().
inline constexpr const char* kPictureName = "Picture4";
inline constexpr TwipsRect kPicturePlace{7080, 4200, 1455, 2055};

inline constexpr const char* kTimerName = "Timer1";
// The timer's design interval; start() stops it before the first event.
inline constexpr int kTimerDesignInterval = 100;

} // namespace form
