#pragma once

#include "Dom.h"

namespace web {

// The live page, through the program's own small JavaScript library
// (library.js), which keeps the elements by number.
class BrowserDom final : public Dom {
public:
    Element make(const char* tag, Element parent, const std::string& control) override;
    void attribute(Element element, const char* name, const std::string& value) override;
    void style(Element element, const char* property, const std::string& value) override;
    void place(Element element, int left, int top, int width, int height) override;
    void text(Element element, const std::string& text) override;
    void shown(Element element, bool shown) override;
    void markup(Element element, const std::string& markup) override;
};

// The page's own calls, besides the document's: what the library does for
// the front end. Events come back through the functions Main.cpp exports.
namespace page {

// What an element reports, as bits: a press of any mouse button (and a
// touch) on it, a click on it, a value typed into it, the focus coming to
// it; and a press on it keeps the focus where it is, as a desktop's box
// takes none from the mouse.
enum Listen : int { Press = 1, Click = 2, KeepFocus = 4, Input = 8, Focused = 16 };

void listen(Dom::Element element, int what);
void focus(Dom::Element element);
// The form is scaled to the viewport where it would not fit, keys are
// heard, and the form has no context menu.
void start(Dom::Element form);
// The label is kept to `lines` lines, closed up where its font runs wide.
void fit(Dom::Element label, int lines);
// Everything shown, with the focus on `focus`: the page says it is ready.
// The focus is given with the labels' fitting, once the font is in: given
// before, it would lay the whole form out once more, in the fallback font.
void ready(Dom::Element focus);
// Said by the live region, also when it is what was said last.
void announce(const std::string& text);
void runTimer(bool on);
// The alert's tone, `delay` milliseconds from now.
void tone(int delay);
// F1's help: a dialog of the page, its lines a list read line by line.
void showHelp(const std::string& title, const std::string& close, const std::string& lines);

} // namespace page
} // namespace web
