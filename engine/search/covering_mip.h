#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "cover_problem.h"
#include "engine/memory_budget.h"
#include "engine/search_monitor.h"
#include "least_cost_cover.h"

namespace bulex {

// The least cost of covering a part, proved by a mixed-integer solver (COIN-OR CBC over CLP):
// a 0-1 program with one column per row at its cost and one covering constraint per set. Its
// cuts close the gap that branching alone leaves on tables of many alike rows, where our own
// search branches for minutes.
//
// Returns a cover of least cost when that cost is at most `limit`, nullopt when there is none.
// Where the caller knows that no cover costs less than `limit` (LimitIs::Least and
// LimitIs::LeastLikelyMet), the first cover within it is one of least cost, and the solver ends
// there instead of proving it; where a cover is likely besides, it looks for one first.
// The solver polls `monitor` while it works (a stop ends it within a node or a cut pass) and
// its growth of the process's memory is charged to `budget`: past the budget it is stopped
// and the "Out of memory" RunError is thrown.
enum class LimitIs { Loose, Least, LeastLikelyMet };

// How the questions over one table whose limits are their least costs have gone: where a cover
// was found for most, the next question likely has one too. Covers are looked for first where
// they are likely (a question with one then takes a fifth of the time, on tables of alike rows),
// and not while fewer than three in four found one (those without one would take up to four
// times as long).
class AnswerTally {
public:
    void Note(bool found) { ++(found ? found_ : missed_); }
    LimitIs Tight() const {
        return found_ > kOdds * missed_ ? LimitIs::LeastLikelyMet : LimitIs::Least;
    }

private:
    static constexpr long kOdds = 3;  // found for each one missed, to call a cover likely
    long found_ = 0;
    long missed_ = 0;
};
std::optional<LeastCostCover> SolveCoveringMip(const CoverProblem& problem, const CoverPart& part,
                                               int limit, SearchMonitor& monitor,
                                               MemoryBudget& budget,
                                               LimitIs limitIs = LimitIs::Loose);

// One part's 0-1 program kept open for the many questions the listing asks over it: cover the
// part's sets that the rows decided in leave open, with rows not yet decided, within a limit.
// Each question is the same program with bounds changed (rows decided in at 1, the others
// outside the question at 0), so what was learnt on the whole part stays valid for all of
// them: the cuts found at its root are added once, and each question's linear program starts
// from the previous one's basis. A bound above the limit answers without branching, an
// integral optimum answers with itself; the rest are solved afresh.
class KeptCoveringProgram {
public:
    virtual ~KeptCoveringProgram() = default;
    // A cover of least cost of question.sets from question.rows, when that cost is at most
    // `limit`, where no cover of them costs less than `limit` (the listing's questions are
    // such: a cheaper one would cover the part below its least cost). `taken`, rows of the part
    // outside question.rows, must cover every set of the part outside question.sets. Polls the
    // monitor and charges the budget as SolveCoveringMip.
    virtual std::optional<LeastCostCover> SolveWithin(const CoverPart& question,
                                                      const std::vector<int>& taken, int limit) = 0;
};

// Opens the program of `part`, which must outlive it; what it holds is charged to `budget`
// until it is destroyed.
std::unique_ptr<KeptCoveringProgram> KeepCoveringProgram(const CoverProblem& problem,
                                                         const CoverPart& part,
                                                         SearchMonitor& monitor,
                                                         MemoryBudget& budget);

}  // namespace bulex
