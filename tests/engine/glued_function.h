#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/function_lists.h"
#include "engine/gluing.h"
#include "engine/memory_budget.h"
#include "engine/process_tables.h"
#include "engine/progress_bar.h"
#include "engine/run_data.h"
#include "engine/stop_check.h"
#include "tests/support/recording_host.h"

namespace bulex::test {

// A literal truth table's function lists and gluing, as the run builds them; the tests of the
// stages after gluing carry on from here, with the same budget and stop check.
struct GluedFunction : StageHarness {
    RunData data;
    ProcessTables tables;

    explicit GluedFunction(std::string_view values, GluingOutputMode mode = GluingOutputMode::Short,
                           char target = '1', std::vector<std::string> names = {}) {
        data.targetValue = target;
        data.gluingMode = mode;
        BuildFunctionLists(TableOf(values, std::move(names)), data);
        params.gluingMode = mode;
        params.negate = target == '0';
        GlueTerms(data, tables, context);
    }
};

}  // namespace bulex::test
