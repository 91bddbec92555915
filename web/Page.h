#pragma once

#include "BrowserDom.h"
#include "FormView.h"
#include "WebHost.h"

#include "FormModel.h"

#include <string>

namespace web {

// The game in a page: the form layer's model, its view as elements, and the
// browser's events turned each into one call of the model, as the desktop's
// window turns its toolkit's. Nothing of the game is decided here.
class Page {
public:
    Page();
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    // Load, and the form shown for the first time.
    void start();

    // A press (any mouse button, a touch) or a click on an element.
    void pressed(Dom::Element element);
    void clicked(Dom::Element element);
    // The player changed a text box's value.
    void typed(Dom::Element element, std::string text);
    // The focus came to an element, by any means (Tab, a screen reader).
    void focused(Dom::Element element);
    // A key pressed where `focus` is; true when it is the form's, and the
    // browser is to do nothing more with it.
    bool key(Dom::Element focus, const form::KeyPress& press);
    void tick();
    // The viewport is that many CSS pixels: the form laid out for it (a
    // phone's bands, or as laid out). Returns the arrangement's scale for
    // the whole form, 0 where it is laid out for a phone.
    double arrange(double width, double height);

private:
    void show(const form::Changes& changes);
    void showHelp();
    int indexOf(Dom::Element element, const Dom::Element* first, int count) const;

    WebHost host_;
    form::FormModel model_;
    BrowserDom dom_;
    FormView view_;
};

} // namespace web
