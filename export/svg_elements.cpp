/*
 * Appends SVG elements as text to the caller's string. Rectangles and lines go through
 * AppendShape, which closes the element itself, while AppendText writes both of its tags around
 * the content. Only that content is escaped: names and `rest` go in verbatim, so they must already
 * be valid XML.
 */
#include "svg_elements.h"

#include "html_text.h"

namespace bulex {
namespace {

void AppendRest(std::string& out, std::string_view rest) {
    if (rest.empty())
        return;
    out += ' ';
    out += rest;
}

}  // namespace

void AppendAttribute(std::string& out, std::string_view name, int value) {
    out += ' ';
    out += name;
    out += "=\"";
    AppendNumber(out, value);
    out += '"';
}

void AppendShape(std::string& out, std::string_view tag,
                 std::initializer_list<std::pair<std::string_view, int>> geometry,
                 std::string_view rest) {
    out += '<';
    out += tag;
    // Attributes keep the order of the list: {"x", 3}, {"y", 4} gives ` x="3" y="4"`.
    for (const auto& [name, value] : geometry)
        AppendAttribute(out, name, value);
    AppendRest(out, rest);
    out += "/>";
}

void AppendRect(std::string& out, int x, int y, int width, int height, std::string_view rest) {
    AppendShape(out, "rect", {{"x", x}, {"y", y}, {"width", width}, {"height", height}}, rest);
}

void AppendLine(std::string& out, int x1, int y1, int x2, int y2, std::string_view rest) {
    AppendShape(out, "line", {{"x1", x1}, {"y1", y1}, {"x2", x2}, {"y2", y2}}, rest);
}

void AppendText(std::string& out, int x, int y, std::string_view rest, std::string_view text) {
    out += "<text";
    AppendAttribute(out, "x", x);
    AppendAttribute(out, "y", y);
    AppendRest(out, rest);
    out += '>';
    AppendEscapedHtml(out, text);
    out += "</text>";
}

}  // namespace bulex
