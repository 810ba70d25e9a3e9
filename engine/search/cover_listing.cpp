#include "cover_listing.h"

#include <algorithm>
#include <cassert>

#include "covering_lp.h"

namespace bulex {

namespace {

// What is still open of one part while the positions are decided in order.
struct PartState {
    RowSet rowsLeft;         // its rows not yet decided
    OpenSets uncovered;      // its sets no chosen row covers
    int costLeft = 0;        // its least cost less the cost of its chosen rows
    RowSet completion;       // rows of rowsLeft that cover `uncovered` at cost costLeft
    double takenExcess = 0;  // what the chosen rows cost beyond the prices of their sets
};

// A lower bound on every cover of a part that holds given rows, from the prices of its linear
// relaxation, which no row overpays. For such prices y and any cover F, each set is covered at
// least once, so cost(F) = sum over F of (y(sets of j) + excess(j)) >= sum of y + the excesses
// over F, and every excess is at least 0: a cover with the rows T chosen costs at least
// sum of y + excess(T). Where that passes the least cost, no cover of least cost holds T, and
// the listing need not ask the solver.
struct RowExcess {
    double floor = 0;            // the sum of the prices
    std::vector<double> excess;  // per position, 0 outside the part
};

RowExcess PriceRows(const CoverProblem& problem, const CoverPart& part) {
    const CoveringLpBound lp = SolveCoveringLp(problem, part);
    RowExcess prices{lp.value, std::vector<double>(Index(problem.RowCount()), 0.0)};
    part.rows.ForEach([&](int r) {
        double paid = 0;
        for (const int s : problem.rowSets[Index(r)]) {
            if (part.sets.Test(Index(s)))
                paid += lp.price[Index(s)];
        }
        prices.excess[Index(r)] = std::max(0.0, problem.rowCost[Index(r)] - paid);
    });
    return prices;
}

class Listing {
public:
    Listing(const CoverProblem& problem, const ReducedCoverProblem& reduced,
            const std::vector<LeastCostCover>& least, LeastCostSolver& solver,
            const std::function<bool(const std::vector<int>&)>& visit)
        : problem_(problem),
          solver_(solver),
          visit_(visit),
          role_(Index(problem.RowCount()), kDropped) {
        for (const int p : reduced.forced)
            role_[Index(p)] = kForced;
        for (std::size_t c = 0; c < reduced.parts.size(); ++c) {
            const CoverPart& part = reduced.parts[c];
            part.rows.ForEach([&](int p) { role_[Index(p)] = static_cast<int>(c); });
            PartState state{part.rows, part.sets, least[c].cost, RowSet(Index(problem.RowCount()))};
            prices_.push_back(PriceRows(problem, part));
            least_.push_back(least[c].cost);
            for (const int p : least[c].rows)
                state.completion.Set(p);
            states_.push_back(std::move(state));
        }
    }

    void Run() { Decide(0); }

private:
    static constexpr int kForced = -1;
    static constexpr int kDropped = -2;

    // Decides positions p, p + 1, ...; false once visit has asked to stop.
    bool Decide(int p) {
        if (p == problem_.RowCount()) {
            solver_.NoteCover(members_);
            return visit_(members_);
        }
        const int role = role_[Index(p)];
        if (role == kDropped)
            return Decide(p + 1);
        if (role == kForced)
            return DecideWith(p, [&] { return Decide(p + 1); });
        PartState& state = states_[Index(role)];
        const PartState before = state;
        state.rowsLeft.Reset(p);
        const bool completionHasP = before.completion.Test(p);

        if (!completionHasP || Complete(state)) {
            if (!Decide(p + 1))
                return false;
        }
        state = before;
        state.rowsLeft.Reset(p);
        state.uncovered &= ~problem_.rowCovers[Index(p)];
        state.costLeft -= problem_.rowCost[Index(p)];
        const RowExcess& prices = prices_[Index(role)];
        state.takenExcess += prices.excess[Index(p)];
        bool goOn = true;
        // The prices are those of a floating-point simplex: a margin keeps the test safe.
        constexpr double kMargin = 1e-6;
        const bool priced = prices.floor + state.takenExcess <= least_[Index(role)] + kMargin;
        if (state.costLeft >= 0 && priced) {
            if (completionHasP)
                state.completion.Reset(p);
            if (completionHasP || Complete(state))
                goOn = DecideWith(p, [&] { return Decide(p + 1); });
        }
        state = before;
        return goOn;
    }

    template <typename F>
    bool DecideWith(int p, F next) {
        members_.push_back(p);
        const bool goOn = next();
        members_.pop_back();
        return goOn;
    }

    // Finds a new completion of the state; false when there is none. Only the rows that meet
    // an uncovered set are asked about, so that equal questions meet in the solver's memo.
    // Any cover within costLeft will do: with the rows chosen it covers the part within its
    // least cost, so it costs costLeft exactly.
    bool Complete(PartState& state) {
        RowSet relevant(Index(problem_.RowCount()));
        for (std::size_t s = state.uncovered.FindFirst(); s < state.uncovered.Size();
             s = state.uncovered.FindNext(s)) {
            relevant |= problem_.candidates[s];
        }
        relevant &= state.rowsLeft;
        const CoverPart part{relevant, state.uncovered};
        const auto cover = solver_.SolveWithin(part, state.costLeft);
        if (!cover)
            return false;
        state.completion = RowSet(Index(problem_.RowCount()));
        for (const int r : cover->rows) {
            assert(state.rowsLeft.Test(r));  // a completion lies within the rows undecided
            state.completion.Set(r);
        }
        return true;
    }

    const CoverProblem& problem_;
    LeastCostSolver& solver_;
    const std::function<bool(const std::vector<int>&)>& visit_;
    std::vector<int> role_;  // per position: its part, kForced or kDropped
    std::vector<PartState> states_;
    std::vector<RowExcess> prices_;  // per part
    std::vector<int> least_;         // per part: its least cost
    std::vector<int> members_;
};

}  // namespace

void ListLeastCostCovers(const CoverProblem& problem, const ReducedCoverProblem& reduced,
                         const std::vector<LeastCostCover>& least, LeastCostSolver& solver,
                         const std::function<bool(const std::vector<int>&)>& visit) {
    Listing(problem, reduced, least, solver, visit).Run();
}

}  // namespace bulex
