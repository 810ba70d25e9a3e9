#include "covering_mip.h"

#include <cassert>
#include <cmath>
#include <string>
#include <vector>

#include <CbcModel.hpp>
#include <CoinPackedMatrix.hpp>
#include <CoinPackedVector.hpp>
#include <OsiClpSolverInterface.hpp>

#include "solver_watch.h"

namespace bulex {

namespace {

// The cover table of the part as a 0-1 program over the part's rows.
void LoadProgram(const CoverProblem& problem, const CoverPart& part, const std::vector<int>& rows,
                 OsiClpSolverInterface& solver) {
    const int columns = static_cast<int>(rows.size());
    std::vector<int> columnOf(Index(problem.RowCount()), -1);
    for (int c = 0; c < columns; ++c)
        columnOf[Index(rows[Index(c)])] = c;
    CoinPackedMatrix matrix(false, 0, 0);
    matrix.setDimensions(0, columns);
    std::vector<double> rowLower;
    std::vector<double> rowUpper;
    part.sets.ForEach([&](std::size_t s) {
        CoinPackedVector constraint;
        problem.candidates[s].ForEachCommon(
            part.rows, [&](int r) { constraint.insert(columnOf[Index(r)], 1.0); });
        matrix.appendRow(constraint);
        rowLower.push_back(1.0);
        rowUpper.push_back(solver.getInfinity());
    });
    std::vector<double> cost;
    for (const int r : rows)
        cost.push_back(problem.rowCost[Index(r)]);
    const std::vector<double> lower(rows.size(), 0.0);
    const std::vector<double> upper(rows.size(), 1.0);
    solver.loadProblem(matrix, lower.data(), upper.data(), cost.data(), rowLower.data(),
                       rowUpper.data());
    for (int c = 0; c < columns; ++c)
        solver.setInteger(c);
    solver.messageHandler()->setLogLevel(0);
}

[[maybe_unused]] OpenSets CoveredBy(const CoverProblem& problem, const std::vector<int>& rows) {
    OpenSets covered;
    for (const int r : rows)
        covered |= problem.rowCovers[Index(r)];
    return covered;
}

// Only covers cheaper than `limit` + 1 are looked for. Two changes from the solver's defaults,
// measured on near-symmetric tables: no feasibility pump, which finds little below a given
// cutoff (11.5 s against 14.5 s over 80 of them), and three passes of cuts at the root rather
// than up to twenty, as the listing asks hundreds of alike questions whose cuts pay off early
// (30 s against 49 s over the six slowest of 8 arguments, the same over the 80).
void RunSolver(CbcModel& model, int limit) {
    const std::string cutoff = std::to_string(limit + 0.5);
    RunCbc(model, {"-cutoff", cutoff.c_str(), "-feas", "off", "-passC", "3"});
}

}  // namespace

std::optional<LeastCostCover> SolveCoveringMip(const CoverProblem& problem, const CoverPart& part,
                                               int limit, SearchMonitor& monitor,
                                               MemoryBudget& budget) {
    if (limit < 0)
        return std::nullopt;
    std::vector<int> rows;
    part.rows.ForEach([&rows](int r) { rows.push_back(r); });
    if (part.sets.None())
        return LeastCostCover{};

    std::optional<LeastCostCover> found;
    {
        SolverWatch watch(monitor, budget);
        OsiClpSolverInterface solver;
        LoadProgram(problem, part, rows, solver);
        CbcModel model(solver);
        model.messageHandler()->setLogLevel(0);
        WatchedEvents events(watch);
        model.passInEventHandler(&events);
        RunSolver(model, limit);
        // Nothing but our own handler stops it early: it was not given a limit of its own.
        assert(watch.Failed() || model.status() == 0);
        const double* solution = model.bestSolution();
        watch.RethrowFailure();
        if (solution != nullptr && model.getObjValue() < limit + 0.5) {
            LeastCostCover cover;
            for (std::size_t c = 0; c < rows.size(); ++c) {
                if (solution[c] > 0.5) {
                    cover.rows.push_back(rows[c]);
                    cover.cost += problem.rowCost[Index(rows[c])];
                }
            }
            assert((part.sets & ~CoveredBy(problem, cover.rows)).None());
            found = std::move(cover);
        }
    }
    return found;
}

}  // namespace bulex
