#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/run_host.h"
#include "engine/run_outcome.h"
#include "engine/term.h"
#include "function_system.h"
#include "system_cover_table.h"
#include "system_implicants.h"
#include "system_search.h"

namespace bulex {

struct SystemRunParams {
    SystemSearchParams search;
    // Also minimise the negated system: the outputs' minimal conjunctive forms, for the NOR
    // circuit and the page.
    bool conjunctiveForms = false;
    std::size_t memoryBudgetBytes = std::size_t{1} << 30;
};

// One polarity of a system minimised: its gluing, cover table and least cover.
struct SystemMinimisation {
    SystemGluing gluing;
    SystemCoverTable table;
    SystemCover cover;

    // The distinct terms of the cover, in column order.
    std::vector<Term> Terms() const;
    // Output o's terms, in column order.
    std::vector<Term> OutputTerms(int output) const;
    // The number of outputs that take the cover's term `index` (into Terms()).
    int Users(std::size_t index) const;
};

struct SystemOutcome {
    RunEnding ending = RunEnding::Abandoned;
    bool refused = false;  // abandoned because the system was refused, with a message
    FunctionSystem system;
    std::optional<SystemMinimisation> forms;     // after a normal end
    std::optional<SystemMinimisation> negation;  // with SystemRunParams::conjunctiveForms
    std::string resultText;                      // the lines the result box gets, CR LF each

    bool Normal() const { return ending == RunEnding::Normal; }
};

// Minimises `system` as one, with the run's three endings: a refused system and a failure
// reach `host` as one message; a stop request read from the status file abandons it. Shows
// the busy pointer and the progress bar while it works, writes the count of columns outside
// the core to the status file and starts the stop program on a long search, and writes
// "finished" at every end, as the single run does.
SystemOutcome RunSystemMinimisation(const FunctionSystem& system, const SystemRunParams& params,
                                    RunHost& host);

}  // namespace bulex
