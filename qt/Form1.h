#pragma once

#include "FontBook.h"
#include "Narration.h"
#include "WindowHost.h"

#include "FormModel.h"
#include "Grid.h"
#include "PuzzleGame.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace gui {

class ColourBox;
class KeyboardCursor;

// The game's one window: the Qt front end over the form's model. It builds
// its controls from the layout tables, turns each Qt event into one call of
// the model, applies the changes the model yields, and sends its news as
// Qt's accessibility events. No rule of the game, and no word a screen
// reader hears, is decided here.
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
    const game::PuzzleGame& game() const { return model_.game(); }

    // Whether the colour-vision aid's marks are shown (F2).
    bool marksShown() const { return model_.marksShown(); }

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

    // Does what a key asked for that the board's or the palette's cursor
    // could not do itself.
    void follow(form::Focus focus, form::KeyCommand command);
    void showHelp();

    // Brings the controls up to date with what one call of the model
    // changed, and tells it.
    void apply(const form::Changes& changes);

    FontBook fonts_;
    QTimer* timer_;
    WindowHost host_;
    form::FormModel model_;

    std::array<ColourBox*, game::kCellCount> cells_{};
    std::array<ColourBox*, game::kCellCount> answers_{};
    std::array<ColourBox*, game::kPaletteSize> swatches_{};
    ColourBox* selected_ = nullptr;
    std::array<QPushButton*, form::kButtonCount> buttons_{};
    KeyboardCursor* paletteCursor_ = nullptr;
    // Text1 to Text3, by form::TextBox.
    std::array<QLineEdit*, form::kTextBoxCount> textBoxes_{};
    QLabel* messageLabel_ = nullptr;
    // Built last, once the controls it names exist.
    std::optional<Narration> narration_;
};

} // namespace gui
