#include "truth_table_html.h"

#include <cassert>

#include "engine/term.h"
#include "html_text.h"

namespace bulex {
namespace {

void AppendHeaderCell(std::string& out, std::string_view text) {
    out += "<th>";
    AppendEscapedHtml(out, text);
    out += "</th>";
}

void AppendDataCell(std::string& out, std::string_view text) {
    out += "<td>";
    out += text;  // digits and values only
    out += "</td>";
}

}  // namespace

void WriteTruthTableHtml(PageWriter& page, std::string_view id,
                         const std::vector<std::string>& names,
                         const std::vector<std::string>& outputNames,
                         const std::vector<std::string>& columns) {
    assert(outputNames.size() == columns.size());
    const int n = static_cast<int>(names.size());
    std::string& out = page.Text();
    out += "<div class=\"scroll\"><table class=\"grid truth\" id=\"";
    out += id;
    out += "\"><thead><tr>";
    AppendHeaderCell(out, "№");
    for (const std::string& name : names)
        AppendHeaderCell(out, name);
    for (const std::string& name : outputNames)
        AppendHeaderCell(out, name);
    out += "</tr></thead>\n<tbody>";
    std::string number;
    for (int set = 0; set < (1 << n); ++set) {
        out += "<tr>";
        number.clear();
        AppendNumber(number, set);
        AppendDataCell(out, number);
        for (int j = 1; j <= n; ++j)
            AppendDataCell(out, (set & ArgumentBit(n, j)) ? "1" : "0");
        for (const std::string& column : columns)
            AppendDataCell(out, std::string_view(&column[static_cast<std::size_t>(set)], 1));
        out += "</tr>\n";
        page.Spill();
    }
    out += "</tbody></table></div>\n";
}

}  // namespace bulex
