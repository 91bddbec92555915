/*
 * Forwards each document and page call straight to a C function of the JavaScript library, turning
 * std::string into a C string and bool into int. Nothing is stored here: an element is just the
 * number that make returned, handed back in later calls, so make has to come first for every
 * element but kBody.
 */
#include "BrowserDom.h"

// Defined by library.js.
extern "C" {
// C linkage keeps these names unmangled, so they must match the library's names exactly.
int novelion_make(const char* tag, int parent, const char* control);
void novelion_attribute(int element, const char* name, const char* value);
void novelion_style(int element, const char* property, const char* value);
void novelion_place(int element, int left, int top, int width, int height);
void novelion_text(int element, const char* text);
void novelion_shown(int element, int shown);
void novelion_markup(int element, const char* markup);
void novelion_listen(int element, int what);
void novelion_focus(int element);
void novelion_start(int form);
void novelion_fit(int element, int lines);
void novelion_ready(int focus);
void novelion_announce(const char* text);
void novelion_timer(int on);
void novelion_tone(int delay);
void novelion_help(const char* title, const char* close, const char* lines);
}

namespace web {

Dom::Element BrowserDom::make(const char* tag, Element parent, const std::string& control)
{
    return novelion_make(tag, parent, control.c_str());
}

// The pointer is into the caller's string, often a temporary, so it holds only until the call
// returns; text after an embedded NUL would be lost.
void BrowserDom::attribute(Element element, const char* name, const std::string& value)
{
    novelion_attribute(element, name, value.c_str());
}

void BrowserDom::style(Element element, const char* property, const std::string& value)
{
    novelion_style(element, property, value.c_str());
}

// Whole pixels only: FormView::arrange sends its fractional places through style instead.
void BrowserDom::place(Element element, int left, int top, int width, int height)
{
    novelion_place(element, left, top, width, height);
}

void BrowserDom::text(Element element, const std::string& text) { novelion_text(element, text.c_str()); }

// The bool crosses as 0 or 1.
void BrowserDom::shown(Element element, bool shown) { novelion_shown(element, shown); }

// Passed on unescaped, so plain text belongs in text instead.
void BrowserDom::markup(Element element, const std::string& markup) { novelion_markup(element, markup.c_str()); }

namespace page {

void listen(Dom::Element element, int what) { novelion_listen(element, what); }
void focus(Dom::Element element) { novelion_focus(element); }
void start(Dom::Element form) { novelion_start(form); }
void fit(Dom::Element label, int lines) { novelion_fit(label, lines); }
void ready(Dom::Element focus) { novelion_ready(focus); }
void announce(const std::string& text) { novelion_announce(text.c_str()); }
void runTimer(bool on) { novelion_timer(on); }
void tone(int delay) { novelion_tone(delay); }
void showHelp(const std::string& title, const std::string& close, const std::string& lines)
{
    novelion_help(title.c_str(), close.c_str(), lines.c_str());
}

} // namespace page
} // namespace web
