#pragma once

#include "Colour.h"

#include "OwnedWindow.h"

#include <windows.h>

namespace win32 {

// A box filled with one colour, as a child window of the program's own
// class: the play cells, their answer swatches and strips, the palette and
// the selected colour. It reports a press of any mouse button at once, and
// a click when the left button goes down and comes up over it; it keeps
// every mouse event it gets, so a click on a shown box never reaches the box
// beneath it, and a hidden box lets its parent take them. It never takes the
// focus from the mouse, so mouse play looks the same with or without a
// keyboard player's cursor; given the focus, it draws the cursor.
//
// Its window text is its spoken name, which the system's accessibility
// proxy reads as the name of a window of a registered class.
class ColourBox {
public:
    // What the box tells its owner.
    class Owner {
    public:
        virtual void pressed(ColourBox& box) = 0;
        virtual void clicked(ColourBox& box) = 0;
        virtual void focused(ColourBox& box) = 0;
        virtual int dpi() const = 0;

    protected:
        ~Owner() = default;
    };

    static void registerClass(HINSTANCE instance);

    ColourBox() = default;
    ColourBox(const ColourBox&) = delete;
    ColourBox& operator=(const ColourBox&) = delete;

    void create(HWND parent, Owner& owner, const wchar_t* name, game::Colour colour, HINSTANCE instance);
    HWND window() const { return window_; }

    // A one-pixel sunken edge (at 96 dpi), as the play cells have: without
    // it an empty cell and the grey lines beside it would read as one block.
    void setSunken(bool sunken) { sunken_ = sunken; }
    game::Colour colour() const { return colour_; }
    // Repaints only when the colour really changes.
    void setColour(game::Colour colour);
    // The colour-vision aid: a box holding one of the six palette colours
    // shows that colour's key, 1 to 6.
    void setMarked(bool marked);
    void setShown(bool shown);

private:
    template <class Owner> friend LRESULT CALLBACK ownedWindowProcedure(HWND, UINT, WPARAM, LPARAM);
    LRESULT handle(UINT message, WPARAM w, LPARAM l);
    void paint(HDC dc) const;
    void paintMark(HDC dc, const RECT& client, int key) const;
    void paintCursor(HDC dc, const RECT& client) const;

    HWND window_ = nullptr;
    Owner* owner_ = nullptr;
    game::Colour colour_;
    bool sunken_ = false;
    bool marked_ = false;
    bool leftDown_ = false;
};

inline COLORREF colorRef(game::Colour c) { return RGB(c.red(), c.green(), c.blue()); }

} // namespace win32
