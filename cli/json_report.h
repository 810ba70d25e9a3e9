#pragma once

#include <ostream>
#include <string_view>

#include "engine/answer_check.h"
#include "engine/circuit/netlist.h"
#include "engine/process_tables.h"
#include "engine/run_data.h"
#include "json_writer.h"

namespace bulex::cli {

// The texts of a run as the run wrote them, lines ended by CR LF.
struct RunTexts {
    std::string_view result;
    std::string_view log;
};

// Writes the run's data to `out` as one JSON object, laid out as QJsonDocument::Indented writes it,
// with its members in ascending order: arguments, check (with `check` only: complexity, null for
// a formula that is neither form, differingSets, equivalent, minimal, null where not judged,
// and verdict, the line the text output ends with), circuit (with `circuit` only: the netlist as
// WriteCircuit writes it), cnfComplexity (with the conjunctive forms
// only), combinationTotal (null without a search),
// complexity, core, freeImplicantCount, gluingMode, log, minimalCnfs (the conjunctive forms
// formulas, with them only), minimalCoverCount (decimal digits, null
// when not counted), minimalCoverCountKnown, minimalCovers, names, openSetCount, primeImplicants,
// result, target; with `tables`, also tables: the six process tables under their grid names.
// Implicants are numbered from 1, as the user sees them; result and log hold the texts' lines
// without their ends.
//
// A grid is an object of rows, cols, fixedRows, fixedCols, colWidth (null where never set),
// text (rows of cell texts), struck ([row, col] pairs) and background ([row, col, colour] for
// colours other than the default), both in row-major order.
// The lines of `text`, without their ends, as one array of strings.
void LineArray(JsonWriter& json, std::string_view text);

void WriteRunReport(std::ostream& out, const RunData& data, const RunTexts& texts,
                    const ProcessTables* tables = nullptr, const AnswerVerdict* check = nullptr,
                    const Netlist* circuit = nullptr);

}  // namespace bulex::cli
