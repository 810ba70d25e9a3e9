#include "process_html.h"

#include <cassert>
#include <string_view>

#include "engine/karnaugh_map.h"
#include "grid_html.h"
#include "html_text.h"
#include "karnaugh_svg.h"

namespace bulex {
namespace {

constexpr std::string_view kTitle = "Булекс — процесс вычислений";

// Colour rules come after these, as ".grid .bgFFFF00": they outrank the headers' grey. A struck
// term is lighter, and its strike line runs over the upper half of the letters: a minus lies at
// the middle of the text, which a cell centres.
constexpr std::string_view kStyle = R"(body{margin:16px 24px;color:#111;background:#fff;
font-family:"DejaVu Sans","Liberation Sans",Arial,sans-serif;font-size:14px}
h1{font-size:22px;margin:0 0 8px}
h2{font-size:18px;margin:28px 0 8px;padding-bottom:2px;border-bottom:1px solid #bbb}
h3{font-size:15px;font-weight:normal;margin:14px 0 6px}
pre,.grid,.formula{font-family:"Courier New","Liberation Mono","DejaVu Sans Mono",monospace;
font-size:13px}
pre{margin:0;padding:6px 10px;background:#f6f6f6;border:1px solid #ccc}
.scroll{display:inline-block;max-width:100%;max-height:36em;overflow:auto;vertical-align:top}
pre.scroll{display:block;box-sizing:border-box}
.grid{border-collapse:collapse;background:#fff}
.grid th,.grid td{border:1px solid #999;padding:2px 6px;white-space:nowrap;text-align:left}
.grid th{background:#e8e8e8;font-weight:normal}
.grid thead th{position:sticky;top:0;z-index:1}
.grid.fixed-col tbody th:first-child{position:sticky;left:0}
.grid .c,.truth td,.truth th{text-align:center}
.grid .s{position:relative;color:#767676}
.grid .s::after{content:"";position:absolute;left:3px;right:3px;top:calc(50% - .3em);
border-top:1px solid #B00000}
.empty{color:#555;font-style:italic}
.formula{margin:0 0 8px;font-size:15px}
.formula span{white-space:nowrap}
.map{max-width:100%;overflow-x:auto}
@media print{.scroll{max-height:none;overflow:visible}}
)";

// A CR LF text as preformatted lines.
void AppendPreformatted(std::string& out, std::string_view id, std::string_view crLfText) {
    out += "<pre class=\"scroll\" id=\"";
    out += id;
    out += "\">";
    std::string lfText;
    lfText.reserve(crLfText.size());
    for (std::size_t i = 0; i < crLfText.size(); ++i) {
        if (crLfText[i] == '\r' && i + 1 < crLfText.size() && crLfText[i + 1] == '\n')
            continue;
        lfText += crLfText[i];
    }
    AppendEscapedHtml(out, lfText);
    out += "</pre>\n";
}

void AppendHeaderCell(std::string& out, std::string_view text) {
    out += "<th>";
    AppendEscapedHtml(out, text);
    out += "</th>";
}

void AppendDataCell(std::string& out, std::string_view text) {
    out += "<td>";
    out += text;  // digits only
    out += "</td>";
}

// "№", the argument names and "F"; per set its number, its digits (argument 1 first) and value.
void AppendTruthTable(std::string& out, const RunData& run) {
    const std::vector<char> values = RunValues(run);
    out += "<div class=\"scroll\"><table class=\"grid truth\" id=\"truth\"><thead><tr>";
    AppendHeaderCell(out, "№");
    for (const std::string& name : run.names)
        AppendHeaderCell(out, name);
    AppendHeaderCell(out, "F");
    out += "</tr></thead>\n<tbody>";
    std::string number;
    for (int set = 0; set < (1 << run.n); ++set) {
        out += "<tr>";
        number.clear();
        AppendNumber(number, set);
        AppendDataCell(out, number);
        for (int j = 1; j <= run.n; ++j)
            AppendDataCell(out, (set & ArgumentBit(run.n, j)) ? "1" : "0");
        AppendDataCell(out, std::string_view(&values[static_cast<std::size_t>(set)], 1));
        out += "</tr>\n";
    }
    out += "</tbody></table></div>\n";
}

// One view as the process window shows it on its page: the gluing table over the cover table.
void AppendView(std::string& out, const ProcessTables& tables, const ProcessView& view,
                CellColourClasses& colours) {
    out += "<section id=\"";
    out += view.key;
    out += "\"><h2>";
    out += view.caption;
    out += "</h2>\n<h3>Склеивание:</h3>\n";
    AppendGridHtml(out, tables.*view.gluing, view.gluingName, colours);
    out += "<h3>Таблица покрытий:</h3>\n";
    AppendGridHtml(out, tables.*view.cover, view.coverName, colours);
    out += "</section>\n";
}

// A minimal form with its terms kept whole: the line may break after a "V" only, never at
// the "-" of a negation.
void AppendFormula(std::string& out, std::string_view formula) {
    constexpr std::string_view kBetweenTerms = ")V(";
    out += "<p class=\"formula\"><span>";
    for (std::size_t start = 0;;) {
        const std::size_t end = formula.find(kBetweenTerms, start);
        if (end == std::string_view::npos) {
            AppendEscapedHtml(out, formula.substr(start));
            break;
        }
        AppendEscapedHtml(out, formula.substr(start, end + 2 - start));
        out += "</span><wbr/><span>";
        start = end + 2;
    }
    out += "</span></p>\n";
}

void AppendKarnaughMap(std::string& out, const ProcessReport& report) {
    const RunData& run = report.run;
    if (report.chosenCover < run.coverItems.size())
        AppendFormula(out, run.coverItems[report.chosenCover]);
    out += "<div class=\"map\">";
    out += KarnaughSvg(CoverMap(run, report.chosenCover, run.names));
    out += "</div>\n";
}

void AppendSectionStart(std::string& out, std::string_view id, std::string_view heading) {
    out += "<section id=\"";
    out += id;
    out += "\"><h2>";
    out += heading;
    out += "</h2>\n";
}

std::string Body(const ProcessReport& report, CellColourClasses& colours) {
    std::string body;
    body.reserve(report.log.size() + report.result.size() + 65536);
    body += "<h1>";
    body += kTitle;
    body += "</h1>\n";
    AppendSectionStart(body, "truth-table", "Таблица истинности");
    AppendTruthTable(body, report.run);
    body += "</section>\n";
    AppendSectionStart(body, "gluing", "Склеивание");
    AppendPreformatted(body, "log", report.log);
    body += "</section>\n";
    for (const ProcessView& view : ProcessTables::Views())
        AppendView(body, report.tables, view, colours);
    AppendSectionStart(body, "result", "Результат");
    AppendPreformatted(body, "result-lines", report.result);
    body += "</section>\n";
    AppendSectionStart(body, "karnaugh", "Карта Карно");
    AppendKarnaughMap(body, report);
    body += "</section>\n";
    return body;
}

}  // namespace

std::string ProcessHtml(const ProcessReport& report) {
    assert(report.run.n >= 1 && report.run.n <= 8);
    CellColourClasses colours;
    const std::string body = Body(report, colours);
    const std::string colourRules = colours.StyleRules();

    std::string page;
    page.reserve(body.size() + kStyle.size() + colourRules.size() + 512);
    page += "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\"/>\n";
    page += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"/>\n<title>";
    page += kTitle;
    page += "</title>\n<style>\n";
    page += kStyle;
    page += colourRules;
    page += "</style>\n</head>\n<body>\n";
    page += body;
    page += "</body>\n</html>\n";
    return page;
}

}  // namespace bulex
