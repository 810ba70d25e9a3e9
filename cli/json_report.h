#pragma once

#include <QJsonObject>
#include <string>
#include <vector>

#include "engine/grid.h"
#include "engine/process_tables.h"
#include "engine/run_data.h"

namespace bulex::cli {

// The texts of a run as lines without their ends.
struct RunTexts {
    std::vector<std::string> result;
    std::vector<std::string> log;
};

// The run's data as one object: arguments, names, target, gluingMode, primeImplicants, core,
// freeImplicantCount, openSetCount, combinationTotal (null without a search), minimalCovers,
// minimalCoverCount (decimal digits, null when not counted), minimalCoverCountKnown,
// complexity, result and log. Implicants are numbered from 1, as the user sees them.
QJsonObject RunReport(const RunData& data, const RunTexts& texts);

// One grid: rows, cols, fixedRows, fixedCols, colWidth (null where never set), text (rows of
// cell texts), struck ([row, col] pairs) and background ([row, col, colour] for colours other
// than the default), both in row-major order.
QJsonObject GridReport(const Grid& grid);

// The six process tables under their grid names.
QJsonObject TablesReport(const ProcessTables& tables);

}  // namespace bulex::cli
