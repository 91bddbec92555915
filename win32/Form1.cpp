#include "Form1.h"

#include "ArtworkLayout.h"
#include "FontFamilies.h"
#include "GridLayout.h"
#include "HelpText.h"
#include "Keys.h"
#include "SpokenText.h"
#include "Utf.h"

#include "PuzzleBook.h"

#include <commctrl.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace win32 {
using namespace form;
namespace {

constexpr const wchar_t* kClass = L"NovelionForm1";
constexpr UINT_PTR kClockTimer = 1;
constexpr int kLabelIds = 100;
constexpr int kButtonIds = 200;
constexpr int kTextBoxIds = 300;

bool highContrast()
{
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof contrast;
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
           (contrast.dwFlags & HCF_HIGHCONTRASTON);
}

void fill(HDC dc, const RECT& r, COLORREF colour)
{
    SetDCBrushColor(dc, colour);
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

const char* spokenName(std::string_view control)
{
    for (const SpokenName& spoken : kSpokenNames)
        if (control == spoken.control)
            return spoken.name;
    return nullptr;
}

// A Windows key as the form knows it.
KeyPress formKey(const MSG& message, bool modified)
{
    KeyPress press;
    press.repeat = (message.lParam & (1 << 30)) != 0;
    press.modified = modified;
    const auto key = static_cast<int>(message.wParam);
    switch (key) {
    case VK_LEFT: press.key = Key::Left; break;
    case VK_RIGHT: press.key = Key::Right; break;
    case VK_UP: press.key = Key::Up; break;
    case VK_DOWN: press.key = Key::Down; break;
    case VK_SPACE: press.key = Key::Space; break;
    case VK_RETURN: press.key = Key::Enter; break;
    case VK_F1: press.key = Key::F1; break;
    case VK_F2: press.key = Key::F2; break;
    case VK_ESCAPE: press.key = Key::Escape; break;
    default:
        if (key >= '0' && key <= '9') {
            press.key = Key::Digit;
            press.digit = key - '0';
        } else if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9) {
            press.key = Key::Digit;
            press.digit = key - VK_NUMPAD0;
        }
        break;
    }
    return press;
}


bool isSpace(wchar_t c) { return c == L' ' || c == L'\u3000'; }

// Draws `caption` in at most `lines` lines of the rectangle's width, every
// letter moved by the same spacing: none where it fits, else tightened in
// quarter pixels (at 96 dpi); on more than one line never by more than a
// pixel and a half, past which the letters begin to touch. Lines
// break after a run of blanks, whose last letters may hang past the edge, as
// the layout's fitted captions are written to break. Returns false, drawing
// nothing, where no such spacing fits it.
bool drawFitted(HDC dc, const RECT& r, const std::wstring& caption, int lines, Align align)
{
    const int count = static_cast<int>(caption.size());
    std::vector<int> ends(static_cast<std::size_t>(count));
    SIZE total{};
    if (!GetTextExtentExPointW(dc, caption.c_str(), count, 0, nullptr, ends.data(), &total))
        return false;
    const auto extent = [&](int i) { return i <= 0 ? 0.0 : static_cast<double>(ends[static_cast<std::size_t>(i - 1)]); };
    const double width = r.right - r.left;
    const double scale = GetDeviceCaps(dc, LOGPIXELSX) / 96.0;
    const double step = 0.25 * scale;
    // The lines' first letters at a spacing, or none where they do not fit.
    const auto breaks = [&](double spacing) {
        std::vector<int> starts{0};
        int start = 0;
        while (true) {
            // The last break after which the line still fits, blanks aside.
            int end = count;
            int lastFit = -1;
            for (int i = start; i <= count; ++i) {
                const bool breakable = i == count || (i > start && isSpace(caption[static_cast<std::size_t>(i - 1)]) &&
                                                      !isSpace(caption[static_cast<std::size_t>(i)]));
                if (!breakable)
                    continue;
                int inked = i;
                while (inked > start && isSpace(caption[static_cast<std::size_t>(inked - 1)]))
                    --inked;
                if (extent(inked) - extent(start) + spacing * (inked - start) <= width + 0.01)
                    lastFit = i;
                else
                    break;
            }
            if (lastFit < 0)
                return std::vector<int>{};
            end = lastFit;
            if (end >= count)
                return starts;
            starts.push_back(end);
            start = end;
        }
    };
    std::vector<int> starts;
    double spacing = 0;
    if (lines == 1) {
        // On one line the shortfall is shared out evenly among the letters,
        // however much it is: the caption is written for that one line.
        if (total.cx > width)
            spacing = std::floor((width - total.cx) / count / step) * step;
        starts = {0};
    } else {
        for (; spacing >= -1.5 * scale - 0.001; spacing -= step) {
            starts = breaks(spacing);
            if (!starts.empty() && static_cast<int>(starts.size()) <= lines)
                break;
        }
    }
    if (starts.empty() || static_cast<int>(starts.size()) > lines)
        return false;
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    starts.push_back(count);
    for (std::size_t l = 0; l + 1 < starts.size(); ++l) {
        const int from = starts[l];
        const int to = starts[l + 1];
        std::vector<INT> advances;
        for (int i = from; i < to; ++i) {
            const double x0 = extent(i) - extent(from) + spacing * (i - from);
            const double x1 = extent(i + 1) - extent(from) + spacing * (i + 1 - from);
            advances.push_back(static_cast<INT>(std::lround(x1) - std::lround(x0)));
        }
        int inked = to;
        while (inked > from && isSpace(caption[static_cast<std::size_t>(inked - 1)]))
            --inked;
        const double lineWidth = extent(inked) - extent(from) + spacing * (inked - from);
        const int x = r.left + (align == Align::Centre ? static_cast<int>(std::lround((width - lineWidth) / 2)) : 0);
        const int y = r.top + static_cast<int>(l) * metrics.tmHeight;
        ExtTextOutW(dc, x, y, ETO_CLIPPED, &r, caption.c_str() + from, static_cast<UINT>(to - from), advances.data());
    }
    return true;
}

} // namespace

void Form1::registerClass(HINSTANCE instance)
{
    WNDCLASSEXW type{};
    type.cbSize = sizeof type;
    type.lpfnWndProc = &ownedWindowProcedure<Form1>;
    type.hInstance = instance;
    type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    type.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    // The program's icon, from its resources.
    type.hIcon = LoadIconW(instance, L"IDI_ICON1");
    type.hIconSm = static_cast<HICON>(LoadImageW(instance, L"IDI_ICON1", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                 GetSystemMetrics(SM_CYSMICON), 0));
    type.lpszClassName = kClass;
    RegisterClassExW(&type);
}

Form1::Form1(HINSTANCE instance) : instance_(instance), model_(*this)
{
    // One size only: a title, the system menu, minimize and close.
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
    CreateWindowExW(0, kClass, wide(kCaption).c_str(), style, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, nullptr, nullptr,
                    instance, this);
    alert_.attach(window_);
    // The DPI of the monitor the window opens on (per monitor, by the
    // program's manifest); the system's where the system has no such thing.
    using DpiForWindow = UINT(WINAPI*)(HWND);
    HMODULE user = GetModuleHandleW(L"user32.dll");
    if (auto forWindow = reinterpret_cast<DpiForWindow>(
            reinterpret_cast<void*>(GetProcAddress(user, "GetDpiForWindow"))))
        dpi_ = static_cast<int>(forWindow(window_));
    else {
        HDC dc = GetDC(window_);
        dpi_ = GetDeviceCaps(dc, LOGPIXELSY);
        ReleaseDC(window_, dc);
    }
    if (dpi_ <= 0)
        dpi_ = 96;
    build();
    layout();
    // Load: the game starts before the window is first shown, so the time
    // box reads -1:-1:-1 from the first moment on.
    apply(model_.load());
}

Form1::~Form1()
{
    if (window_)
        DestroyWindow(window_);
}

void Form1::show(int how)
{
    ShowWindow(window_, how);
    UpdateWindow(window_);
}

HWND Form1::makeControl(const wchar_t* type, const std::string& text, DWORD style, DWORD extended)
{
    HWND control = CreateWindowExW(extended, type, wide(text).c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style,
                                   0, 0, 0, 0, window_, nullptr, instance_, nullptr);
    // Each control above the ones made before it, as the tables' order says.
    SetWindowPos(control, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return control;
}

void Form1::place(HWND control, TwipsRect where) { placed_.push_back({control, where}); }

void Form1::build()
{
    // Labels first: every other control that overlaps one is drawn above it.
    // They are drawn here (owner-drawn statics), for their fitted spacing;
    // their window text is their caption, which a screen reader reads.
    for (std::size_t l = 0; l < kLabels.size(); ++l) {
        const LabelRow& row = kLabels[l];
        HWND label = makeControl(WC_STATICW, row.caption, SS_OWNERDRAW, 0);
        SetWindowLongPtrW(label, GWLP_ID, static_cast<LONG_PTR>(kLabelIds + l));
        place(label, row.place);
        labels_[l] = label;
        if (std::string_view(row.name) == kMessageLabelName)
            message_ = label;
    }
    // The grid's lines are drawn on the form itself (paintForm), below
    // everything: they take no event and tell a screen reader nothing.
    for (game::CellIndex i = 0; i < game::kCellCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        ColourBox& cell = cells_[at];
        cell.create(window_, *this, L"", kDefault, instance_);
        cell.setSunken(true);
        SetWindowPos(cell.window(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        place(cell.window(), cellPlace(i));
        answers_[at].create(cell.window(), *this, wide(answerName(i)).c_str(), kDefault, instance_);
        place(answers_[at].window(), kAnswerPlace);
    }
    for (std::size_t s = 0; s < kStrips.size(); ++s) {
        const StripRow& strip = kStrips[s];
        strips_[s].create(cells_[static_cast<std::size_t>(strip.cell)].window(), *this, L"", kDefault, instance_);
        place(strips_[s].window(), strip.place);
    }
    for (const SwatchRow& row : kSwatches) {
        const auto k = static_cast<game::PaletteIndex>(row.index);
        const bool isSelected = k == game::kSelectedSwatch;
        ColourBox& box = isSelected ? selected_ : swatches_[static_cast<std::size_t>(k)];
        box.create(window_, *this, wide(model_.swatchSpokenName(k)).c_str(),
                   isSelected ? kDefault : game::paletteColour(k), instance_);
        SetWindowPos(box.window(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        place(box.window(), row.place);
    }
    // The picture is drawn on the form too (paintForm).
    for (std::size_t b = 0; b < kTextBoxes.size(); ++b) {
        const TextBoxRow& row = kTextBoxes[b];
        HWND box = makeControl(WC_EDITW, "", ES_CENTER | ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE);
        SetWindowLongPtrW(box, GWLP_ID, static_cast<LONG_PTR>(kTextBoxIds + b));
        place(box, row.place);
        textBoxes_[b] = box;
        // The system's accessibility proxy names a text box by the static
        // just above it in the windows' order: one of no size, holding the
        // box's spoken name, made right after it.
        HWND name = makeControl(WC_STATICW, spokenName(row.name), SS_LEFT, 0);
        place(name, {row.place.left, row.place.top, 0, 0});
    }
    for (std::size_t b = 0; b < kButtons.size(); ++b) {
        const ButtonRow& row = kButtons[b];
        // A button drawn by the system shows its window text, which is also
        // the name a screen reader hears: the step buttons, whose captions
        // are arrows, and the coloured 問題セット, whose colour a themed
        // button would drop, are drawn here, with their names as their
        // window texts.
        const char* name = spokenName(row.name);
        const bool drawnHere = name || !row.background.isDefault();
        HWND button = makeControl(WC_BUTTONW, name ? name : row.caption,
                                  WS_TABSTOP | (drawnHere ? BS_OWNERDRAW : BS_PUSHBUTTON), 0);
        SetWindowLongPtrW(button, GWLP_ID, static_cast<LONG_PTR>(kButtonIds + b));
        place(button, row.place);
        buttons_[b] = button;
    }
}

void Form1::layout()
{
    RECT frame{0, 0, scaled(kFormPlace.width), scaled(kFormPlace.height)};
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE));
    using AdjustForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    if (auto adjust = reinterpret_cast<AdjustForDpi>(reinterpret_cast<void*>(
            GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi"))))
        adjust(&frame, style, FALSE, 0, static_cast<UINT>(dpi_));
    else
        AdjustWindowRectEx(&frame, style, FALSE, 0);
    RECT now;
    GetWindowRect(window_, &now);
    const bool first = !IsWindowVisible(window_);
    SetWindowPos(window_, nullptr, first ? scaled(kFormPlace.left) : now.left,
                 first ? scaled(kFormPlace.top) : now.top, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    for (const Placed& p : placed_)
        MoveWindow(p.control, scaled(p.where.left), scaled(p.where.top), scaled(p.where.width),
                   scaled(p.where.height), FALSE);
    for (std::size_t b = 0; b < textBoxes_.size(); ++b)
        SendMessageW(textBoxes_[b], WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.font(kTextBoxes[b].font, dpi_)),
                     FALSE);
    for (HWND button : buttons_)
        SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.font(plain(kButtonPoints), dpi_)), FALSE);
    fonts_.keepOnly(dpi_);
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void Form1::startClockTimer()
{
    // Setting it again restarts the interval, so a freshly set problem gets
    // its full first second.
    SetTimer(window_, kClockTimer, 1000, nullptr);
}

void Form1::stopClockTimer() { KillTimer(window_, kClockTimer); }

void Form1::apply(const Changes& changes)
{
    const game::PuzzleGame& game = model_.game();
    const bool marks = model_.marksShown();
    for (game::CellIndex i = 0; i < game::kCellCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (changes.cells.test(at))
            cells_[at].setColour(game.cellColour(i));
        if (changes.answers.test(at)) {
            answers_[at].setColour(game.answerColour(i));
            answers_[at].setShown(game.answerVisible(i));
        }
        if (changes.marks) {
            cells_[at].setMarked(marks);
            answers_[at].setMarked(marks);
        }
        if (changes.renamed.test(at))
            narration_.rename(cells_[at].window(), wide(model_.cellSpokenName(i)));
    }
    if (changes.marks) {
        for (ColourBox& swatch : swatches_)
            swatch.setMarked(marks);
        selected_.setMarked(marks);
    }
    if (changes.selected) {
        selected_.setColour(game.selectedColour());
        narration_.rename(selected_.window(), wide(model_.swatchSpokenName(game::kSelectedSwatch)));
    }
    for (std::size_t b = 0; b < textBoxes_.size(); ++b)
        if (changes.texts[b]) {
            // What the window writes is the model's already.
            settingText_ = true;
            SetWindowTextW(textBoxes_[b], wide(model_.text(static_cast<TextBox>(b))).c_str());
            settingText_ = false;
        }
    if (changes.message)
        SetWindowTextW(message_, wide(model_.message()).c_str());
    tell(changes.news);
}

void Form1::tell(const std::string& news)
{
    HWND focus = GetFocus();
    narration_.announce(focus && IsChild(window_, focus) ? focus : window_, news);
}

// The help as a message box of the system's: its lines, read one by one,
// closed by its button or Esc.
void Form1::showHelp()
{
    std::string lines;
    for (const std::string& line : helpLines()) {
        if (!lines.empty())
            lines += '\n';
        lines += line;
    }
    MessageBoxW(window_, wide(lines).c_str(), wide(kHelpTitle).c_str(), MB_OK);
}

void Form1::pressed(ColourBox& box)
{
    if (&box == &selected_) {
        apply(model_.pressSwatch(game::kSelectedSwatch));
        return;
    }
    for (std::size_t k = 0; k < swatches_.size(); ++k)
        if (&box == &swatches_[k])
            apply(model_.pressSwatch(static_cast<game::PaletteIndex>(k)));
}

void Form1::clicked(ColourBox& box)
{
    if (&box == &selected_) {
        apply(model_.clickSwatch());
        return;
    }
    for (std::size_t k = 0; k < swatches_.size(); ++k)
        if (&box == &swatches_[k])
            apply(model_.clickSwatch());
    for (std::size_t i = 0; i < cells_.size(); ++i)
        if (&box == &cells_[i])
            apply(model_.clickCell(static_cast<game::CellIndex>(i)));
}

// The cursor is where the focus is, also when a screen reader put it there.
void Form1::focused(ColourBox& box)
{
    for (std::size_t i = 0; i < cells_.size(); ++i)
        if (&box == &cells_[i])
            model_.boardCursor().moveTo(static_cast<int>(i));
    for (std::size_t k = 0; k < swatches_.size(); ++k)
        if (&box == &swatches_[k])
            model_.paletteCursor().moveTo(static_cast<int>(k));
}

// Tab goes round as the window reads: the board and the palette, one stop
// each on their cursors' boxes, then the problem number, the step buttons,
// 問題セット, 解答を見る, the miss box and the time box.
std::vector<HWND> Form1::tabStops() const
{
    const auto button = [this](Button b) { return buttons_[static_cast<std::size_t>(b)]; };
    const auto text = [this](TextBox b) { return textBoxes_[static_cast<std::size_t>(b)]; };
    return {cells_[static_cast<std::size_t>(model_.boardCursor().current())].window(),
            swatches_[static_cast<std::size_t>(model_.paletteCursor().current())].window(),
            text(TextBox::ProblemNumber),
            button(Button::StepUp),
            button(Button::StepDown),
            button(Button::SetProblem),
            button(Button::ToggleAnswers),
            text(TextBox::Misses),
            text(TextBox::Time)};
}

void Form1::tab(HWND focus, bool backwards)
{
    const std::vector<HWND> stops = tabStops();
    int at = -1;
    for (std::size_t s = 0; s < stops.size(); ++s)
        if (stops[s] == focus)
            at = static_cast<int>(s);
    const int count = static_cast<int>(stops.size());
    const int next = at < 0 ? (backwards ? count - 1 : 0) : (at + (backwards ? count - 1 : 1)) % count;
    HWND to = stops[static_cast<std::size_t>(next)];
    SetFocus(to);
    // A text box reached by Tab has its whole text selected, as in a dialog.
    for (HWND box : textBoxes_)
        if (box == to)
            SendMessageW(box, EM_SETSEL, 0, -1);
}

bool Form1::preTranslate(const MSG& message)
{
    if (message.hwnd != window_ && !IsChild(window_, message.hwnd))
        return false;
    // A text box outside a dialog rings the system's alert for Enter and
    // Esc, which it has no use for; here the alert means a miss.
    if (message.message == WM_CHAR && (message.wParam == L'\r' || message.wParam == L'\n' || message.wParam == 0x1B))
        for (HWND box : textBoxes_)
            if (message.hwnd == box)
                return true;
    if (message.message != WM_KEYDOWN)
        return false;
    return key(message.hwnd, message);
}

bool Form1::key(HWND focus, const MSG& message)
{
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const bool control = GetKeyState(VK_CONTROL) < 0;
    const bool alt = GetKeyState(VK_MENU) < 0;
    const bool windows = GetKeyState(VK_LWIN) < 0 || GetKeyState(VK_RWIN) < 0;
    if (message.wParam == VK_TAB && !control && !alt && !windows) {
        tab(focus, shift);
        return true;
    }
    Focus where = Focus::Elsewhere;
    Button button = Button::SetProblem;
    for (std::size_t b = 0; b < textBoxes_.size(); ++b)
        if (focus == textBoxes_[b])
            where = b == static_cast<std::size_t>(TextBox::ProblemNumber) ? Focus::ProblemNumber : Focus::OtherTextBox;
    // Ctrl+A selects the whole text, as every text box of today's Windows.
    if (where != Focus::Elsewhere && control && !shift && !alt && message.wParam == 'A') {
        SendMessageW(focus, EM_SETSEL, 0, -1);
        return true;
    }
    for (std::size_t b = 0; b < buttons_.size(); ++b)
        if (focus == buttons_[b]) {
            where = Focus::Button;
            button = static_cast<Button>(b);
        }
    for (const ColourBox& cell : cells_)
        if (focus == cell.window())
            where = Focus::Board;
    for (const ColourBox& swatch : swatches_)
        if (focus == swatch.window())
            where = Focus::Palette;
    const KeyPress press = formKey(message, shift || control || alt || windows);
    if (press.key == Key::Other)
        return false;
    const KeyCommand command = model_.key(where, press, button);
    switch (command.kind) {
    case KeyCommand::Kind::PassOn:
        return false;
    case KeyCommand::Kind::Swallow:
        break;
    case KeyCommand::Kind::Move:
        // The focus follows the cursor, and with it the system's focus
        // event, which a screen reader reads the box by.
        SetFocus(where == Focus::Board ? cells_[static_cast<std::size_t>(command.index)].window()
                                       : swatches_[static_cast<std::size_t>(command.index)].window());
        break;
    case KeyCommand::Kind::Stay:
        tell(model_.stayNews(where));
        break;
    case KeyCommand::Kind::ClickCell:
        apply(model_.clickCell(command.index));
        break;
    case KeyCommand::Kind::ChooseSwatch:
        // The palette's focus follows its cursor, which the form moved to
        // the colour.
        if (where == Focus::Palette)
            SetFocus(swatches_[static_cast<std::size_t>(command.index)].window());
        apply(model_.chooseSwatch(static_cast<game::PaletteIndex>(command.index)));
        break;
    case KeyCommand::Kind::PressButton:
        apply(model_.clickButton(static_cast<Button>(command.index)));
        break;
    case KeyCommand::Kind::ToggleMarks:
        apply(model_.toggleMarks());
        break;
    case KeyCommand::Kind::ShowHelp:
        showHelp();
        break;
    }
    return true;
}

LRESULT Form1::handle(UINT message, WPARAM w, LPARAM l)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window_, &ps);
        paintForm(dc);
        EndPaint(window_, &ps);
        return 0;
    }
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(l);
        if (item.CtlType == ODT_STATIC)
            drawLabel(item);
        else if (item.CtlType == ODT_BUTTON)
            drawButton(item);
        return TRUE;
    }
    case WM_COMMAND: {
        const int id = LOWORD(w);
        const int code = HIWORD(w);
        if (code == BN_CLICKED && id >= kButtonIds && id < kButtonIds + kButtonCount)
            apply(model_.clickButton(static_cast<Button>(id - kButtonIds)));
        else if (code == EN_CHANGE && !settingText_ && id >= kTextBoxIds && id < kTextBoxIds + kTextBoxCount)
            // Typing, an input method, a paste or assistive technology: the
            // game takes the text at once, so the box and the game never
            // disagree.
            model_.typed(static_cast<TextBox>(id - kTextBoxIds),
                         narrow(windowText(textBoxes_[static_cast<std::size_t>(id - kTextBoxIds)])));
        return 0;
    }
    case WM_TIMER:
        if (w == kClockTimer)
            apply(model_.tick());
        else
            alert_.timer(w);
        return 0;
    case WM_ACTIVATE:
        // The focus goes back where it was when the window comes back
        // (from the help, another program); the window opens with it in the
        // problem number box, where the player starts.
        if (LOWORD(w) == WA_INACTIVE) {
            focusWhenInactive_ = GetFocus();
        } else {
            HWND to = focusWhenInactive_ && IsChild(window_, focusWhenInactive_)
                          ? focusWhenInactive_
                          : textBoxes_[static_cast<std::size_t>(TextBox::ProblemNumber)];
            SetFocus(to);
        }
        return 0;
    case WM_DPICHANGED: {
        // Moved to a monitor of another DPI: everything laid out again from
        // its twips, in the place the system suggests.
        dpi_ = HIWORD(w);
        const auto* suggested = reinterpret_cast<const RECT*>(l);
        SetWindowPos(window_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        layout();
        return 0;
    }
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
    case WM_THEMECHANGED:
        // High contrast on or off, or other system colours.
        RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        return DefWindowProcW(window_, message, w, l);
    case WM_DESTROY:
        KillTimer(window_, kClockTimer);
        PostQuitMessage(0);
        return 0;
    case WM_NCDESTROY:
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        window_ = nullptr;
        return 0;
    default:
        return DefWindowProcW(window_, message, w, l);
    }
}

// The grid's frame and lines, and the picture: drawn below every control.
void Form1::paintForm(HDC dc) const
{
    for (const BarRow& bar : kBars) {
        const RECT r{scaled(bar.place.left), scaled(bar.place.top), scaled(bar.place.left) + scaled(bar.place.width),
                     scaled(bar.place.top) + scaled(bar.place.height)};
        fill(dc, r, colorRef(bar.colour));
    }
    using namespace form::artwork;
    const double scale = dpi_ / 96.0;
    const int left = scaled(kPicturePlace.left);
    const int top = scaled(kPicturePlace.top);
    // A rectangle of the picture's pixels, in whole device pixels.
    const auto box = [&](int x, int y, int w, int h) {
        return RECT{left + static_cast<int>(std::lround(x * scale)), top + static_cast<int>(std::lround(y * scale)),
                    left + static_cast<int>(std::lround((x + w) * scale)),
                    top + static_cast<int>(std::lround((y + h) * scale))};
    };
    const auto swatch = [](int k) { return colorRef(game::paletteColour(static_cast<game::PaletteIndex>(k))); };
    fill(dc, RECT{left, top, left + static_cast<int>(std::ceil(kWidth * scale)),
                  top + static_cast<int>(std::ceil(kHeight * scale))},
         colorRef(kHighlight));
    fill(dc, box(kMargin - 1, kMargin - 1, kBoardSide + 2, kBoardSide + 2), colorRef(kFrame));
    for (int row = 0; row < game::kGridSize; ++row)
        for (int column = 0; column < game::kGridSize; ++column)
            fill(dc, box(kMargin + column * kPitch, kMargin + row * kPitch, kCell, kCell),
                 colorRef(boardCell(row, column)));
    // The dots smoothed, as the other front ends draw them: GDI has no
    // smoothing of its own, so each pixel takes the dot's colour in the
    // share of it the circle covers (sampled 4 x 4), over the highlight.
    const COLORREF back = colorRef(kHighlight);
    for (int k = 0; k < game::kPaletteSize; ++k) {
        const COLORREF dot = swatch(k);
        // The circle where it falls at this scale, between device pixels too.
        const double radius = kDotSize * scale / 2;
        const double cx = left + (kDotsLeft + k * kDotPitch) * scale + radius;
        const double cy = top + kDotsTop * scale + radius;
        for (int y = static_cast<int>(std::floor(cy - radius)); y < std::ceil(cy + radius); ++y)
            for (int x = static_cast<int>(std::floor(cx - radius)); x < std::ceil(cx + radius); ++x) {
                int inside = 0;
                for (int sy = 0; sy < 4; ++sy)
                    for (int sx = 0; sx < 4; ++sx) {
                        const double dx = x + (sx + 0.5) / 4 - cx;
                        const double dy = y + (sy + 0.5) / 4 - cy;
                        inside += dx * dx + dy * dy <= radius * radius;
                    }
                const auto mix = [inside](int from, int to) { return (from * (16 - inside) + to * inside + 8) / 16; };
                SetPixelV(dc, x, y,
                          RGB(mix(GetRValue(back), GetRValue(dot)), mix(GetGValue(back), GetGValue(dot)),
                              mix(GetBValue(back), GetBValue(dot))));
            }
    }
    const int inner = kWidth - 2 * kMargin;
    for (int k = 0; k < game::kPaletteSize; ++k)
        fill(dc, box(bandStripe(k), kBandTop, bandStripe(k + 1) - bandStripe(k), kBandHeight), swatch(k));
    const COLORREF frame = colorRef(kFrame);
    fill(dc, box(kMargin, kBandTop, inner, 1), frame);
    fill(dc, box(kMargin, kBandTop + kBandHeight - 1, inner, 1), frame);
    fill(dc, box(kMargin, kBandTop + 1, 1, kBandHeight - 2), frame);
    fill(dc, box(kMargin + inner - 1, kBandTop + 1, 1, kBandHeight - 2), frame);
}

// A label as its table row says: its font, colours and alignment, wrapped
// at word breaks, and with a fitted caption's letters drawn just closer
// together where the font on hand runs wider than the design font.
void Form1::drawLabel(const DRAWITEMSTRUCT& item)
{
    const auto l = static_cast<std::size_t>(item.CtlID - kLabelIds);
    if (l >= kLabels.size())
        return;
    const LabelRow& row = kLabels[l];
    HDC dc = item.hDC;
    const RECT& r = item.rcItem;
    // With a high-contrast theme the labels take the system's colours.
    const bool contrast = highContrast();
    fill(dc, r, contrast || row.back.isDefault() ? GetSysColor(COLOR_BTNFACE) : colorRef(row.back));
    SetTextColor(dc, contrast || row.text.isDefault() ? GetSysColor(COLOR_WINDOWTEXT) : colorRef(row.text));
    SetBkMode(dc, TRANSPARENT);
    HGDIOBJ old = SelectObject(dc, fonts_.font(row.font, dpi_));
    const std::wstring caption = windowText(item.hwndItem);
    const UINT format = DT_WORDBREAK | DT_NOPREFIX | DT_TOP | (row.align == Align::Centre ? DT_CENTER : DT_LEFT);
    if (row.fit == Fit::Wrap || caption.empty() || !drawFitted(dc, r, caption, static_cast<int>(row.fit), row.align)) {
        RECT text = r;
        DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text, format);
    }
    SelectObject(dc, old);
}

// A button drawn here: the system's push button frame, the row's colour
// inside it (the system's, with a high-contrast theme), and its caption.
void Form1::drawButton(const DRAWITEMSTRUCT& item)
{
    const auto b = static_cast<std::size_t>(item.CtlID - kButtonIds);
    if (b >= kButtons.size())
        return;
    const ButtonRow& row = kButtons[b];
    HDC dc = item.hDC;
    RECT r = item.rcItem;
    const bool pushed = (item.itemState & ODS_SELECTED) != 0;
    DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));
    const int pixel = std::max(1, MulDiv(1, dpi_, 96));
    RECT inner = r;
    InflateRect(&inner, -2 * pixel, -2 * pixel);
    if (!row.background.isDefault() && !highContrast())
        fill(dc, inner, colorRef(row.background));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor((item.itemState & ODS_DISABLED) ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    HGDIOBJ old = SelectObject(dc, fonts_.font(plain(kButtonPoints), dpi_));
    RECT text = r;
    if (pushed)
        OffsetRect(&text, pixel, pixel);
    const std::wstring caption = wide(row.caption);
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, old);
    if ((item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT)) {
        InflateRect(&inner, -pixel, -pixel);
        DrawFocusRect(dc, &inner);
    }
}

} // namespace win32
