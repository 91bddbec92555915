#pragma once

#include <array>
#include <string>
#include <vector>

namespace form {

// Every key of the window, in the order a player meets them: the one table
// that F1's help is built from, and the manual pages' list of keys too, so
// the two cannot drift apart.
//
// The words are written to be read aloud as well as seen: no arrows or
// other symbols that a speech synthesiser would turn into English names or
// skip, and keys named as they are printed on the keys.
struct KeyHelp {
    const char* where; // empty: anywhere in the window
    const char* keys;
    const char* action;
    // The same row for the English manual.
    const char* whereEn;
    const char* keysEn;
    const char* actionEn;
};

inline constexpr std::array kKeyHelp{
    KeyHelp{"", "Tab", "次の場所へ移る", "", "Tab", "move to the next place"},
    KeyHelp{"", "Shift+Tab", "前の場所へ移る", "", "Shift+Tab", "move to the previous place"},
    KeyHelp{"盤で", "矢印キー", "カーソルのマスを上下左右に移す（端では止まる）", "board", "arrow keys",
            "move the cursor one cell (it stops at the edges)"},
    KeyHelp{"盤で", "Space、Enter", "カーソルのマスに選択色を置く", "board", "Space, Enter",
            "place the selected colour on the cursor's cell, as a click does"},
    KeyHelp{"パレットで", "左右の矢印キー", "色を移る", "palette", "left and right arrow keys",
            "move among the six colours"},
    KeyHelp{"パレットで", "Space、Enter", "その色を選ぶ", "palette", "Space, Enter", "choose that colour"},
    KeyHelp{"盤とパレットで", "数字キーの1から6", "色を選ぶ（1 赤、2 青、3 黄、4 緑、5 橙、6 紫）", "board, palette",
            "digit keys 1 to 6", "choose a colour (1 red, 2 blue, 3 yellow, 4 green, 5 orange, 6 purple)"},
    KeyHelp{"問題番号で", "Enter", "問題セットを押す", "problem number box", "Enter", "press 問題セット (set the problem)"},
    KeyHelp{"問題番号で", "上矢印キー、下矢印キー", "番号を一つ上げる、一つ下げる", "problem number box",
            "up and down arrow keys", "step the number up or down by one"},
    KeyHelp{"ボタンで", "Space、Enter", "押す", "a button", "Space, Enter", "press it"},
    KeyHelp{"", "F2", "色の番号を表示する、消す（色の見分けの補助）", "", "F2",
            "show or hide the colour numbers (an aid for telling the colours apart)"},
    KeyHelp{"", "F1", "このキー操作の一覧を開く", "", "F1", "open this list of keys"},
    KeyHelp{"一覧で", "Esc", "一覧を閉じる", "the list of keys", "Esc", "close it"},
};

// The order Tab goes round the window, in the window's own words; the
// step buttons are named by what they do, not by their arrow captions.
inline constexpr const char* kTabOrder =
    "移る順は、盤、パレット、問題番号、番号を上げるボタン、番号を下げるボタン、問題セット、解答を見る、"
    "お手つき回数、時間。";
inline constexpr const char* kTabOrderEn =
    "The order is: the board, the palette, the problem number box, the buttons that step the number up and "
    "down, 問題セット, 解答を見る, the miss count, the time.";

inline constexpr const char* kHelpTitle = "キー操作";

// F1's list as its lines, read one by one: each key with where it works
// and what it does, and where Tab goes right after the keys that go there.
std::vector<std::string> helpLines();
inline constexpr const char* kHelpClose = "閉じる";

} // namespace form
