#include "frontier_count.h"

#include "frontier_order.h"
#include "frontier_prices.h"
#include "frontier_states.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace bulex {

namespace {

constexpr int kMaxFrontier = 64;  // half-decided sets a state can hold: one bit each
// A state's slots are priced a byte at a time: a table per byte of every subset of its slots.
constexpr std::size_t kSlotsPerByte = 8;
constexpr std::size_t kByteValues = std::size_t{1} << kSlotsPerByte;
constexpr std::size_t kFrontierBytes = kMaxFrontier / kSlotsPerByte;
constexpr double kBoundTolerance = 1e-7;

// One row taken in counting order, in terms of frontier slots.
struct Step {
    int row = 0;
    int cost = 0;
    std::uint64_t covers = 0;  // the slots of the sets the row covers
    std::uint64_t closes = 0;  // slots whose set has no row after this one: must be covered
    std::uint64_t active = 0;  // slots in use after the step
    // Lower bounds on the cost still to come after the step, from one or two price sets: the
    // prices of the sets not yet met, plus the price of each active slot still uncovered. Each
    // set prunes states the other keeps.
    struct Prices {
        double untouched = 0;
        std::array<double, kMaxFrontier> slot{};
    };
    std::vector<Prices> prices;
};

// The steps of the count, or nullopt when the frontier outgrows a state's bits.
// Each step solves programs of its own: the plan polls the monitor once a step.
std::optional<std::vector<Step>> PlanSteps(const CoverProblem& problem, const LocalProblem& local,
                                           std::size_t relaxationCells, SearchMonitor& monitor) {
    const std::vector<int> order = CountingOrder(local);

    const std::size_t sets = local.setRows.size();
    RowsTaken prefix(local);
    std::vector<int> slotOf(sets, -1);
    std::uint64_t active = 0;
    bool tooWide = false;
    const bool relaxation = WorthTheRelaxation(local, relaxationCells);
    std::vector<Step> steps(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        monitor.Poll();
        Step& step = steps[i];
        step.row = order[i];
        step.cost = local.cost[Index(step.row)];
        prefix.Take(step.row, [&](int s, bool opened, bool closed) {
            if (opened) {
                tooWide = tooWide || active == ~std::uint64_t{0};
                if (tooWide)
                    return;
                slotOf[Index(s)] = std::countr_one(active);
                active |= std::uint64_t{1} << slotOf[Index(s)];
            }
            if (tooWide)
                return;
            step.covers |= std::uint64_t{1} << slotOf[Index(s)];
            if (closed)
                step.closes |= std::uint64_t{1} << slotOf[Index(s)];
        });
        if (tooWide)
            return std::nullopt;
        active &= ~step.closes;
        step.active = active;

        const RowsToCome rest = RowsFrom(local, order, i + 1);
        std::vector<std::vector<double>> prices = {DualPrices(rest, sets)};
        if (relaxation)
            prices.push_back(LinearRelaxation(problem, local, rest, order, i + 1));
        for (const std::vector<double>& price : prices) {
            Step::Prices& bound = step.prices.emplace_back();
            for (std::size_t s = 0; s < sets; ++s) {
                const int set = static_cast<int>(s);
                if (!prefix.Touched(set)) {
                    bound.untouched += price[s];
                } else if (prefix.Remaining(set) > 0) {
                    bound.slot[Index(slotOf[s])] = price[s];
                }
            }
        }
    }
    return steps;
}

// A step's test of the two states that follow a state, the one that skips the step's row and
// the one that takes it: whether every set the step finishes is covered, and whether the cost
// plus each bound stays within the least cost. The price of the uncovered active slots is
// summed a byte of slots at a time, once for both: taking the row only adds its cost and takes
// off the price of the slots it newly covers.
class StepBound {
public:
    StepBound(const Step& step, int leastCost) : step_(step), leastCost_(leastCost) {
        for (std::size_t k = 0; k < step.prices.size(); ++k) {
            for (std::size_t byte = 0; byte < kFrontierBytes; ++byte) {
                bytePrice_[k][byte][0] = 0;
                for (std::size_t bits = 1; bits < kByteValues; ++bits) {
                    const std::size_t low = static_cast<std::size_t>(std::countr_zero(bits));
                    bytePrice_[k][byte][bits] = bytePrice_[k][byte][bits & (bits - 1)] +
                                                step.prices[k].slot[kSlotsPerByte * byte + low];
                }
            }
        }
    }

    // The keys after the step of the state that skips the row and of the one that takes it;
    // nullopt for one that is dropped.
    struct Successors {
        std::optional<std::uint64_t> skipping;
        std::optional<std::uint64_t> taking;
    };
    Successors Kept(std::uint64_t key, int cost) const {
        const std::uint64_t takenKey = key | step_.covers;
        bool skips = (key & step_.closes) == step_.closes;
        // A row that covers nothing new only adds its cost to the state that skips it.
        bool takes = (takenKey & step_.closes) == step_.closes && (step_.covers & ~key) != 0;
        const std::uint64_t newlyCovered = step_.covers & step_.active & ~key;
        for (std::size_t k = 0; k < step_.prices.size() && (skips || takes); ++k) {
            double bound = cost + step_.prices[k].untouched;
            for (std::uint64_t open = step_.active & ~key, byte = 0; open != 0;
                 open >>= kSlotsPerByte, ++byte) {
                bound += bytePrice_[k][byte][open & (kByteValues - 1)];
            }
            skips = skips && bound <= leastCost_ + kBoundTolerance;
            if (takes) {
                double taken = bound + step_.cost;
                for (std::uint64_t bits = newlyCovered; bits != 0; bits &= bits - 1)
                    taken -= step_.prices[k].slot[Index(std::countr_zero(bits))];
                takes = taken <= leastCost_ + kBoundTolerance;
            }
        }
        Successors kept;
        if (skips)
            kept.skipping = key & ~step_.closes;
        if (takes)
            kept.taking = takenKey & ~step_.closes;
        return kept;
    }

private:
    const Step& step_;
    int leastCost_;
    // per price set (the count's own, and the relaxation's), per byte of slots, per subset
    std::array<std::array<std::array<double, kByteValues>, kFrontierBytes>, 2> bytePrice_;
};

// The count's share done, by the states handled: the steps to come are taken to hold as many
// states as the current one. A growing count outweighs that guess, and it ends either with its
// last step or where its states outgrow the budget: so the share is at least the part of the
// budget its states have taken. The share only moves forwards.
class CountProgress {
public:
    CountProgress(std::size_t steps, const MemoryBudget& budget,
                  const std::function<void(double)>& report)
        : steps_(steps), budget_(budget), usedBefore_(budget.Used()), report_(report) {}

    void StepBegins(std::size_t step, std::size_t states) {
        step_ = step;
        states_ = states;
        Report(0);
    }
    void StatesHandled(std::size_t handled) {
        if (handled % kReportEvery == 0)
            Report(handled);
    }
    void StepEnds() { handled_ += static_cast<double>(states_); }

private:
    static constexpr std::size_t kReportEvery = 4096;

    void Report(std::size_t handledInStep) {
        const double done = handled_ + static_cast<double>(handledInStep);
        const double toCome = static_cast<double>(states_) * static_cast<double>(steps_ - step_) -
                              static_cast<double>(handledInStep);
        const double room = static_cast<double>(budget_.Limit() - usedBefore_);
        const double taken =
            static_cast<double>(budget_.Used() - std::min(budget_.Used(), usedBefore_));
        report_(std::max(done / (done + toCome), room > 0 ? taken / room : 0.0));
    }

    std::size_t steps_;
    const MemoryBudget& budget_;
    std::size_t usedBefore_;
    const std::function<void(double)>& report_;
    std::size_t step_ = 0;
    std::size_t states_ = 0;
    double handled_ = 0;
};

// A count is given up once its states, times the steps still to come, pass `statesToCome`: it
// would take longer than a user waits for a number. Counts that finish stay well below it
// (those of textbook functions at half of it at most), while those that would outgrow their
// room pass it after a fifth of the work that takes.
bool TooLongToCome(std::size_t states, std::size_t stepsToCome, double statesToCome) {
    return static_cast<double>(states) * static_cast<double>(stepsToCome) > statesToCome;
}

// Takes the steps from `first` on. Returns the step at which a count outgrew `Count`, with
// `current` still holding the states before it, or steps.size() when all are taken. A state
// that skips the row keeps its order, so only the states that take it are sorted, then merged.
template <typename Count>
std::size_t TakeSteps(const std::vector<Step>& steps, std::size_t first, int leastCost,
                      double statesToCome, StateList<Count>& current, MemoryBudget& budget,
                      SearchMonitor& monitor, CountProgress& progress) {
    StateList<Count> skipping(budget);
    StateList<Count> taking(budget);
    StateList<Count> scratch(budget);
    for (std::size_t i = first; i < steps.size(); ++i) {
        const Step& step = steps[i];
        const StepBound bound(step, leastCost);
        const auto& states = current.States();
        progress.StepBegins(i, states.size());
        skipping.States().clear();
        taking.States().clear();
        skipping.Reserve(states.size());
        taking.Reserve(states.size());
        for (std::size_t s = 0; s < states.size(); ++s) {
            monitor.Poll();
            progress.StatesHandled(s);
            const FrontierState<Count>& state = states[s];
            const auto kept = bound.Kept(state.key, state.cost);
            if (kept.skipping)
                skipping.States().push_back({*kept.skipping, state.cost, state.count});
            if (kept.taking)
                taking.States().push_back({*kept.taking, state.cost + step.cost, state.count});
        }
        SortByKey(taking, scratch);
        if (!MergeSorted(skipping, taking, scratch))
            return i;
        current.Swap(scratch);
        progress.StepEnds();
        if (TooLongToCome(current.States().size(), steps.size() - i - 1, statesToCome))
            throw GivingUp{GiveUpReason::CountTooLong};
    }
    return steps.size();
}

// The count of the one state left, the empty frontier at the least cost.
template <typename Count>
CoverCount FinalCount(const StateList<Count>& last, int leastCost) {
    const auto& states = last.States();
    if (states.size() != 1 || states.front().key != 0 || states.front().cost != leastCost)
        return CoverCount(0);
    return AsCoverCount(states.front().count);
}

CoverCount CountStates(const std::vector<Step>& steps, int leastCost, double statesToCome,
                       MemoryBudget& budget, SearchMonitor& monitor,
                       const std::function<void(double)>& report) {
    CountProgress progress(steps.size(), budget, report);
    StateList<std::uint64_t> oneWord(budget);
    oneWord.Reserve(1);
    oneWord.States().push_back({0, 0, 1});
    std::size_t at =
        TakeSteps(steps, 0, leastCost, statesToCome, oneWord, budget, monitor, progress);
    if (at == steps.size())
        return FinalCount(oneWord, leastCost);
    StateList<TwoWords> twoWords(budget);
    Widen(oneWord, twoWords);
    at = TakeSteps(steps, at, leastCost, statesToCome, twoWords, budget, monitor, progress);
    if (at == steps.size())
        return FinalCount(twoWords, leastCost);
    StateList<CoverCount> anySize(budget);
    Widen(twoWords, anySize);
    TakeSteps(steps, at, leastCost, statesToCome, anySize, budget, monitor, progress);
    return FinalCount(anySize, leastCost);
}

}  // namespace

bool FitsFrontierCount(const CoverProblem& problem, const CoverPart& part) {
    const LocalProblem local = Localise(problem, part);
    return PlainOrderWidth(local) <= kMaxFrontier;
}

Attempt<CoverCount> CountLeastCostCovers(const CoverProblem& problem, const CoverPart& part,
                                         int leastCost, const CountLimits& limits,
                                         MemoryBudget& budget, SearchMonitor& monitor,
                                         const std::function<void(double)>& progress) {
    const LocalProblem local = Localise(problem, part);
    const auto steps = PlanSteps(problem, local, limits.relaxationCells, monitor);
    if (!steps)
        return GiveUpReason::FrontierTooWide;
    try {
        return CountStates(*steps, leastCost, limits.statesToCome, budget, monitor, progress);
    } catch (const GivingUp& givingUp) {
        return givingUp.reason;
    }
}

}  // namespace bulex
