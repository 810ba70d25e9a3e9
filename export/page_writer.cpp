#include "page_writer.h"

#include "html_text.h"

namespace bulex {

void WritePreformatted(PageWriter& page, std::string_view id, std::string_view crLfText) {
    std::string& out = page.Text();
    out += "<pre class=\"scroll\" id=\"";
    out += id;
    out += "\">";
    std::string line;
    for (std::size_t start = 0; start < crLfText.size();) {
        std::size_t end = crLfText.find('\n', start);
        end = end == std::string_view::npos ? crLfText.size() : end + 1;
        line.assign(crLfText.substr(start, end - start));
        if (line.size() >= 2 && line[line.size() - 2] == '\r' && line.back() == '\n')
            line.erase(line.size() - 2, 1);
        AppendEscapedHtml(out, line);
        page.Spill();
        start = end;
    }
    out += "</pre>\n";
}

}  // namespace bulex
