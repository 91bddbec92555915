/*
 * Builds a page in memory and writes it out as HTML text. The nodes lie in one flat vector and
 * refer to each other by index; make() hands the index out as the element's handle, and the
 * setters change the node it names. html() walks the body's elements in the order they were made,
 * and write() goes down through the children of each.
 */
#include "HtmlDom.h"

namespace web {
namespace {

// Works in one pass over the input, so the ampersand of an entity just added is not escaped again.
// Double quotes are covered because write() puts attribute values between them.
std::string escaped(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

} // namespace

Dom::Element HtmlDom::make(const char* tag, Element parent, const std::string& control)
{
    const auto element = static_cast<Element>(nodes_.size());
    // Pushed before the parent's child list is looked up: the push may move every node, and a
    // reference taken earlier would dangle.
    nodes_.push_back({tag, {}, {}, {}, {}, false, {}});
    if (!control.empty())
        set(nodes_.back().attributes, "data-control", control);
    (parent == kBody ? body_ : nodes_[static_cast<std::size_t>(parent)].children).push_back(element);
    return element;
}

void HtmlDom::set(std::vector<std::pair<std::string, std::string>>& pairs, const std::string& name,
                  const std::string& value)
{
    // A name keeps one entry and its first position: left set to 4px and then to 9px leaves one
    // pair, 9px.
    for (auto& pair : pairs)
        if (pair.first == name) {
            pair.second = value;
            return;
        }
    pairs.emplace_back(name, value);
}

void HtmlDom::attribute(Element element, const char* name, const std::string& value)
{
    set(nodes_[static_cast<std::size_t>(element)].attributes, name, value);
}

void HtmlDom::style(Element element, const char* property, const std::string& value)
{
    set(nodes_[static_cast<std::size_t>(element)].styles, property, value);
}

void HtmlDom::place(Element element, int left, int top, int width, int height)
{
    for (const auto& [property, pixels] :
         {std::pair{"left", left}, std::pair{"top", top}, std::pair{"width", width}, std::pair{"height", height}})
        style(element, property, std::to_string(pixels) + "px");
}

void HtmlDom::text(Element element, const std::string& text)
{
    Node& node = nodes_[static_cast<std::size_t>(element)];
    // An input has no content, so its text goes into the value attribute.
    if (node.tag == "input")
        set(node.attributes, "value", text);
    else
        node.text = text;
}

void HtmlDom::shown(Element element, bool shown) { nodes_[static_cast<std::size_t>(element)].hidden = !shown; }

void HtmlDom::markup(Element element, const std::string& markup)
{
    nodes_[static_cast<std::size_t>(element)].markup = markup;
}

void HtmlDom::write(std::string& out, Element element) const
{
    const Node& node = nodes_[static_cast<std::size_t>(element)];
    out += '<' + node.tag;
    for (const auto& [name, value] : node.attributes)
        out += ' ' + name + "=\"" + escaped(value) + '"';
    std::string style;
    // An empty value takes a property out of the output, though its entry stays in the list.
    for (const auto& [property, value] : node.styles)
        if (!value.empty())
            style += property + ':' + value + ';';
    if (!style.empty())
        out += " style=\"" + escaped(style) + '"';
    if (node.hidden)
        out += " hidden";
    out += '>';
    // An input has neither content nor an end tag in HTML.
    if (node.tag == "input")
        return;
    // The markup goes out unescaped, so it must be well-formed HTML already.
    out += escaped(node.text) + node.markup;
    for (const Element child : node.children)
        write(out, child);
    out += "</" + node.tag + ">\n";
}

std::string HtmlDom::html() const
{
    std::string out;
    for (const Element element : body_)
        write(out, element);
    return out;
}

} // namespace web
