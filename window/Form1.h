#pragma once

#include "FontBook.h"
#include "Narration.h"
#include "WindowHost.h"

#include "Grid.h"
#include "PuzzleGame.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace gui {

class ColourBox;
class KeyboardCursor;

// The game's one window. It builds its controls from the layout tables, owns
// the game, turns each control's event into one game operation and then
// shows what that operation changed. No rule of the game is decided here.
//
// The keyboard and assistive technology reach the same operations as the
// mouse, through the same controls: a key presses a button, a box or a
// swatch, and the box or button does what a click on it does.
class Form1 final : public QWidget {
    Q_OBJECT

public:
    // `alert` sounds the system alert for the game; the desktop's alert sound
    // (desktop::soundProgramAlert) unless a caller wants to hear it some
    // other way.
    explicit Form1(std::function<void()> alert = &Form1::systemAlert, QWidget* parent = nullptr);

    // The game, for reading only: the window is the one that drives it.
    const game::PuzzleGame& game() const { return game_; }

    // Whether the colour-vision aid's marks are shown (F2).
    bool marksShown() const { return marks_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void systemAlert();

    void build();
    void buildGrid();
    void buildPalette();
    void buildTextBoxes();
    void buildButtons();
    void buildKeyboard();

    void chooseColour(int key);
    void toggleMarks();
    void showHelp();

    // Runs one game operation, then brings the controls up to date.
    template <typename Operation>
    void perform(Operation operation)
    {
        operation(game_);
        refresh();
    }
    // Touches only the controls whose field differs from what they show.
    void refresh();
    static void showText(QLineEdit* box, std::string& shown, const std::string& text);

    FontBook fonts_;
    QTimer* timer_;
    WindowHost host_;
    game::PuzzleGame game_;

    std::array<ColourBox*, game::kCellCount> cells_{};
    std::array<ColourBox*, game::kCellCount> answers_{};
    std::array<ColourBox*, game::kPaletteSize> swatches_{};
    ColourBox* selected_ = nullptr;
    std::array<QPushButton*, 4> buttons_{};
    KeyboardCursor* paletteCursor_ = nullptr;
    bool marks_ = false;
    QLineEdit* problemNumberBox_ = nullptr;
    QLineEdit* missBox_ = nullptr;
    QLineEdit* timeBox_ = nullptr;
    QLabel* messageLabel_ = nullptr;
    // Built last, once the controls it names exist.
    std::optional<Narration> narration_;

    // The texts the boxes and the message label were last given; a box the
    // player typed into shows what was typed.
    struct ShownTexts {
        std::string problemNumber;
        std::string misses;
        std::string time;
        std::string message;
    } shown_;
};

} // namespace gui
