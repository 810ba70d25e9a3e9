#include "system_cover_mip.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <CbcModel.hpp>
#include <CoinPackedMatrix.hpp>
#include <CoinPackedVector.hpp>
#include <OsiClpSolverInterface.hpp>

#include "solver_watch.h"
#include "system_covers.h"

namespace bulex {
namespace {

std::size_t At(int i) {
    return static_cast<std::size_t>(i);
}

// The 0-1 program of an objective. For the price: a variable per use of a column by an output
// (its OR gate input, 1 each), one per column of two or more letters (its AND gate, its
// letters), and per output a saving of 1 that only a lone term of two or more letters earns:
// only outputs that one such term covers get it, so that the relaxation does not count a
// saving for every output. For the terms and the letters: a variable per column.
class SystemProgram {
public:
    SystemProgram(const SystemCoverQuestion& question, const SystemTableIndex& index,
                  SystemObjective objective, int termLimit)
        : question_(question), index_(index), objective_kind_(objective) {
        if (objective == SystemObjective::Price)
            BuildPrice();
        else
            BuildTerms(termLimit);
    }

    void Load(OsiClpSolverInterface& solver) const {
        const std::vector<double> lower(objective_.size(), 0.0);
        const std::vector<double> upper(objective_.size(), 1.0);
        // From triplets at once: appended row by row, the matrix was copied at every row,
        // which took 60 % of a run of 3000 columns and 18000 uses.
        CoinPackedMatrix matrix(false, entryRow_.data(), entryColumn_.data(), entryValue_.data(),
                                static_cast<CoinBigIndex>(entryValue_.size()));
        matrix.setDimensions(static_cast<int>(rowLower_.size()),
                             static_cast<int>(objective_.size()));
        solver.loadProblem(matrix, lower.data(), upper.data(), objective_.data(), rowLower_.data(),
                           rowUpper_.data());
        for (int v = 0; v < static_cast<int>(objective_.size()); ++v)
            solver.setInteger(v);
        solver.messageHandler()->setLogLevel(0);
    }

    // The program's value of a cover, to cut off what is no better.
    int ValueOf(const SystemCoverPick& cover) const {
        switch (objective_kind_) {
            case SystemObjective::Price:
                return cover.measures.price + savedBeforehand_;
            case SystemObjective::TermCount:
                return cover.measures.termCount;
            case SystemObjective::Letters:
                break;
        }
        return cover.measures.literalCount;
    }

    // The cost's own measure of a bound on the program's value.
    int MeasureOf(int value) const {
        return objective_kind_ == SystemObjective::Price ? std::max(0, value - savedBeforehand_)
                                                         : value;
    }

    // What each output takes in a solution: its uses for the price; for the terms, the chosen
    // columns it needs.
    std::vector<std::vector<int>> OutputColumns(const double* solution) const {
        std::vector<int> chosen;
        std::vector<std::vector<int>> outputColumns(At(question_.outputCount));
        for (std::size_t v = 0; v < columnOfVariable_.size(); ++v) {
            if (solution[v] > 0.5 && columnOfVariable_[v] >= 0) {
                chosen.push_back(columnOfVariable_[v]);
                if (outputOfVariable_[v] >= 0)
                    outputColumns[At(outputOfVariable_[v])].push_back(columnOfVariable_[v]);
            }
        }
        if (objective_kind_ != SystemObjective::Price)
            return AssignOutputs(question_, index_, chosen);
        return outputColumns;
    }

private:
    int Literals(int column) const { return LiteralCount(question_.columnTerms[At(column)]); }

    int AddVariable(double cost, int column, int output = -1) {
        objective_.push_back(cost);
        columnOfVariable_.push_back(column);
        outputOfVariable_.push_back(output);
        return static_cast<int>(objective_.size()) - 1;
    }
    void AddRow(const CoinPackedVector& row, double lower, double upper) {
        const int index = static_cast<int>(rowLower_.size());
        for (int e = 0; e < row.getNumElements(); ++e) {
            entryRow_.push_back(index);
            entryColumn_.push_back(row.getIndices()[e]);
            entryValue_.push_back(row.getElements()[e]);
        }
        rowLower_.push_back(lower);
        rowUpper_.push_back(upper);
    }

    // With a term limit, covers of at most that many terms only.
    void BuildTerms(int termLimit) {
        const int columns = static_cast<int>(question_.columnTerms.size());
        for (int c = 0; c < columns; ++c)
            AddVariable(objective_kind_ == SystemObjective::TermCount ? 1.0 : Literals(c), c);
        for (const std::vector<int>& candidates : question_.candidates) {
            CoinPackedVector row;
            for (const int c : candidates)
                row.insert(c, 1.0);
            AddRow(row, 1.0, kInfinity);
        }
        if (termLimit > 0) {
            CoinPackedVector count;
            for (int c = 0; c < columns; ++c)
                count.insert(c, 1.0);
            AddRow(count, -kInfinity, termLimit);
        }
    }

    void BuildPrice() {
        const int columns = static_cast<int>(question_.columnTerms.size());
        std::vector<int> gate(At(columns), -1);
        for (int c = 0; c < columns; ++c) {
            if (Literals(c) >= 2)
                gate[At(c)] = AddVariable(Literals(c), -1);
        }
        // use[o][k]: the variable of output o taking column index_.uses[o][k].
        std::vector<std::vector<int>> use(At(question_.outputCount));
        // An output saves its OR gate only with one term of two or more letters covering all
        // its rows: only outputs that have such terms get a saving.
        std::vector<std::vector<std::uint8_t>> lone(At(question_.outputCount));
        // Where it may, its variable is 1 for no saving, at a cost of 1 less the one saved
        // beforehand, so that every cost is positive: a program that the solver's
        // preprocessing cut short of some variables then bounds the price from below.
        std::vector<int> saving(At(question_.outputCount), -1);
        for (int o = 0; o < question_.outputCount; ++o) {
            for (const int c : index_.uses[At(o)])
                use[At(o)].push_back(AddVariable(1.0, c, o));
            lone[At(o)] = LoneColumns(o, gate);
            if (std::find(lone[At(o)].begin(), lone[At(o)].end(), 1) != lone[At(o)].end()) {
                saving[At(o)] = AddVariable(1.0, -1);
                ++savedBeforehand_;
            }
        }
        const auto useOf = [&](int o, int c) {
            const std::vector<int>& uses = index_.uses[At(o)];
            const auto at = std::lower_bound(uses.begin(), uses.end(), c);
            assert(at != uses.end() && *at == c);
            return use[At(o)][At(static_cast<int>(at - uses.begin()))];
        };
        for (std::size_t r = 0; r < question_.rowOutputs.size(); ++r) {
            CoinPackedVector row;
            for (const int c : question_.candidates[r])
                row.insert(useOf(question_.rowOutputs[r], c), 1.0);
            AddRow(row, 1.0, kInfinity);
        }
        for (int o = 0; o < question_.outputCount; ++o) {
            const std::vector<int>& uses = index_.uses[At(o)];
            for (std::size_t k = 0; k < uses.size(); ++k) {
                if (gate[At(uses[k])] < 0)
                    continue;
                CoinPackedVector link;  // a use needs its column's gate
                link.insert(use[At(o)][k], 1.0);
                link.insert(gate[At(uses[k])], -1.0);
                AddRow(link, -kInfinity, 0.0);
            }
            if (saving[At(o)] < 0)
                continue;
            // Saved (its variable 0) only with one of the lone terms and nothing else.
            CoinPackedVector anyLone;
            CoinPackedVector oneLone;
            const double lones =
                static_cast<double>(std::count(lone[At(o)].begin(), lone[At(o)].end(), 1));
            anyLone.insert(saving[At(o)], 1.0);
            oneLone.insert(saving[At(o)], -lones);
            for (std::size_t k = 0; k < uses.size(); ++k) {
                if (lone[At(o)][k]) {
                    anyLone.insert(use[At(o)][k], 1.0);
                    oneLone.insert(use[At(o)][k], 1.0);
                    continue;
                }
                CoinPackedVector alone;
                alone.insert(use[At(o)][k], 1.0);
                alone.insert(saving[At(o)], -1.0);
                AddRow(alone, -kInfinity, 0.0);
            }
            AddRow(anyLone, 1.0, kInfinity);
            AddRow(oneLone, -kInfinity, 1.0);
        }
    }

    // Per use of output o: 1 where its column has two or more letters and covers every row
    // of o.
    std::vector<std::uint8_t> LoneColumns(int o, const std::vector<int>& gate) const {
        const std::vector<int>& uses = index_.uses[At(o)];
        std::vector<std::uint8_t> lone(uses.size(), 0);
        for (std::size_t k = 0; k < uses.size(); ++k)
            lone[k] = gate[At(uses[k])] >= 0 ? 1 : 0;
        for (const int r : index_.rowsOf[At(o)]) {
            const std::vector<int>& candidates = question_.candidates[At(r)];
            for (std::size_t k = 0; k < uses.size(); ++k) {
                if (lone[k] && !std::binary_search(candidates.begin(), candidates.end(), uses[k]))
                    lone[k] = 0;
            }
        }
        return lone;
    }

    static constexpr double kInfinity = 1e30;

    const SystemCoverQuestion& question_;
    const SystemTableIndex& index_;
    SystemObjective objective_kind_;
    int savedBeforehand_ = 0;  // the price's program values a cover this much above its price
    // The program's entries, row by row.
    std::vector<int> entryRow_;
    std::vector<int> entryColumn_;
    std::vector<double> entryValue_;
    std::vector<double> objective_;
    std::vector<int> columnOfVariable_;  // the column a variable uses, -1 for gates and savings
    std::vector<int> outputOfVariable_;  // the output of a use, -1 for the others
    std::vector<double> rowLower_;
    std::vector<double> rowUpper_;
};

}  // namespace

SystemProgramSolved SolveSystemProgram(const SystemCoverQuestion& question,
                                       SystemObjective objective, int termLimit,
                                       const SystemCoverPick& incumbent,
                                       std::chrono::steady_clock::time_point end,
                                       SearchMonitor& monitor, MemoryBudget& budget) {
    const SystemTableIndex index(question);
    const SystemProgram program(question, index, objective, termLimit);
    SolverWatch watch(monitor, budget);
    watch.SetDeadline(end);
    OsiClpSolverInterface solver;
    program.Load(solver);
    WatchedIterations iterations(watch);
    solver.getModelPtr()->passInEventHandler(&iterations);
    CbcModel model(solver);
    model.messageHandler()->setLogLevel(0);
    WatchedEvents events(watch);
    model.passInEventHandler(&events);
    // Only covers better than the incumbent are looked for; none found, it is least.
    const std::string cutoff = std::to_string(program.ValueOf(incumbent) - 0.5);
    const std::string limit = std::to_string(std::max(
        0.001, std::chrono::duration<double>(end - std::chrono::steady_clock::now()).count()));
    RunCbc(model, {"-cutoff", cutoff.c_str(), "-sec", limit.c_str()});
    // Past the budget the best cover found stands, with the bound proved so far.
    if (!watch.BudgetSpent())
        watch.RethrowFailure();
    const bool cutShort = watch.Failed() || watch.DeadlinePassed();
    SystemProgramSolved solved;
    solved.budgetSpent = watch.BudgetSpent();
    // Ended by itself, not by a clock: every cover better than the incumbent was ruled out.
    solved.proved = !cutShort && model.status() == 0 && !model.isSecondsLimitReached();
    if (const double* solution = model.bestSolution()) {
        SystemCoverPick found = PickOf(question, program.OutputColumns(solution));
        if (program.ValueOf(found) < program.ValueOf(incumbent))
            solved.found = std::move(found);
    }
    const int own = program.ValueOf(solved.found ? *solved.found : incumbent);
    if (solved.proved) {
        solved.bound = program.MeasureOf(own);
        return solved;
    }
    // A program ended halfway leaves the highest bound noted between two programs, if any.
    const std::optional<double> bound =
        cutShort ? watch.BestBound() : std::optional<double>(model.getBestPossibleObjValue());
    if (bound && std::isfinite(*bound))
        solved.bound =
            program.MeasureOf(std::clamp(static_cast<int>(std::ceil(*bound - 1e-6)), 0, own));
    return solved;
}

}  // namespace bulex
