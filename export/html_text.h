#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/rgb.h"

namespace bulex {

// Appends `utf8` as HTML or XML text or attribute value: & < > " ' become references, and the
// control characters XML cannot hold (all below U+0020 but tab, LF and CR) become U+FFFD.
void AppendEscapedHtml(std::string& out, std::string_view utf8);

// `utf8` escaped as AppendEscapedHtml does it.
std::string EscapeHtml(std::string_view utf8);

// The colour as CSS writes it: "#1F5FB4".
std::string CssColour(Rgb colour);

// The number in decimal, appended without a temporary string.
void AppendNumber(std::string& out, long long number);

}  // namespace bulex
