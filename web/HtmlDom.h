#pragma once

#include "Dom.h"

#include <string>
#include <utility>
#include <vector>

namespace web {

// A document kept as a tree and written out as static HTML: the page's
// form with no program behind it.
class HtmlDom final : public Dom {
public:
    Element make(const char* tag, Element parent, const std::string& control) override;
    void attribute(Element element, const char* name, const std::string& value) override;
    void style(Element element, const char* property, const std::string& value) override;
    void place(Element element, int left, int top, int width, int height) override;
    void text(Element element, const std::string& text) override;
    void shown(Element element, bool shown) override;
    void markup(Element element, const std::string& markup) override;

    // The body's elements as HTML, each with its style in a style attribute.
    std::string html() const;

private:
    struct Node {
        std::string tag;
        std::vector<std::pair<std::string, std::string>> attributes;
        std::vector<std::pair<std::string, std::string>> styles;
        std::string text;   // escaped when written
        std::string markup; // written as it is
        bool hidden = false;
        std::vector<Element> children;
    };
    static void set(std::vector<std::pair<std::string, std::string>>& pairs, const std::string& name,
                    const std::string& value);
    void write(std::string& out, Element element) const;

    std::vector<Node> nodes_;
    std::vector<Element> body_;
};

} // namespace web
