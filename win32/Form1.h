#pragma once

#include "Alert.h"
#include "ColourBox.h"
#include "Fonts.h"
#include "Narration.h"
#include "OwnedWindow.h"

#include "FormLayout.h"
#include "FormModel.h"
#include "GridLayout.h"
#include "GameHost.h"
#include "Grid.h"

#include <windows.h>

#include <array>
#include <vector>

namespace win32 {

// The game's one window: the Windows front end over the form's model, of
// the system's own controls (BUTTON, EDIT, STATIC) and the program's colour
// boxes. It builds the controls from the layout tables at the window's DPI,
// turns each Windows message into one call of the model, applies only the
// changes the model marks, and tells its news. No rule of the game, no key's
// meaning and no word a screen reader hears is decided here.
class Form1 final : public game::GameHost, private ColourBox::Owner {
public:
    static void registerClass(HINSTANCE instance);

    explicit Form1(HINSTANCE instance);
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;
    ~Form1();

    HWND window() const { return window_; }
    void show(int how);

    // A message on its way from the queue: whether the form took it (its
    // keys, Tab among them), so that it goes no further.
    bool preTranslate(const MSG& message);

    // The game's host.
    void beep() override { alert_.sound(); }
    void startClockTimer() override;
    void stopClockTimer() override;

private:
    template <class Owner> friend LRESULT CALLBACK ownedWindowProcedure(HWND, UINT, WPARAM, LPARAM);
    LRESULT handle(UINT message, WPARAM w, LPARAM l);

    // ColourBox::Owner
    void pressed(ColourBox& box) override;
    void clicked(ColourBox& box) override;
    void focused(ColourBox& box) override;
    int dpi() const override { return dpi_; }

    void build();
    HWND makeControl(const wchar_t* type, const std::string& text, DWORD style, DWORD extended);
    void place(HWND control, form::TwipsRect where);
    // Every control in its place and with its font at the window's DPI.
    void layout();
    int scaled(form::Twips t) const { return MulDiv(t, dpi_, 1440); }

    void apply(const form::Changes& changes);
    void tell(const std::string& news);
    void showHelp();
    // The keys, as the form's key map says.
    bool key(HWND focus, const MSG& message);
    void tab(HWND focus, bool backwards);
    std::vector<HWND> tabStops() const;

    void paintForm(HDC dc) const;
    void drawLabel(const DRAWITEMSTRUCT& item);
    void drawButton(const DRAWITEMSTRUCT& item);

    HINSTANCE instance_;
    HWND window_ = nullptr;
    int dpi_ = 96;
    bool settingText_ = false;
    HWND focusWhenInactive_ = nullptr;

    Fonts fonts_;
    Alert alert_;
    Narration narration_;
    form::FormModel model_;

    struct Placed {
        HWND control;
        form::TwipsRect where;
    };
    std::vector<Placed> placed_;
    std::array<ColourBox, game::kCellCount> cells_;
    std::array<ColourBox, game::kCellCount> answers_;
    std::array<ColourBox, form::kStrips.size()> strips_;
    std::array<ColourBox, game::kPaletteSize> swatches_;
    ColourBox selected_;
    std::array<HWND, form::kButtonCount> buttons_{};
    std::array<HWND, form::kTextBoxCount> textBoxes_{};
    std::array<HWND, form::kLabels.size()> labels_{};
    HWND message_ = nullptr;
};

} // namespace win32
