#pragma once

#include <chrono>
#include <optional>

#include "engine/memory_budget.h"
#include "engine/search_monitor.h"
#include "system_cover_question.h"

namespace bulex {

// What a 0-1 program of a system's cover makes least: the price; or, for the terms cost, first
// the number of terms, then the letters of covers of at most a given number of terms. Two
// programs rather than one of weighted terms: on a random ROM of 8 words of 8 inputs the
// fewest terms alone are proved in 7 s, the weighted program's not in 60 s.
enum class SystemObjective { Price, TermCount, Letters };

// What one program's solve left: its best cover where it found one better than the
// incumbent, whether it ruled out every better one, and the bound it proved in the cost's own
// measure, where one holds.
struct SystemProgramSolved {
    std::optional<SystemCoverPick> found;
    bool proved = false;
    std::optional<int> bound;
    bool budgetSpent = false;  // ended by the memory budget, not the time
};

// Solves the program of `objective` over `question` (with `termLimit` > 0, of covers of at
// most that many terms) on the integer-programming solver (COIN-OR CBC over CLP), for covers
// better than `incumbent`, by `end`. The solver polls `monitor` at every simplex iteration and
// between its programs (a stop throws SearchStopped once it returns); its growth of the
// process is charged to `budget`: past it, as past `end`, the best cover found stands, with
// the bound proved so far.
SystemProgramSolved SolveSystemProgram(const SystemCoverQuestion& question,
                                       SystemObjective objective, int termLimit,
                                       const SystemCoverPick& incumbent,
                                       std::chrono::steady_clock::time_point end,
                                       SearchMonitor& monitor, MemoryBudget& budget);

}  // namespace bulex
