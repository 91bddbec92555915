#pragma once

#include <string>

namespace web {

// The few things the page's front end does to a document: make an element,
// give it attributes, style properties and text. The program in the browser
// does them to the live page (BrowserDom); the floor of the page's
// benchmark writes the same form as static HTML (HtmlDom), so that both
// are built by one piece of code from the layout tables.
class Dom {
public:
    // An element, by the number the document gave it.
    using Element = int;
    // The page's body, where the form is put.
    static constexpr Element kBody = -1;

    virtual ~Dom() = default;

    // A new element, appended to `parent`, carrying its control's name in
    // data-control unless `control` is empty.
    virtual Element make(const char* tag, Element parent, const std::string& control) = 0;
    virtual void attribute(Element element, const char* name, const std::string& value) = 0;
    virtual void style(Element element, const char* property, const std::string& value) = 0;
    // Its left, top, width and height styles, in CSS pixels: what every
    // box of the form is given, in one call rather than four.
    virtual void place(Element element, int left, int top, int width, int height) = 0;
    // The element's whole text; for an <input>, its value.
    virtual void text(Element element, const std::string& text) = 0;
    // Shown or hidden (the hidden attribute).
    virtual void shown(Element element, bool shown) = 0;
    // Markup put inside the element as it is: the picture's SVG.
    virtual void markup(Element element, const std::string& markup) = 0;
};

} // namespace web
