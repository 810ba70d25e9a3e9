#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bulex::cli {

// The lines of a text whose lines end with CR LF or LF, without their ends. A last line
// without a line end is a line too; a text ending in a line end has no empty last line.
std::vector<std::string> SplitLines(std::string_view text);

// Each line followed by a single LF.
std::string JoinLines(const std::vector<std::string>& lines);

}  // namespace bulex::cli
