#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace bulex {

// The SVG elements the circuit and the Karnaugh map are drawn with, each appended to `out`: its
// integer geometry first, then the `rest` of its attributes as given, after a space unless empty.

// ` name="value"`.
void AppendAttribute(std::string& out, std::string_view name, int value);

// An empty element: `<tag` and the geometry, then `rest`.
void AppendShape(std::string& out, std::string_view tag,
                 std::initializer_list<std::pair<std::string_view, int>> geometry,
                 std::string_view rest);

void AppendRect(std::string& out, int x, int y, int width, int height, std::string_view rest);

void AppendLine(std::string& out, int x1, int y1, int x2, int y2, std::string_view rest);

// `rest` holds the anchor, size and colour attributes; the text is escaped here.
void AppendText(std::string& out, int x, int y, std::string_view rest, std::string_view text);

}  // namespace bulex
