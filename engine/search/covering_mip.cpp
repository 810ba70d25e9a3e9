#include "covering_mip.h"

#include <cassert>
#include <chrono>
#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include <CbcEventHandler.hpp>
#include <CbcModel.hpp>
#include <CbcSolver.hpp>
#include <CoinPackedMatrix.hpp>
#include <CoinPackedVector.hpp>
#include <OsiClpSolverInterface.hpp>

#include "engine/process_memory.h"

namespace bulex {

namespace {

// What the solver's callbacks share with the caller: it copies its handler for the models it
// makes, so they all point here.
struct Watch {
    Watch(SearchMonitor& watched, MemoryBudget& runBudget)
        : monitor(watched), budget(runBudget), residentAtStart(ResidentBytes()) {}

    SearchMonitor& monitor;
    MemoryBudget& budget;
    std::size_t residentAtStart;
    std::size_t charged = 0;
    std::exception_ptr failure;  // a stop or a budget overrun, thrown again once it returns
    std::chrono::steady_clock::time_point lastMemoryLook{};  // the first event looks

    // False once the solver must end.
    bool GoOn() {
        if (failure)
            return false;
        try {
            monitor.Poll();
            ChargeGrowth();
        } catch (...) {
            failure = std::current_exception();
            return false;
        }
        return true;
    }

    // The solver's growth of the process, charged as it grows; a look at the system's count
    // costs microseconds, so it is taken a few hundred times a second at most.
    void ChargeGrowth() {
        const auto now = std::chrono::steady_clock::now();
        if (now - lastMemoryLook < std::chrono::milliseconds(5))
            return;
        lastMemoryLook = now;
        const std::size_t resident = ResidentBytes();
        const std::size_t growth = resident > residentAtStart ? resident - residentAtStart : 0;
        if (growth <= charged)
            return;
        budget.Charge(growth - charged);
        charged = growth;
    }
};

class WatchedEvents : public CbcEventHandler {
public:
    explicit WatchedEvents(Watch& watch) : watch_(watch) {}
    CbcEventHandler* clone() const override { return new WatchedEvents(*this); }
    CbcAction event(CbcEvent) override { return watch_.GoOn() ? noAction : stop; }

private:
    Watch& watch_;
};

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

int NoCallback(CbcModel*, int) {
    return 0;
}

// Solves with the solver's own defaults (preprocessing, cuts, heuristics), as its command
// line does, on one thread; only covers cheaper than `limit` + 1 are looked for. Two changes,
// measured on near-symmetric tables: no feasibility pump, which finds little below a given
// cutoff (11.5 s against 14.5 s over 80 of them), and three passes of cuts at the root rather
// than up to twenty, as the listing asks hundreds of alike questions whose cuts pay off early
// (30 s against 49 s over the six slowest of 8 arguments, the same over the 80).
void RunSolver(CbcModel& model, int limit) {
    CbcSolverUsefulData settings;
    settings.noPrinting_ = true;
    settings.useSignalHandler_ = false;  // Ctrl+C is the program's own
    CbcMain0(model, settings);
    const std::string cutoff = std::to_string(limit + 0.5);
    const char* arguments[] = {"bulex",    "-log",   "0",     "-cutoff", cutoff.c_str(),
                               "-threads", "0",      "-feas", "off",     "-passC",
                               "3",        "-solve", "-quit"};
    CbcMain1(static_cast<int>(std::size(arguments)), arguments, model, NoCallback, settings);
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

    Watch watch(monitor, budget);
    std::optional<LeastCostCover> found;
    {
        OsiClpSolverInterface solver;
        LoadProgram(problem, part, rows, solver);
        CbcModel model(solver);
        model.messageHandler()->setLogLevel(0);
        WatchedEvents events(watch);
        model.passInEventHandler(&events);
        RunSolver(model, limit);
        // Nothing but our own handler stops it early: it was not given a limit of its own.
        assert(watch.failure || model.status() == 0);
        const double* solution = model.bestSolution();
        if (!watch.failure && solution != nullptr && model.getObjValue() < limit + 0.5) {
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
    budget.Release(watch.charged);
    if (watch.failure)
        std::rethrow_exception(watch.failure);
    return found;
}

}  // namespace bulex
