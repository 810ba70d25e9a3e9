#pragma once

#include <ostream>

#include "cli_options.h"
#include "engine/answer_check.h"
#include "engine/circuit/netlist.h"
#include "engine/process_tables.h"
#include "engine/run_data.h"
#include "json_report.h"

namespace bulex::cli {

// Writes what bulex-cli prints after a run that ended normally: the result lines, after the
// gluing log's with --log, and the verdict on the answer of --check, each ended by LF; with
// --json the run's report instead, with the process tables for --tables and the netlist of
// `circuit` where one is given.
void WriteRunOutput(std::ostream& out, const CliOptions& options, const RunData& data,
                    const ProcessTables& tables, const RunTexts& texts,
                    const AnswerVerdict* verdict = nullptr, const Netlist* circuit = nullptr);

}  // namespace bulex::cli
