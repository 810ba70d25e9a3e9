#include "system_search.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>

#include <CbcModel.hpp>
#include <CoinPackedMatrix.hpp>
#include <CoinPackedVector.hpp>
#include <OsiClpSolverInterface.hpp>

#include "engine/search/solver_watch.h"

namespace bulex {
namespace {

std::size_t At(int i) {
    return static_cast<std::size_t>(i);
}

// Where each output's rows lie in the table, and which columns cover at least one of them:
// those are the only uses of a column worth a variable.
struct TableIndex {
    explicit TableIndex(const SystemCoverTable& table)
        : rowsOf(At(table.outputCount)), uses(At(table.outputCount)) {
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            const int o = table.rows[r].output;
            rowsOf[At(o)].push_back(static_cast<int>(r));
            for (const int c : table.candidates[r])
                uses[At(o)].push_back(c);
        }
        for (std::vector<int>& columns : uses) {
            std::sort(columns.begin(), columns.end());
            columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
        }
    }

    std::vector<std::vector<int>> rowsOf;  // per output: its rows
    std::vector<std::vector<int>> uses;    // per output: the columns covering some row of it
};

int Literals(const SystemCoverTable& table, int column) {
    return LiteralCount(table.primes[At(column)].term);
}

// For each output, few of `chosen` columns that cover its rows: every chosen column that
// covers a row of it, then, from the last, each one its others cover without it dropped.
std::vector<std::vector<int>> AssignOutputs(const SystemCoverTable& table, const TableIndex& index,
                                            const std::vector<int>& chosen) {
    std::vector<std::vector<int>> outputColumns(At(table.outputCount));
    for (int o = 0; o < table.outputCount; ++o) {
        const std::vector<int>& rows = index.rowsOf[At(o)];
        const std::vector<int>& uses = index.uses[At(o)];
        std::vector<int> taken;
        for (const int c : chosen) {
            if (std::binary_search(uses.begin(), uses.end(), c))
                taken.push_back(c);
        }
        std::vector<int> coverCount(rows.size(), 0);
        const auto covers = [&](int c, std::size_t i) {
            return table.CoversRow(c, table.rows[At(rows[i])]);
        };
        for (const int c : taken) {
            for (std::size_t i = 0; i < rows.size(); ++i)
                coverCount[i] += covers(c, i) ? 1 : 0;
        }
        for (std::size_t t = taken.size(); t-- > 0;) {
            bool needed = false;
            for (std::size_t i = 0; i < rows.size() && !needed; ++i)
                needed = covers(taken[t], i) && coverCount[i] == 1;
            if (needed)
                continue;
            for (std::size_t i = 0; i < rows.size(); ++i)
                coverCount[i] -= covers(taken[t], i) ? 1 : 0;
            taken.erase(taken.begin() + static_cast<std::ptrdiff_t>(t));
        }
        outputColumns[At(o)] = std::move(taken);
    }
    return outputColumns;
}

// The cover in which output o takes outputColumns[o]: its columns are those some output takes.
SystemCover CoverOf(const SystemCoverTable& table, std::vector<std::vector<int>> outputColumns) {
    SystemCover cover;
    for (std::vector<int>& taken : outputColumns) {
        std::sort(taken.begin(), taken.end());
        taken.erase(std::unique(taken.begin(), taken.end()), taken.end());
        cover.columns.insert(cover.columns.end(), taken.begin(), taken.end());
    }
    std::sort(cover.columns.begin(), cover.columns.end());
    cover.columns.erase(std::unique(cover.columns.begin(), cover.columns.end()),
                        cover.columns.end());
    for (std::vector<int>& taken : outputColumns) {
        for (int& c : taken)
            c = static_cast<int>(std::lower_bound(cover.columns.begin(), cover.columns.end(), c) -
                                 cover.columns.begin());
    }
    cover.outputTerms = std::move(outputColumns);
    std::vector<Term> terms;
    for (const int c : cover.columns)
        terms.push_back(table.primes[At(c)].term);
    cover.measures = MeasureSystem(terms, cover.outputTerms);
    return cover;
}

// A first cover for the solver to beat: the column covering most rows not yet covered for
// its letters, until every row is covered.
std::vector<int> GreedyColumns(const SystemCoverTable& table) {
    const std::size_t columns = table.primes.size();
    std::vector<std::vector<int>> rowsOfColumn(columns);
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        for (const int c : table.candidates[r])
            rowsOfColumn[At(c)].push_back(static_cast<int>(r));
    }
    std::vector<std::uint8_t> covered(table.rows.size(), 0);
    std::size_t left = table.rows.size();
    std::vector<int> chosen;
    while (left > 0) {
        int best = -1;
        double bestRatio = 0;
        for (std::size_t c = 0; c < columns; ++c) {
            int fresh = 0;
            for (const int r : rowsOfColumn[c])
                fresh += covered[At(r)] ? 0 : 1;
            const double ratio = fresh / (1.0 + Literals(table, static_cast<int>(c)));
            if (fresh > 0 && ratio > bestRatio) {
                best = static_cast<int>(c);
                bestRatio = ratio;
            }
        }
        assert(best >= 0);
        chosen.push_back(best);
        for (const int r : rowsOfColumn[At(best)]) {
            left -= covered[At(r)] ? 0u : 1u;
            covered[At(r)] = 1;
        }
    }
    return chosen;
}

// What a program makes least: the price; or, for the terms cost, first the number of terms,
// then the letters of covers of at most a given number of terms. Two programs rather than
// one of weighted terms: on a random ROM of 8 words of 8 inputs the fewest terms alone are
// proved in 7 s, the weighted program's not in 60 s.
enum class Objective { Price, TermCount, Letters };

// The 0-1 program of an objective. For the price: a variable per use of a column by an output
// (its OR gate input, 1 each), one per column of two or more letters (its AND gate, its
// letters), and per output a saving of 1 that only a lone term of two or more letters earns:
// only outputs that one such term covers get it, so that the relaxation does not count a
// saving for every output. For the terms and the letters: a variable per column.
class SystemProgram {
public:
    SystemProgram(const SystemCoverTable& table, const TableIndex& index, Objective objective,
                  int termLimit = 0)
        : table_(table), index_(index), objective_kind_(objective) {
        if (objective == Objective::Price)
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
    int ValueOf(const SystemCover& cover) const {
        switch (objective_kind_) {
            case Objective::Price:
                return cover.measures.price + savedBeforehand_;
            case Objective::TermCount:
                return cover.measures.termCount;
            case Objective::Letters:
                break;
        }
        return cover.measures.literalCount;
    }

    // The cost's own measure of a bound on the program's value.
    int MeasureOf(int value) const {
        return objective_kind_ == Objective::Price ? std::max(0, value - savedBeforehand_) : value;
    }

    // What each output takes in a solution: its uses for the price; for the terms, the chosen
    // columns it needs.
    std::vector<std::vector<int>> OutputColumns(const double* solution) const {
        std::vector<int> chosen;
        std::vector<std::vector<int>> outputColumns(At(table_.outputCount));
        for (std::size_t v = 0; v < columnOfVariable_.size(); ++v) {
            if (solution[v] > 0.5 && columnOfVariable_[v] >= 0) {
                chosen.push_back(columnOfVariable_[v]);
                if (outputOfVariable_[v] >= 0)
                    outputColumns[At(outputOfVariable_[v])].push_back(columnOfVariable_[v]);
            }
        }
        if (objective_kind_ != Objective::Price)
            return AssignOutputs(table_, index_, chosen);
        return outputColumns;
    }

private:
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
        const int columns = static_cast<int>(table_.primes.size());
        for (int c = 0; c < columns; ++c)
            AddVariable(objective_kind_ == Objective::TermCount ? 1.0 : Literals(table_, c), c);
        for (const std::vector<int>& candidates : table_.candidates) {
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
        const int columns = static_cast<int>(table_.primes.size());
        std::vector<int> gate(At(columns), -1);
        for (int c = 0; c < columns; ++c) {
            if (Literals(table_, c) >= 2)
                gate[At(c)] = AddVariable(Literals(table_, c), -1);
        }
        // use[o][k]: the variable of output o taking column index_.uses[o][k].
        std::vector<std::vector<int>> use(At(table_.outputCount));
        // An output saves its OR gate only with one term of two or more letters covering all
        // its rows: only outputs that have such terms get a saving.
        std::vector<std::vector<std::uint8_t>> lone(At(table_.outputCount));
        // Where it may, its variable is 1 for no saving, at a cost of 1 less the one saved
        // beforehand, so that every cost is positive: a program that the solver's
        // preprocessing cut short of some variables then bounds the price from below.
        std::vector<int> saving(At(table_.outputCount), -1);
        for (int o = 0; o < table_.outputCount; ++o) {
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
        for (std::size_t r = 0; r < table_.rows.size(); ++r) {
            CoinPackedVector row;
            for (const int c : table_.candidates[r])
                row.insert(useOf(table_.rows[r].output, c), 1.0);
            AddRow(row, 1.0, kInfinity);
        }
        for (int o = 0; o < table_.outputCount; ++o) {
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
            const std::vector<int>& candidates = table_.candidates[At(r)];
            for (std::size_t k = 0; k < uses.size(); ++k) {
                if (lone[k] && !std::binary_search(candidates.begin(), candidates.end(), uses[k]))
                    lone[k] = 0;
            }
        }
        return lone;
    }

    static constexpr double kInfinity = 1e30;

    const SystemCoverTable& table_;
    const TableIndex& index_;
    Objective objective_kind_;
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

// What one program's solve left: its best cover where it found one better than the cutoff,
// whether it ruled out every better one, and the bound it proved in the cost's own measure,
// where one holds.
struct Solved {
    std::optional<SystemCover> found;
    bool proved = false;
    std::optional<int> bound;
    bool budgetSpent = false;
};

// Solves `program` for covers better than `incumbent`'s value, by `end`.
Solved Solve(const SystemCoverTable& table, const SystemProgram& program,
             const SystemCover& incumbent, std::chrono::steady_clock::time_point end,
             SearchMonitor& monitor, MemoryBudget& budget) {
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
    Solved solved;
    solved.budgetSpent = watch.BudgetSpent();
    // Ended by itself, not by a clock: every cover better than the incumbent was ruled out.
    solved.proved = !cutShort && model.status() == 0 && !model.isSecondsLimitReached();
    if (const double* solution = model.bestSolution()) {
        SystemCover found = CoverOf(table, program.OutputColumns(solution));
        if (program.ValueOf(found) < program.ValueOf(incumbent))
            solved.found = std::move(found);
    }
    const int own = program.ValueOf(solved.found ? *solved.found : incumbent);
    if (solved.proved) {
        solved.bound = program.MeasureOf(own);
        return solved;
    }
    // A program ended halfway leaves the solver's last bound between two programs, if any.
    const std::optional<double> bound =
        cutShort ? watch.LastBound() : std::optional<double>(model.getBestPossibleObjValue());
    if (bound && std::isfinite(*bound))
        solved.bound =
            program.MeasureOf(std::clamp(static_cast<int>(std::ceil(*bound - 1e-6)), 0, own));
    return solved;
}

}  // namespace

SystemCover SolveSystemCover(const SystemCoverTable& table, const SystemSearchParams& params,
                             SearchMonitor& monitor, MemoryBudget& budget) {
    const TableIndex index(table);
    SystemCover best = CoverOf(table, AssignOutputs(table, index, GreedyColumns(table)));
    if (table.rows.empty()) {
        best.optimal = true;
        return best;
    }
    const auto end = std::chrono::steady_clock::now() + params.timeLimit;
    // Solves one program from the best cover so far and takes what it found; false where it
    // did not prove its least, the bound it proved then in best.lowerBound.
    const auto improve = [&](const SystemProgram& program) {
        Solved solved = Solve(table, program, best, end, monitor, budget);
        if (solved.found)
            best = std::move(*solved.found);
        best.optimal = solved.proved;
        best.memorySpent = solved.budgetSpent;
        if (!solved.proved)
            best.lowerBound = solved.bound;
        return solved.proved;
    };
    if (params.cost == SystemCost::Price) {
        improve(SystemProgram(table, index, Objective::Price));
        return best;
    }
    if (!improve(SystemProgram(table, index, Objective::TermCount)))
        return best;
    // The number of terms is proved whatever the letters: the bound is the cover's own.
    if (!improve(SystemProgram(table, index, Objective::Letters, best.measures.termCount)))
        best.lowerBound = best.measures.termCount;
    return best;
}

}  // namespace bulex
