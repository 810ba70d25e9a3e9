#include "process_html.h"

#include "i18n/translation.h"
#include "result_lines.h"

#include <algorithm>
#include <cassert>
#include <sstream>
#include <string_view>

#include "circuit_svg.h"
#include "engine/circuit/run_circuit.h"
#include "engine/karnaugh_map.h"
#include "grid_html.h"
#include "html_text.h"
#include "karnaugh_svg.h"
#include "page_writer.h"
#include "truth_table_html.h"

namespace bulex {
namespace {

std::string Title() {
    return BULEX_TR("Page", "Булекс — процесс вычислений");
}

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
.map,.circuit{max-width:100%;overflow-x:auto}
@media print{.scroll{max-height:none;overflow:visible}}
)";

// One view as the process window shows it on its page: the gluing table over the cover table.
void WriteView(PageWriter& page, const ProcessTables& tables, const ProcessView& view,
               CellColourClasses& colours) {
    std::string& out = page.Text();
    out += "<section id=\"";
    out += view.key;
    out += "\"><h2>";
    out += Translate("ProcessViews", view.caption.data());  // a literal, ended by its NUL
    out += "</h2>\n<h3>";
    out += BULEX_TR("Page", "Склеивание:");
    out += "</h3>\n";
    WriteGridHtml(page.Stream(), tables.*view.gluing, view.gluingName, colours);
    page.Text() += std::string("<h3>") + BULEX_TR("Page", "Таблица покрытий:") + "</h3>\n";
    WriteGridHtml(page.Stream(), tables.*view.cover, view.coverName, colours);
    page.Text() += "</section>\n";
}

// A minimal form with its parts kept whole: the line may break after a "V" between terms or a
// "•" between clauses only, never at the "-" of a negation.
void AppendFormula(std::string& out, std::string_view formula) {
    constexpr std::string_view kBetweenTerms = ")V(";
    constexpr std::string_view kBetweenClauses = ")•(";
    out += "<p class=\"formula\"><span>";
    for (std::size_t start = 0;;) {
        const std::size_t term = formula.find(kBetweenTerms, start);
        const std::size_t clause = formula.find(kBetweenClauses, start);
        const std::size_t end = std::min(term, clause);
        if (end == std::string_view::npos) {
            AppendEscapedHtml(out, formula.substr(start));
            break;
        }
        // The break comes before the next part's "(".
        const std::size_t next = end + (end == term ? kBetweenTerms : kBetweenClauses).size() - 1;
        AppendEscapedHtml(out, formula.substr(start, next - start));
        out += "</span><wbr/><span>";
        start = next;
    }
    out += "</span></p>\n";
}

void AppendKarnaughMap(std::string& out, const ProcessReport& report) {
    const RunData& run = report.run;
    if (report.chosenCover < run.coverItems.size())
        AppendFormula(out, LocalisedResultText(run.coverItems[report.chosenCover]));
    out += "<div class=\"map\">";
    out += KarnaughSvg(CoverMap(run, report.chosenCover, run.names));
    out += "</div>\n";
}

void AppendCircuit(std::string& out, const ProcessReport& report) {
    const DrawnCircuit drawn = DrawnCircuitOf(report.run, report.circuit.basis, report.chosenCover,
                                              report.circuit.netlist);
    if (!drawn.circuit) {
        out += "<p class=\"empty\">";
        AppendEscapedHtml(out, drawn.note);
        out += "</p>\n";
        return;
    }
    AppendFormula(out, LocalisedResultText(drawn.formula));
    out += "<div class=\"circuit\">";
    out += CircuitSvg(*drawn.circuit, report.circuit.symbols);
    out += "</div>\n";
}

void AppendSectionStart(std::string& out, std::string_view id, std::string_view heading) {
    out += "<section id=\"";
    out += id;
    out += "\"><h2>";
    out += heading;
    out += "</h2>\n";
}

void WriteBody(PageWriter& page, const ProcessReport& report, CellColourClasses& colours) {
    std::string& body = page.Text();
    body += "<h1>";
    body += Title();
    body += "</h1>\n";
    AppendSectionStart(body, "truth-table", BULEX_TR("Page", "Таблица истинности"));
    const std::vector<char> values = RunValues(report.run);
    WriteTruthTableHtml(page, "truth", report.run.names, {"F"},
                        {std::string(values.begin(), values.end())});
    body += "</section>\n";
    AppendSectionStart(body, "gluing", BULEX_TR("Page", "Склеивание"));
    WritePreformatted(page, "log", LocalisedResultText(report.log));
    body += "</section>\n";
    for (const ProcessView& view : ProcessTables::Views())
        WriteView(page, report.tables, view, colours);
    AppendSectionStart(body, "result", BULEX_TR("Page", "Результат"));
    WritePreformatted(page, "result-lines", LocalisedResultText(report.result));
    body += "</section>\n";
    AppendSectionStart(body, "karnaugh", BULEX_TR("Page", "Карта Карно"));
    AppendKarnaughMap(body, report);
    body += "</section>\n";
    page.Spill();
    AppendSectionStart(body, "circuit", BULEX_TR("Page", "Схема"));
    AppendCircuit(body, report);
    body += "</section>\n";
}

// The colours of every grid, so that their rules can stand in the head.
CellColourClasses ColoursOf(const ProcessTables& tables) {
    CellColourClasses colours;
    for (const ProcessView& view : ProcessTables::Views()) {
        colours.Collect(tables.*view.gluing);
        colours.Collect(tables.*view.cover);
    }
    return colours;
}

}  // namespace

void WriteProcessHtml(std::ostream& stream, const ProcessReport& report) {
    assert(report.run.n >= 1 && report.run.n <= 8);
    CellColourClasses colours = ColoursOf(report.tables);
    PageWriter page(stream);
    AppendPageHead(page.Text(), Title(), colours.StyleRules());
    WriteBody(page, report, colours);
    page.Text() += "</body>\n</html>\n";
}

void AppendPageHead(std::string& out, std::string_view title, std::string_view styleRules) {
    // The page's language, as the catalogue names it.
    out += std::string("<!DOCTYPE html>\n<html lang=\"") + BULEX_TR("Page", "ru") +
           "\">\n<head>\n<meta charset=\"utf-8\"/>\n";
    out += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"/>\n<title>";
    AppendEscapedHtml(out, title);
    out += "</title>\n<style>\n";
    out += kStyle;
    out += styleRules;
    out += "</style>\n</head>\n<body>\n";
}

std::string ProcessHtml(const ProcessReport& report) {
    std::ostringstream page;
    WriteProcessHtml(page, report);
    return std::move(page).str();
}

}  // namespace bulex
