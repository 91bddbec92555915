#include "Fonts.h"

#include "FontFamilies.h"
#include "Utf.h"

#include <cmath>
#include <utility>

namespace win32 {
namespace {

int CALLBACK foundOne(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found)
{
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

bool installed(HDC dc, const std::wstring& family)
{
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    if (family.size() >= LF_FACESIZE)
        return false;
    family.copy(wanted.lfFaceName, family.size());
    bool found = false;
    EnumFontFamiliesExW(dc, &wanted, foundOne, reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

int CALLBACK collect(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM families)
{
    // The vertical faces ("@...") are for writing top to bottom.
    if (font->lfFaceName[0] != L'@')
        reinterpret_cast<std::vector<std::wstring>*>(families)->emplace_back(font->lfFaceName);
    return 1;
}

std::wstring choose()
{
    HDC dc = GetDC(nullptr);
    std::wstring chosen;
    if (installed(dc, wide(form::kDesignFamily)))
        chosen = wide(form::kDesignFamily);
    for (const char* substitute : form::kFamilySubstitutes)
        if (chosen.empty() && installed(dc, wide(substitute)))
            chosen = wide(substitute);
    if (chosen.empty()) {
        LOGFONTW japanese{};
        japanese.lfCharSet = SHIFTJIS_CHARSET;
        std::vector<std::wstring> families;
        EnumFontFamiliesExW(dc, &japanese, collect, reinterpret_cast<LPARAM>(&families), 0);
        for (const std::wstring& candidate : families)
            if (chosen.empty() && (candidate.find(L"Gothic") != std::wstring::npos ||
                                   candidate.find(L"ゴシック") != std::wstring::npos ||
                                   candidate.find(L"Sans") != std::wstring::npos))
                chosen = candidate;
        if (chosen.empty() && !families.empty())
            chosen = families.front();
    }
    // No Japanese family at all: the system's message font, or failing it
    // (a system that names one it does not have) any family there is. A
    // family that is not there would leave every text control with no font
    // to draw with, which Wine's text boxes do not survive.
    if (chosen.empty()) {
        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof metrics;
        if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0) &&
            installed(dc, metrics.lfMessageFont.lfFaceName))
            chosen = metrics.lfMessageFont.lfFaceName;
    }
    if (chosen.empty()) {
        LOGFONTW any{};
        any.lfCharSet = DEFAULT_CHARSET;
        std::vector<std::wstring> families;
        EnumFontFamiliesExW(dc, &any, collect, reinterpret_cast<LPARAM>(&families), 0);
        if (!families.empty())
            chosen = families.front();
    }
    ReleaseDC(nullptr, dc);
    return chosen;
}

} // namespace

const std::wstring& Fonts::family()
{
    static const std::wstring chosen = choose();
    return chosen;
}

HFONT Fonts::font(const form::TextFont& style, int dpi)
{
    for (const Made& made : made_)
        if (made.style == style && made.dpi == dpi)
            return made.font;
    LOGFONTW wanted{};
    // A point is 1/72 inch; the height is the letters' em, not the cell.
    wanted.lfHeight = -static_cast<LONG>(std::lround(style.points * dpi / 72.0));
    wanted.lfWeight = style.bold ? FW_BOLD : FW_NORMAL;
    wanted.lfItalic = style.italic ? TRUE : FALSE;
    wanted.lfCharSet = DEFAULT_CHARSET;
    wanted.lfQuality = DEFAULT_QUALITY;
    family().copy(wanted.lfFaceName, LF_FACESIZE - 1);
    HFONT font = CreateFontIndirectW(&wanted);
    made_.push_back({style, dpi, font});
    return font;
}

void Fonts::clear()
{
    for (const Made& made : made_)
        DeleteObject(made.font);
    made_.clear();
}

void Fonts::keepOnly(int dpi)
{
    std::vector<Made> kept;
    for (const Made& made : made_)
        if (made.dpi == dpi)
            kept.push_back(made);
        else
            DeleteObject(made.font);
    made_ = std::move(kept);
}

} // namespace win32
