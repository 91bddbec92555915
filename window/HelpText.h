#pragma once

namespace gui {

// What F1 shows: every key of the window, in the order a player meets them.
inline constexpr const char* kHelpTitle = "キー操作";
inline constexpr const char* kHelpClose = "閉じる";
inline constexpr const char* kHelpText =
    "Tab / Shift+Tab　次の／前の場所へ移る\n"
    "　盤 → パレット → 問題番号 → ▲ → ▼ → 問題セット → 解答を見る → お手つき回数 → 時間\n"
    "\n"
    "盤で　矢印キー　カーソルのマスを移す\n"
    "盤で　Space / Enter　カーソルのマスに選択色を置く\n"
    "パレットで　← / →　色を移る、Space / Enter　その色を選ぶ\n"
    "盤・パレットで　1～6　色を選ぶ（1 赤、2 青、3 黄、4 緑、5 橙、6 紫）\n"
    "問題番号で　Enter　問題セット、↑ / ↓　▲ / ▼\n"
    "ボタンで　Space / Enter　押す\n"
    "\n"
    "F2　色の番号を表示する／消す（色の見分けの補助）\n"
    "F1　このヘルプ　　Esc　閉じる";

} // namespace gui
