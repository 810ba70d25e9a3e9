#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace bulex::cli {

// Calls `visit` with each line of a text whose lines end with CR LF or LF, without its end.
// A last line without a line end is a line too; a text ending in a line end has no empty last
// line.
template <class Visit>
void ForEachLine(std::string_view text, Visit&& visit) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        visit(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
}

// The lines of `text` as ForEachLine finds them.
std::vector<std::string> SplitLines(std::string_view text);

// Each line followed by a single LF.
std::string JoinLines(const std::vector<std::string>& lines);

// Writes JoinLines(SplitLines(text)) to `out`, in pieces of some kilobytes: a gluing log can
// take tens of megabytes.
void WriteLfLines(std::ostream& out, std::string_view text);

}  // namespace bulex::cli
