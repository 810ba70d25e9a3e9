#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/process_tables.h"
#include "engine/run_data.h"
#include "export/circuit_svg.h"

namespace bulex {

// What the process page shows of a finished run.
struct ProcessReport {
    const RunData& run;           // a run that ended normally
    const ProcessTables& tables;  // the six grids as they stand (highlighting included)
    std::string_view log;         // the gluing log, UTF-8, CR LF line ends
    std::string_view result;      // the run's result lines, UTF-8, CR LF line ends
    std::size_t chosenCover = 0;  // into run.minimalCovers: the map's cover
    // The circuit's basis and symbols: of the chosen cover, or in ИЛИ-НЕ of the first
    // conjunctive form, which no list chooses.
    CircuitChoice circuit = {};
};

// The whole process as one self-contained HTML5 document in UTF-8 (an embedded style, no
// scripts, no external files): the truth table, the gluing log, the three views with their
// gluing and cover tables, the result, the Karnaugh map of the chosen cover and its circuit
// (in ИЛИ-НЕ, the first conjunctive form's; a note where the run has no such form). Every text is
// escaped, and void elements are closed ("<br/>"), so the page is well-formed XML too.
// The page reaches `stream` as it is produced, in pieces of some tens of kilobytes.
void WriteProcessHtml(std::ostream& stream, const ProcessReport& report);

// The same page as one string, for pages that are small enough.
std::string ProcessHtml(const ProcessReport& report);

// The start of a page in the process page's manner, up to its <body>: the same head and style,
// `styleRules` after the page's own, titled `title` (plain text, escaped here). The page ends
// with "</body>\n</html>\n".
void AppendPageHead(std::string& out, std::string_view title, std::string_view styleRules);

}  // namespace bulex
