// The game in a browser: the page's program. It builds the form into the
// page and then only answers the events library.js hands it.

#include "Page.h"

#include <emscripten.h>

namespace {

web::Page* thePage = nullptr;

// Where library.js writes a text box's value for novelion_typed: the
// longest text a player types into a box is far shorter.
char typedText[4096];

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE char* novelion_text_buffer() { return typedText; }
EMSCRIPTEN_KEEPALIVE void novelion_pressed(int element) { thePage->pressed(element); }
EMSCRIPTEN_KEEPALIVE void novelion_clicked(int element) { thePage->clicked(element); }
EMSCRIPTEN_KEEPALIVE void novelion_typed(int element) { thePage->typed(element, typedText); }
EMSCRIPTEN_KEEPALIVE void novelion_focused(int element) { thePage->focused(element); }
EMSCRIPTEN_KEEPALIVE void novelion_tick() { thePage->tick(); }
EMSCRIPTEN_KEEPALIVE double novelion_arrange(double width, double height) { return thePage->arrange(width, height); }

// `key` is a form::Key by its number; true when the browser is to do nothing
// more with it.
EMSCRIPTEN_KEEPALIVE int novelion_key(int focus, int key, int digit, int repeat, int modified)
{
    const form::KeyPress press{static_cast<form::Key>(key), digit, repeat != 0, modified != 0};
    return thePage->key(focus, press);
}

} // extern "C"

int main()
{
    // Lives as long as the page: nothing ever ends the program.
    static web::Page page;
    thePage = &page;
    page.start();
}
