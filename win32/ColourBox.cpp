/*
 * Shows one colour in a child window and reports presses, clicks and focus to its owner. The
 * setters only store the new state and invalidate the window; the drawing happens in WM_PAINT,
 * where fill, sunken edge, key digit and focus rings are laid over each other in that order. For
 * the mouse, leftDown_ and the capture carry a click from its press to its release.
 * registerClass() has to run before the first create().
 */
#include "ColourBox.h"

#include "Fonts.h"
#include "Marks.h"
#include "SpokenText.h"

#include <windowsx.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace win32 {
namespace {

constexpr const wchar_t* kClass = L"NovelionColourBox";

void fill(HDC dc, int left, int top, int width, int height, COLORREF colour)
{
    // FillRect leaves out the right and bottom edges, so left plus width covers exactly width
    // pixels. The stock DC brush takes any colour, so no brush has to be made and deleted for each
    // call.
    const RECT r{left, top, left + width, top + height};
    SetDCBrushColor(dc, colour);
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

} // namespace

void ColourBox::registerClass(HINSTANCE instance)
{
    WNDCLASSEXW type{};
    type.cbSize = sizeof type;
    // No CS_DBLCLKS: a second press in quick succession is a press again.
    type.lpfnWndProc = &ownedWindowProcedure<ColourBox>;
    type.hInstance = instance;
    type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    type.lpszClassName = kClass;
    RegisterClassExW(&type);
}

void ColourBox::create(HWND parent, Owner& owner, const wchar_t* name, game::Colour colour, HINSTANCE instance)
{
    // Stored before the window is made, because CreateWindowExW already sends messages while it
    // runs. The owner is kept as a pointer and must outlive the box's use of it.
    owner_ = &owner;
    colour_ = colour;
    CreateWindowExW(0, kClass, name, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0, 0, 0, parent,
                    nullptr, instance, this);
}

void ColourBox::setColour(game::Colour colour)
{
    if (colour == colour_)
        return;
    colour_ = colour;
    // No erasing is asked for, as paint() fills the whole box anyway.
    InvalidateRect(window_, nullptr, FALSE);
}

void ColourBox::setMarked(bool marked)
{
    if (marked == marked_)
        return;
    marked_ = marked;
    // A colour without a key draws no mark in either state, so the picture would be the same.
    if (form::colourKey(colour_) != 0)
        InvalidateRect(window_, nullptr, FALSE);
}

// SW_SHOWNA shows the box without activating it.
void ColourBox::setShown(bool shown) { ShowWindow(window_, shown ? SW_SHOWNA : SW_HIDE); }

LRESULT ColourBox::handle(UINT message, WPARAM w, LPARAM l)
{
    switch (message) {
    case WM_ERASEBKGND:
        // The fill covers every pixel.
        return 1;
    case WM_PAINT: {
        // BeginPaint also validates the window; without it WM_PAINT would keep coming.
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window_, &ps);
        paint(dc);
        EndPaint(window_, &ps);
        return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN:
        // The release comes here wherever it happens.
        SetCapture(window_);
        // Every button counts as a press, but only the left one can go on to a click.
        if (message == WM_LBUTTONDOWN)
            leftDown_ = true;
        owner_->pressed(*this);
        return message == WM_XBUTTONDOWN ? TRUE : 0;
    case WM_LBUTTONUP: {
        // Under capture the release may lie left of or above the box. These macros keep the sign,
        // so 5 pixels to the left is -5 and not 65531.
        const POINT at{GET_X_LPARAM(l), GET_Y_LPARAM(l)};
        // Read before the capture is released: ReleaseCapture sends WM_CAPTURECHANGED, which
        // clears leftDown_, and the click would be lost.
        const bool wasDown = leftDown_;
        leftDown_ = false;
        // w holds the buttons still down. With left and right both pressed, the first release
        // keeps the capture and the second gives it up.
        if (!(w & (MK_RBUTTON | MK_MBUTTON | MK_XBUTTON1 | MK_XBUTTON2)))
            ReleaseCapture();
        RECT client;
        GetClientRect(window_, &client);
        // Only a release over the box completes a click.
        if (wasDown && PtInRect(&client, at))
            owner_->clicked(*this);
        return 0;
    }
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
    case WM_XBUTTONUP:
        if (!(w & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON | MK_XBUTTON1 | MK_XBUTTON2)))
            ReleaseCapture();
        return message == WM_XBUTTONUP ? TRUE : 0;
    case WM_CAPTURECHANGED:
        // Once the capture is gone, a later release no longer completes the click.
        leftDown_ = false;
        return 0;
    case WM_SETFOCUS:
        owner_->focused(*this);
        // The cursor's rings depend on the focus, so they are drawn or removed by a repaint.
        InvalidateRect(window_, nullptr, FALSE);
        return 0;
    case WM_KILLFOCUS:
        InvalidateRect(window_, nullptr, FALSE);
        return 0;
    case WM_GETDLGCODE:
        // Keeps arrows and characters for the box under dialog-style key handling. Tab is not
        // asked for, so it can still move the focus.
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    default:
        return DefWindowProcW(window_, message, w, l);
    }
}

void ColourBox::paint(HDC dc) const
{
    RECT client;
    GetClientRect(window_, &client);
    const int w = client.right;
    const int h = client.bottom;
    fill(dc, 0, 0, w, h, colour_.isDefault() ? GetSysColor(COLOR_BTNFACE) : colorRef(colour_));
    const int dpi = owner_->dpi();
    // One pixel at 96 dpi, rounded to the nearest: 1 at 120 dpi, 2 at 144, and at least 1.
    const int pixel = std::max(1, MulDiv(1, dpi, 96));
    if (sunken_) {
        const COLORREF dark = GetSysColor(COLOR_3DSHADOW);
        const COLORREF light = GetSysColor(COLOR_3DHILIGHT);
        // The four strips do not overlap: in a box of 20 by 20 with one-pixel edges they are 20,
        // 19, 19 and 18 pixels long. The dark top takes both upper corners, the light bottom the
        // lower right one.
        fill(dc, 0, 0, w, pixel, dark);
        fill(dc, 0, pixel, pixel, h - pixel, dark);
        fill(dc, pixel, h - pixel, w - pixel, pixel, light);
        fill(dc, w - pixel, pixel, pixel, h - 2 * pixel, light);
    }
    if (const int key = marked_ ? form::colourKey(colour_) : 0)
        paintMark(dc, client, key);
    if (GetFocus() == window_)
        paintCursor(dc, client);
}

// The key drawn in one ink, outlined in the other, so that it reads on every
// colour.
void ColourBox::paintMark(HDC dc, const RECT& client, int key) const
{
    const bool lightFill = form::darkInkOn(colour_);
    const int size = form::markPixels(client.right, client.bottom);
    LOGFONTW wanted{};
    // A negative height asks for the size of the characters, without the internal leading.
    wanted.lfHeight = -size;
    wanted.lfWeight = FW_BOLD;
    wanted.lfCharSet = DEFAULT_CHARSET;
    wanted.lfQuality = ANTIALIASED_QUALITY;
    Fonts::family().copy(wanted.lfFaceName, LF_FACESIZE - 1);
    HFONT font = CreateFontIndirectW(&wanted);
    HGDIOBJ oldFont = SelectObject(dc, font);
    // One character only, so the key must be from 1 to 9.
    const wchar_t digit = static_cast<wchar_t>(L'0' + key);
    SIZE extent{};
    GetTextExtentPoint32W(dc, &digit, 1, &extent);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    // Centred on its ink, not its cell: the digits' ink stands between the
    // baseline and the cap height.
    const int x = (client.right - extent.cx) / 2;
    // With an ascent of 20 and an internal leading of 4 the ink's middle is 12 below the text's
    // top. In a box 40 high y is then 8, and the ink runs from 12 to 28, around 20.
    const int inkMiddle = metrics.tmAscent - (metrics.tmAscent - metrics.tmInternalLeading) / 2;
    const int y = client.bottom / 2 - inkMiddle;
    // With an opaque background the text's rectangle would become part of the path.
    SetBkMode(dc, TRANSPARENT);
    BeginPath(dc);
    TextOutW(dc, x, y, &digit, 1);
    EndPath(dc);
    const COLORREF ink = lightFill ? RGB(0, 0, 0) : RGB(255, 255, 255);
    const COLORREF outline = lightFill ? RGB(255, 255, 255) : RGB(0, 0, 0);
    LOGBRUSH brush{BS_SOLID, outline, 0};
    // The pen is centred on the digit's outline, so half its width shows outside: size 24 gives a
    // pen of 4, with 2 showing.
    const int width = std::max(2, static_cast<int>(std::lround(size / 6.0)));
    HPEN pen = ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND, static_cast<DWORD>(width),
                            &brush, 0, nullptr);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    SetDCBrushColor(dc, ink);
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(DC_BRUSH));
    StrokeAndFillPath(dc);
    // Filled again over the stroke's inner half.
    BeginPath(dc);
    // Stroking used up the first path, so the same one is recorded again.
    TextOutW(dc, x, y, &digit, 1);
    EndPath(dc);
    FillPath(dc);
    // The old objects go back first, since a pen or font still selected into a DC must not be
    // deleted.
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldFont);
    DeleteObject(pen);
    DeleteObject(font);
}

// Two rings, black outside and white inside, each two pixels wide at 96 dpi:
// one of them stands out on every colour and on grey. They keep to the
// box's rim, clear of the answer swatch in a cell's middle.
void ColourBox::paintCursor(HDC dc, const RECT& client) const
{
    const int dpi = owner_->dpi();
    const int ring = std::max(2, MulDiv(2, dpi, 96));
    // Keeps the rings off a sunken edge. At 96 dpi such a box has its edge in pixel 0, black in 1
    // and 2, and white in 3 and 4.
    const int inset = sunken_ ? std::max(1, MulDiv(1, dpi, 96)) : 0;
    const auto frame = [dc](RECT r, int t, COLORREF colour) {
        const int w = r.right - r.left;
        const int h = r.bottom - r.top;
        // Top and bottom take the full width, and the sides fill the height between them.
        fill(dc, r.left, r.top, w, t, colour);
        fill(dc, r.left, r.bottom - t, w, t, colour);
        fill(dc, r.left, r.top + t, t, h - 2 * t, colour);
        fill(dc, r.right - t, r.top + t, t, h - 2 * t, colour);
    };
    RECT outer = client;
    InflateRect(&outer, -inset, -inset);
    frame(outer, ring, RGB(0, 0, 0));
    InflateRect(&outer, -ring, -ring);
    frame(outer, ring, RGB(255, 255, 255));
}

} // namespace win32
