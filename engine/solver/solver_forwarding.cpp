// The solver headers' functions in an executable that loads the solver module: each forwards
// to the module's own, through its table.
#include <utility>

#include "solver_module.h"

namespace bulex {
namespace {

template <auto SolverEntry::*function, typename... Arguments>
decltype(auto) Forward(Arguments&&... arguments) {
    return (LoadedSolver().*function)(std::forward<Arguments>(arguments)...);
}

}  // namespace

std::optional<LeastCostCover> SolveCoveringMip(const CoverProblem& problem, const CoverPart& part,
                                               int limit, SearchMonitor& monitor,
                                               MemoryBudget& budget, LimitIs limitIs) {
    return Forward<&SolverEntry::solveCoveringMip>(problem, part, limit, monitor, budget, limitIs);
}

std::unique_ptr<KeptCoveringProgram> KeepCoveringProgram(const CoverProblem& problem,
                                                         const CoverPart& part,
                                                         SearchMonitor& monitor,
                                                         MemoryBudget& budget) {
    return Forward<&SolverEntry::keepCoveringProgram>(problem, part, monitor, budget);
}

SystemProgramSolved SolveSystemProgram(const SystemCoverQuestion& question,
                                       SystemObjective objective, int termLimit,
                                       const SystemCoverPick& incumbent,
                                       std::chrono::steady_clock::time_point end,
                                       SearchMonitor& monitor, MemoryBudget& budget) {
    return Forward<&SolverEntry::solveSystemProgram>(question, objective, termLimit, incumbent, end,
                                                     monitor, budget);
}

}  // namespace bulex
