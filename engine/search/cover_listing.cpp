#include "cover_listing.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <memory>

#include "covering_lp.h"
#include "part_search.h"

namespace bulex {

namespace {

// What is still open of one part while the positions are decided in order.
struct PartState {
    RowSet rowsLeft;     // its rows not yet decided
    OpenSets uncovered;  // its sets no chosen row covers
    int costLeft = 0;    // its least cost less the cost of its chosen rows
    RowSet completion;   // rows of rowsLeft that cover `uncovered` at cost costLeft
};

// A lower bound on the cost of a question's covers, with no solve. The prices of the part's
// linear relaxation charge no row more than its cost; on a question over fewer sets and rows
// they still do, and rows outside the question constrain nothing, so each set's price is
// raised in turn by the least slack among its rows. Prices y that charge no row of R more
// than its cost bound every cover G of the sets S from R: each set is covered at least once,
// so cost(G) >= the sum over G of y(the sets of S it covers) >= the sum of y over S.
class QuestionBound {
    // Tables up to this many cells get the linear relaxation's prices, as in the frontier
    // count: past it the simplex takes longer than the questions it would save.
    static constexpr std::size_t kPricedCells = 20000;

public:
    QuestionBound(const CoverProblem& problem, const CoverPart& part)
        : problem_(problem), part_(&part) {}

    // The bound on every cover of question.sets from question.rows; infinite when some set
    // has no row. The prices are found at the first question: most listings of small parts
    // ask none.
    double Lower(const CoverPart& question) {
        if (slack_.empty()) {
            // The dense simplex neither polls nor charges the budget: on a large part the
            // prices start at zero, which still bound every cover, only more loosely.
            if (static_cast<std::size_t>(part_->rows.Count()) * part_->sets.Count() <= kPricedCells)
                prices_ = SolveCoveringLp(problem_, *part_).price;
            slack_.assign(Index(problem_.RowCount()), 0.0);
        }
        question.rows.ForEach([&](int r) {
            double paid = 0;
            for (const int s : problem_.rowSets[Index(r)]) {
                if (question.sets.Test(Index(s)))
                    paid += prices_[Index(s)];
            }
            slack_[Index(r)] = std::max(0.0, problem_.rowCost[Index(r)] - paid);
        });
        double sum = 0;
        for (std::size_t s = question.sets.FindFirst(); s < question.sets.Size();
             s = question.sets.FindNext(s)) {
            double raise = std::numeric_limits<double>::infinity();
            problem_.candidates[s].ForEachCommon(
                question.rows, [&](int r) { raise = std::min(raise, slack_[Index(r)]); });
            if (raise == std::numeric_limits<double>::infinity())
                return raise;
            problem_.candidates[s].ForEachCommon(question.rows,
                                                 [&](int r) { slack_[Index(r)] -= raise; });
            sum += prices_[s] + raise;
        }
        return sum;
    }

private:
    const CoverProblem& problem_;
    const CoverPart* part_;
    SetPrices prices_{};
    std::vector<double> slack_;  // per position, of the question under way
};

class Listing {
public:
    Listing(const CoverProblem& problem, const ReducedCoverProblem& reduced,
            const std::vector<LeastCostCover>& least, LeastCostSolver& solver,
            const std::function<bool(const std::vector<int>&)>& visit)
        : problem_(problem),
          solver_(solver),
          visit_(visit),
          parts_(reduced.parts),
          kept_(reduced.parts.size()),
          role_(Index(problem.RowCount()), kDropped) {
        for (const int p : reduced.forced)
            role_[Index(p)] = kForced;
        for (std::size_t c = 0; c < reduced.parts.size(); ++c) {
            const CoverPart& part = reduced.parts[c];
            part.rows.ForEach([&](int p) { role_[Index(p)] = static_cast<int>(c); });
            PartState state{part.rows, part.sets, least[c].cost, RowSet(Index(problem.RowCount()))};
            bounds_.emplace_back(problem, part);
            noteCovers_ = noteCovers_ || part.rows.Count() > kSmallPart;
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
            if (noteCovers_)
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

        if (!completionHasP || Complete(state, role)) {
            if (!Decide(p + 1))
                return false;
        }
        state = before;
        state.rowsLeft.Reset(p);
        state.uncovered &= ~problem_.rowCovers[Index(p)];
        state.costLeft -= problem_.rowCost[Index(p)];
        bool goOn = true;
        if (state.costLeft >= 0) {
            if (completionHasP)
                state.completion.Reset(p);
            // p is among the members while its completion is asked: the kept program fixes
            // the part's rows chosen.
            goOn = DecideWith(
                p, [&] { return !(completionHasP || Complete(state, role)) || Decide(p + 1); });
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
    bool Complete(PartState& state, int role) {
        RowSet relevant(Index(problem_.RowCount()));
        for (std::size_t s = state.uncovered.FindFirst(); s < state.uncovered.Size();
             s = state.uncovered.FindNext(s)) {
            relevant |= problem_.candidates[s];
        }
        relevant &= state.rowsLeft;
        const CoverPart part{relevant, state.uncovered};
        // The prices come from a floating-point simplex: a margin keeps the bound safe.
        constexpr double kMargin = 1e-6;
        if (bounds_[Index(role)].Lower(part) > state.costLeft + kMargin)
            return false;
        const auto cover = solver_.SolveWithin(
            part, state.costLeft,
            [&](const CoverPart& question, int limit) { return Kept(role, question, limit); });
        if (!cover)
            return false;
        state.completion = RowSet(Index(problem_.RowCount()));
        for (const int r : cover->rows) {
            assert(state.rowsLeft.Test(r));  // a completion lies within the rows undecided
            state.completion.Set(r);
        }
        return true;
    }

    // A question of the part `role` put to the part's program kept open, with the part's rows
    // chosen so far.
    std::optional<LeastCostCover> Kept(int role, const CoverPart& question, int limit) {
        auto& kept = kept_[Index(role)];
        if (!kept)
            kept = solver_.KeepProgram(parts_[Index(role)]);
        std::vector<int> taken;
        for (const int m : members_) {
            if (role_[Index(m)] == role)
                taken.push_back(m);
        }
        return kept->SolveWithin(question, taken, limit);
    }

    const CoverProblem& problem_;
    LeastCostSolver& solver_;
    const std::function<bool(const std::vector<int>&)>& visit_;
    const std::vector<CoverPart>& parts_;
    std::vector<std::unique_ptr<KeptCoveringProgram>> kept_;  // per part, once it is asked
    std::vector<int> role_;  // per position: its part, kForced or kDropped
    std::vector<PartState> states_;
    std::vector<QuestionBound> bounds_;  // per part
    bool noteCovers_ = false;            // only questions over large parts look at them
    std::vector<int> members_;
};

}  // namespace

void ListLeastCostCovers(const CoverProblem& problem, const ReducedCoverProblem& reduced,
                         const std::vector<LeastCostCover>& least, LeastCostSolver& solver,
                         const std::function<bool(const std::vector<int>&)>& visit) {
    Listing(problem, reduced, least, solver, visit).Run();
}

}  // namespace bulex
