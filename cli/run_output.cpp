#include "run_output.h"

#include "export/result_lines.h"
#include "text_lines.h"

namespace bulex::cli {

void WriteRunOutput(std::ostream& out, const CliOptions& options, const RunData& data,
                    const ProcessTables& tables, const RunTexts& texts,
                    const AnswerVerdict* verdict, const Netlist* circuit) {
    if (options.json) {
        WriteRunReport(out, data, texts, options.tables ? &tables : nullptr, verdict, circuit);
        return;
    }
    if (options.log)
        WriteLfLines(out, LocalisedResultText(texts.log));
    WriteLfLines(out, LocalisedResultText(texts.result));
    if (verdict)
        out << verdict->text << '\n';
}

}  // namespace bulex::cli
