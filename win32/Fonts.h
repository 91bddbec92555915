#pragma once

#include "LayoutTypes.h"

#include <windows.h>

#include <string>
#include <vector>

namespace win32 {

// The fonts of the window's texts at one DPI, each made once and shared by
// every control that uses it. The family is the design font where it is
// installed (or named as a substitute in the system's FontSubstitutes), else
// the first installed family of the form's substitutes, else any Japanese
// gothic, and with no Japanese family at all the system's message font: no
// family the window could name would draw the texts any better.
class Fonts {
public:
    Fonts() = default;
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts() { clear(); }

    // The chosen family, once per process.
    static const std::wstring& family();

    // The shared font of this size and weight at `dpi`.
    HFONT font(const form::TextFont& style, int dpi);
    // Every font made so far; or those of every other DPI, once the window
    // has moved to `dpi` and its controls hold the new ones.
    void clear();
    void keepOnly(int dpi);

private:
    struct Made {
        form::TextFont style;
        int dpi;
        HFONT font;
    };
    std::vector<Made> made_;
};

} // namespace win32
