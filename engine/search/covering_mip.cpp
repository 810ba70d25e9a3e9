#include "covering_mip.h"

#include <cassert>
#include <cmath>
#include <string>
#include <vector>

#include <CbcModel.hpp>
#include <CglGomory.hpp>
#include <ClpSimplex.hpp>
#include <CoinPackedMatrix.hpp>
#include <CoinPackedVector.hpp>
#include <OsiClpSolverInterface.hpp>
#include <OsiCuts.hpp>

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
// (30 s against 49 s over the six slowest of 8 arguments, the same over the 80). Where the
// limit is the least cost, any gap is allowed: the first cover found ends the search; where a
// cover is likely then, the pump is what finds it soonest.
void RunSolver(CbcModel& model, int limit, LimitIs limitIs) {
    const std::string cutoff = std::to_string(limit + 0.5);
    const std::string gap = std::to_string(limit + 1);
    switch (limitIs) {
        case LimitIs::Loose:
            RunCbc(model, {"-cutoff", cutoff.c_str(), "-feas", "off", "-passC", "3"});
            break;
        case LimitIs::Least:
            RunCbc(model, {"-cutoff", cutoff.c_str(), "-feas", "off", "-passC", "3",
                           "-allowableGap", gap.c_str()});
            break;
        case LimitIs::LeastLikelyMet:
            RunCbc(model, {"-cutoff", cutoff.c_str(), "-passC", "3", "-allowableGap", gap.c_str()});
            break;
    }
}

// The rows of `rows` at 1 in `solution`, with their cost.
LeastCostCover CoverOf(const CoverProblem& problem, const std::vector<int>& rows,
                       const double* solution, const std::vector<bool>& skip) {
    LeastCostCover cover;
    for (std::size_t c = 0; c < rows.size(); ++c) {
        if (!skip[c] && solution[c] > 0.5) {
            cover.rows.push_back(rows[c]);
            cover.cost += problem.rowCost[Index(rows[c])];
        }
    }
    return cover;
}

// The linear solver's events, polling whichever watch the kept program has under way: its
// simplex outlives the watch of any one question.
class CurrentWatchIterations : public ClpEventHandler {
public:
    explicit CurrentWatchIterations(SolverWatch* const* current) : current_(current) {}
    ClpEventHandler* clone() const override { return new CurrentWatchIterations(*this); }
    int event(Event which) override {
        if (which != endOfIteration || *current_ == nullptr)
            return -1;
        return (*current_)->GoOn() ? -1 : 0;  // 0 ends the simplex, as stopped by an event
    }

private:
    SolverWatch* const* current_;
};

class KeptProgram final : public KeptCoveringProgram {
public:
    KeptProgram(const CoverProblem& problem, const CoverPart& part, SearchMonitor& monitor,
                MemoryBudget& budget)
        : problem_(problem), monitor_(monitor), budget_(budget) {
        part.rows.ForEach([this](int r) { rows_.push_back(r); });
        columnOf_.assign(Index(problem.RowCount()), -1);
        for (std::size_t c = 0; c < rows_.size(); ++c)
            columnOf_[Index(rows_[c])] = static_cast<int>(c);
        LoadProgram(problem, part, rows_, solver_);
        const CurrentWatchIterations iterations(&watching_);
        solver_.getModelPtr()->passInEventHandler(&iterations);
        SolverWatch watch(monitor_, budget_);
        Watching under(watching_, watch);
        solver_.initialSolve();
        watch.RethrowFailure();
        AddRootCuts(watch);
        charged_ =
            HeapBlockBytes(sizeof(double) * 8 *
                           static_cast<std::size_t>(solver_.getNumElements() +
                                                    solver_.getNumRows() + solver_.getNumCols()));
        budget_.Charge(charged_);
    }
    ~KeptProgram() override { budget_.Release(charged_); }
    KeptProgram(const KeptProgram&) = delete;
    KeptProgram& operator=(const KeptProgram&) = delete;

    std::optional<LeastCostCover> SolveWithin(const CoverPart& question,
                                              const std::vector<int>& taken, int limit) override {
        // A question the bound settles at once polls nothing within the solver.
        monitor_.Poll();
        if (limit < 0)
            return std::nullopt;
        if (auto settled = Settle(question, taken, limit))
            return std::move(*settled);
        // One the bound leaves open is solved afresh: the solver's own preprocessing and cuts
        // on the question alone branch less than on the whole part's program with its root
        // cuts (measured: 24.5 s against 33 s on a near-symmetric table of 8 arguments whose
        // listing branches on many questions).
        auto answer =
            SolveCoveringMip(problem_, question, limit, monitor_, budget_, tally_.Tight());
        tally_.Note(answer.has_value());
        return answer;
    }

private:
    // The answer of the question's linear program when it settles the question: none when
    // its bound passes the limit, its optimum when that is integral.
    std::optional<std::optional<LeastCostCover>> Settle(const CoverPart& question,
                                                        const std::vector<int>& taken, int limit) {
        SolverWatch watch(monitor_, budget_);
        Watching under(watching_, watch);
        const double within = Fix(question, taken, limit);
        solver_.resolve();
        watch.RethrowFailure();
        if (solver_.isProvenPrimalInfeasible())
            return std::optional<LeastCostCover>{};
        if (!solver_.isProvenOptimal())
            return std::nullopt;
        // The costs are integers: a bound above the limit leaves no cover within it.
        if (solver_.getObjValue() > within + kTolerance)
            return std::optional<LeastCostCover>{};
        if (Integral(solver_.getColSolution()))
            return CoverOf(problem_, rows_, solver_.getColSolution(), taken_);
        return std::nullopt;
    }

    static constexpr double kTolerance = 1e-6;

    // Sets the bounds of the question; the limit on the whole part's cost.
    double Fix(const CoverPart& question, const std::vector<int>& taken, int limit) {
        taken_.assign(rows_.size(), false);
        double within = limit;
        for (const int r : taken) {
            taken_[Index(columnOf_[Index(r)])] = true;
            within += problem_.rowCost[Index(r)];
        }
        for (std::size_t c = 0; c < rows_.size(); ++c) {
            const int column = static_cast<int>(c);
            const bool free = question.rows.Test(rows_[c]);
            solver_.setColBounds(column, taken_[c] ? 1.0 : 0.0, taken_[c] || free ? 1.0 : 0.0);
        }
        return within;
    }

    bool Integral(const double* solution) const {
        for (std::size_t c = 0; c < rows_.size(); ++c) {
            if (std::abs(solution[c] - std::round(solution[c])) > kTolerance)
                return false;
        }
        return true;
    }

    // Gomory cuts of the whole part's optimum: every cover of the part meets them, and so
    // every answer of a question with the rows taken. One round: without cuts the bound settles
    // few questions, and later rounds add denser cuts that slow each question's program more
    // than they settle (measured on the listing of a near-symmetric table of 8 arguments).
    void AddRootCuts(const SolverWatch& watch) {
        constexpr int kRounds = 1;
        CglGomory gomory;
        for (int round = 0; round < kRounds && solver_.isProvenOptimal(); ++round) {
            OsiCuts cuts;
            gomory.generateCuts(solver_, cuts);
            if (cuts.sizeRowCuts() == 0)
                break;
            solver_.applyCuts(cuts);
            solver_.resolve();
            watch.RethrowFailure();
        }
    }

    // Points the simplex's events at a question's watch while it is under way.
    struct Watching {
        Watching(SolverWatch*& slot, SolverWatch& watch) : slot_(slot) { slot_ = &watch; }
        ~Watching() { slot_ = nullptr; }
        Watching(const Watching&) = delete;
        Watching& operator=(const Watching&) = delete;
        SolverWatch*& slot_;
    };

    const CoverProblem& problem_;
    SearchMonitor& monitor_;
    MemoryBudget& budget_;
    std::vector<int> rows_;      // per column
    std::vector<int> columnOf_;  // per row of the table, -1 outside the part
    std::vector<bool> taken_;    // per column, of the question under way
    OsiClpSolverInterface solver_;
    SolverWatch* watching_ = nullptr;
    std::size_t charged_ = 0;
    AnswerTally tally_;  // of the questions solved afresh
};

}  // namespace

std::unique_ptr<KeptCoveringProgram> KeepCoveringProgram(const CoverProblem& problem,
                                                         const CoverPart& part,
                                                         SearchMonitor& monitor,
                                                         MemoryBudget& budget) {
    return std::make_unique<KeptProgram>(problem, part, monitor, budget);
}

std::optional<LeastCostCover> SolveCoveringMip(const CoverProblem& problem, const CoverPart& part,
                                               int limit, SearchMonitor& monitor,
                                               MemoryBudget& budget, LimitIs limitIs) {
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
        RunSolver(model, limit, limitIs);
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
