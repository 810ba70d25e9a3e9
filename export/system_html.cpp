#include "system_html.h"

#include "i18n/translation.h"
#include "result_lines.h"

#include <algorithm>
#include <cassert>
#include <string_view>
#include <vector>

#include "engine/system/system_text.h"
#include "engine/term.h"
#include "grid_html.h"
#include "html_text.h"
#include "page_writer.h"
#include "process_html.h"
#include "truth_table_html.h"

namespace bulex {
namespace {

std::string PageTitle() {
    return BULEX_TR("Page", "Булекс — система функций");
}
// As the process page shows its chosen cover.
constexpr Rgb kChosenColour = kYellow;

// `text` escaped in a cell of `tag` ("th" or "td"), of the classes `classes` unless empty.
void AppendCell(std::string& out, std::string_view tag, std::string_view text,
                std::string_view classes = {}) {
    out += '<';
    out += tag;
    if (!classes.empty()) {
        out += " class=\"";
        out += classes;
        out += '"';
    }
    out += '>';
    AppendEscapedHtml(out, text);
    out += "</";
    out += tag;
    out += '>';
}

std::string ChosenClass() {
    std::string name;
    CellColourClasses().AppendClassOf(name, kChosenColour);
    return name;
}

// "011": the set's digits, argument 1 first.
std::string SetDigits(int set, int n) {
    std::string digits;
    for (int j = 1; j <= n; ++j)
        digits += (set & ArgumentBit(n, j)) != 0 ? '1' : '0';
    return digits;
}

bool Holds(const std::vector<int>& ascending, int value) {
    return std::binary_search(ascending.begin(), ascending.end(), value);
}

void AppendHeading(std::string& out, std::string_view heading) {
    out += "<h3>";
    out += heading;
    out += "</h3>\n";
}

void AppendTableStart(std::string& out, std::string_view id, std::string_view classes) {
    out += "<div class=\"scroll\"><table class=\"grid";
    if (!classes.empty()) {
        out += ' ';
        out += classes;
    }
    out += "\" id=\"";
    out += id;
    out += "\">";
}

constexpr std::string_view kTableEnd = "</tbody></table></div>\n";

void WriteTruthTable(PageWriter& section, const FunctionSystem& system) {
    AppendHeading(section.Text(), BULEX_TR("Page", "Таблица истинности:"));
    WriteTruthTableHtml(section, "system-truth", system.names, system.outputNames, system.outputs);
}

void WritePrimes(PageWriter& section, const FunctionSystem& system,
                 const SystemMinimisation& forms) {
    std::string& out = section.Text();
    AppendHeading(out, BULEX_TR("Page", "Простые импликанты системы:"));
    if (forms.table.primes.empty()) {
        out += std::string("<p class=\"empty\">") +
               BULEX_TR("Page", "Простых импликант нет: все выходы равны 0.") + "</p>\n";
        return;
    }
    AppendTableStart(out, "system-primes", {});
    out += "<thead><tr>";
    for (const std::string_view heading :
         {std::string_view("№"), std::string_view(BULEX_TR("Page", "Конъюнкция")),
          std::string_view(BULEX_TR("Page", "Куб")), std::string_view(BULEX_TR("Page", "Выходы"))})
        AppendCell(out, "th", heading);
    out += "</tr></thead>\n<tbody>";
    const std::string chosen = ChosenClass();
    std::string number;
    for (std::size_t column = 0; column < forms.table.primes.size(); ++column) {
        const SystemImplicant& prime = forms.table.primes[column];
        const std::string_view classes = Holds(forms.cover.columns, static_cast<int>(column))
                                             ? std::string_view(chosen)
                                             : std::string_view();
        number.clear();
        AppendNumber(number, static_cast<long long>(column) + 1);
        out += "<tr>";
        AppendCell(out, "td", number, classes);
        AppendCell(out, "td", SystemTermText(prime.term, system.names), classes);
        AppendCell(out, "td", TermString(prime.term, system.n), classes);
        AppendCell(out, "td", SystemOutputNames(system, prime.outputs), classes);
        out += "</tr>\n";
        section.Spill();
    }
    out += kTableEnd;
}

// The classes of a cover table's cell in `column`: centred, the core's marked, the chosen
// cover's in its colour.
std::string CoverCellClasses(const SystemMinimisation& forms, int column, bool header,
                             const std::string& chosen) {
    std::string classes = "c";
    if (header && Holds(forms.table.core, column))
        classes += " core";
    if (Holds(forms.cover.columns, column))
        classes += ' ' + chosen;
    return classes;
}

void AppendCoverHead(std::string& out, const FunctionSystem& system,
                     const SystemMinimisation& forms, const std::vector<std::string>& classes) {
    const int columns = static_cast<int>(forms.table.primes.size());
    out += "<thead><tr>";
    AppendCell(out, "th", BULEX_TR("Page", "Выход"));
    AppendCell(out, "th", BULEX_TR("Page", "Набор"));
    std::string label;
    for (int column = 0; column < columns; ++column) {
        const SystemImplicant& prime = forms.table.primes[static_cast<std::size_t>(column)];
        out += "<th class=\"";
        out += classes[static_cast<std::size_t>(column)];
        out += "\">";
        AppendEscapedHtml(out, SystemTermText(prime.term, system.names));
        out += "<br/>#";
        AppendNumber(out, column + 1);
        out += "</th>";
    }
    out += std::string("</tr>\n<tr><th colspan=\"2\">") + BULEX_TR("Page", "Ядро") + "</th>";
    for (int column = 0; column < columns; ++column) {
        AppendCell(out, "th", Holds(forms.table.core, column) ? "*" : "",
                   classes[static_cast<std::size_t>(column)]);
    }
    out += "</tr></thead>\n";
}

void WriteCoverTable(PageWriter& section, const FunctionSystem& system,
                     const SystemMinimisation& forms) {
    const SystemCoverTable& table = forms.table;
    std::string& out = section.Text();
    AppendHeading(out, BULEX_TR("Page", "Таблица покрытий:"));
    if (table.rows.empty()) {
        out += std::string("<p class=\"empty\">") +
               BULEX_TR("Page", "Таблица пуста: ни один выход не равен 1.") + "</p>\n";
        return;
    }
    const std::string chosen = ChosenClass();
    const int columns = static_cast<int>(table.primes.size());
    std::vector<std::string> headerClasses;
    std::vector<std::string> cellClasses;
    for (int column = 0; column < columns; ++column) {
        headerClasses.push_back(CoverCellClasses(forms, column, true, chosen));
        cellClasses.push_back(CoverCellClasses(forms, column, false, chosen));
    }
    AppendTableStart(out, "system-cover", "fixed-col");
    AppendCoverHead(out, system, forms, headerClasses);
    out += "<tbody>";
    std::string set;
    for (const SystemRow& row : table.rows) {
        out += "<tr>";
        AppendCell(out, "th", system.outputNames[static_cast<std::size_t>(row.output)]);
        set.clear();
        AppendNumber(set, row.set);
        set += " (" + SetDigits(row.set, system.n) + ")";
        AppendCell(out, "th", set);
        for (int column = 0; column < columns; ++column) {
            AppendCell(out, "td", table.CoversRow(column, row) ? "V" : "",
                       cellClasses[static_cast<std::size_t>(column)]);
        }
        out += "</tr>\n";
        section.Spill();
    }
    out += kTableEnd;
}

void WriteConjunctiveForms(PageWriter& section, const FunctionSystem& system,
                           const SystemMinimisation& negation) {
    std::string lines;
    for (int output = 0; output < system.OutputCount(); ++output)
        lines += system.outputNames[static_cast<std::size_t>(output)] + "=" +
                 SystemConjunctiveForm(system, negation, output) + "\r\n";
    AppendHeading(section.Text(), BULEX_TR("Page", "Конъюнктивные формы (по отрицанию системы):"));
    WritePreformatted(section, "system-cnf", lines);
}

}  // namespace

void WriteSystemHtml(std::ostream& out, const FunctionSystem& system,
                     const SystemMinimisation& forms, SystemCost cost,
                     const std::optional<SystemMinimisation>& negation) {
    assert(system.n >= 1 && system.n <= 8);
    assert(system.outputNames.size() == system.outputs.size());
    PageWriter section(out);
    section.Text() += std::string("<section id=\"system\"><h2>") +
                      BULEX_TR("Page", "Система функций") + "</h2>\n";
    WriteTruthTable(section, system);
    WritePrimes(section, system, forms);
    WriteCoverTable(section, system, forms);
    AppendHeading(section.Text(), BULEX_TR("Page", "Результат:"));
    WritePreformatted(section, "system-result",
                      LocalisedResultText(SystemResultText(system, forms, cost)));
    if (negation)
        WriteConjunctiveForms(section, system, *negation);
    section.Text() += "</section>\n";
}

std::string SystemStyleRules() {
    CellColourClasses colours;
    std::string unused;
    colours.AppendClassOf(unused, kChosenColour);
    return colours.StyleRules() + ".grid .core{font-weight:bold}\n";
}

void WriteSystemPage(std::ostream& out, const FunctionSystem& system,
                     const SystemMinimisation& forms, SystemCost cost,
                     const std::optional<SystemMinimisation>& negation) {
    std::string head;
    AppendPageHead(head, PageTitle(), SystemStyleRules());
    head += "<h1>";
    head += PageTitle();
    head += "</h1>\n";
    out << head;
    WriteSystemHtml(out, system, forms, cost, negation);
    out << "</body>\n</html>\n";
}

}  // namespace bulex
