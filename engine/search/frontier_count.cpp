#include "frontier_count.h"

#include "covering_lp.h"
#include "frontier_states.h"
#include "set_prices.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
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
constexpr int kSubgradientIterations = 60;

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

// The part's rows against its own sets, numbered from 0.
struct LocalProblem {
    std::vector<int> rows;                  // positions
    std::vector<int> sets;                  // per local set: its open set
    std::vector<int> cost;                  // per local row
    std::vector<std::vector<int>> rowSets;  // per local row: its local sets
    std::vector<std::vector<int>> setRows;  // per local set: its local rows
};

LocalProblem Localise(const CoverProblem& problem, const CoverPart& part) {
    LocalProblem local;
    std::array<int, OpenSets::kSize> localSet;
    localSet.fill(-1);
    int sets = 0;
    for (std::size_t s = part.sets.FindFirst(); s < part.sets.Size(); s = part.sets.FindNext(s)) {
        localSet[s] = sets++;
        local.sets.push_back(static_cast<int>(s));
    }
    local.setRows.resize(Index(sets));
    part.rows.ForEach([&](int r) {
        const int row = static_cast<int>(local.rows.size());
        local.rows.push_back(r);
        local.cost.push_back(problem.rowCost[Index(r)]);
        auto& covered = local.rowSets.emplace_back();
        for (const int s : problem.rowSets[Index(r)]) {
            if (localSet[Index(s)] >= 0) {
                covered.push_back(localSet[Index(s)]);
                local.setRows[Index(localSet[Index(s)])].push_back(row);
            }
        }
    });
    return local;
}

// The sets a prefix of the rows has met, and how many of each set's rows are still to come.
struct RowsTaken {
    explicit RowsTaken(const LocalProblem& local)
        : remaining(local.setRows.size()),
          touched(local.setRows.size(), false),
          taken(local.rows.size(), false) {
        for (std::size_t s = 0; s < remaining.size(); ++s)
            remaining[s] = static_cast<int>(local.setRows[s].size());
    }

    void Take(const LocalProblem& local, int r) {
        taken[Index(r)] = true;
        for (const int s : local.rowSets[Index(r)]) {
            touched[Index(s)] = true;
            --remaining[Index(s)];
        }
    }

    std::vector<int> remaining;  // per set
    std::vector<bool> touched;   // per set
    std::vector<bool> taken;     // per row
};

// The frontier after each row of an order, summed as 2^width: the most states the count can
// meet. It keeps its room from order to order: the order's improvement prices thousands.
class FrontierPricer {
public:
    explicit FrontierPricer(const LocalProblem& local)
        : local_(local), rowsOfSet_(local.setRows.size()) {
        for (std::size_t s = 0; s < rowsOfSet_.size(); ++s)
            rowsOfSet_[s] = static_cast<int>(local.setRows[s].size());
    }

    double Cost(const std::vector<int>& order) {
        double cost = 0;
        ForEachWidth(order, [&](int width) { cost += std::ldexp(1.0, std::min(width, 1000)); });
        return cost;
    }

    int Widest(const std::vector<int>& order) {
        int widest = 0;
        ForEachWidth(order, [&](int width) { widest = std::max(widest, width); });
        return widest;
    }

private:
    template <typename F>
    void ForEachWidth(const std::vector<int>& order, F f) {
        remaining_ = rowsOfSet_;
        touched_.assign(rowsOfSet_.size(), 0);
        int width = 0;
        for (const int r : order) {
            for (const int s : local_.rowSets[Index(r)]) {
                if (!touched_[Index(s)]) {
                    touched_[Index(s)] = 1;
                    ++width;
                }
                width -= --remaining_[Index(s)] == 0;
            }
            f(width);
        }
    }

    const LocalProblem& local_;
    std::vector<int> rowsOfSet_;
    std::vector<int> remaining_;
    std::vector<char> touched_;
};

// Rows one at a time: each time the row that opens the fewest new sets against the sets it
// finishes, then the one that meets the most sets already open.
std::vector<int> RowByRowOrder(const LocalProblem& local) {
    const std::size_t rows = local.rows.size();
    RowsTaken prefix(local);
    const std::vector<int>& remaining = prefix.remaining;
    const std::vector<bool>& touched = prefix.touched;
    const std::vector<bool>& taken = prefix.taken;
    std::vector<int> order;
    order.reserve(rows);
    for (std::size_t step = 0; step < rows; ++step) {
        int best = -1;
        int bestGrowth = 0;
        int bestMet = 0;
        for (std::size_t r = 0; r < rows; ++r) {
            if (taken[r])
                continue;
            int opened = 0;
            int closed = 0;
            for (const int s : local.rowSets[r]) {
                opened += !touched[Index(s)];
                closed += remaining[Index(s)] == 1;
            }
            const int growth = opened - closed;
            const int met = static_cast<int>(local.rowSets[r].size()) - opened;
            if (best < 0 || growth < bestGrowth || (growth == bestGrowth && met > bestMet)) {
                best = static_cast<int>(r);
                bestGrowth = growth;
                bestMet = met;
            }
        }
        prefix.Take(local, best);
        order.push_back(best);
    }
    return order;
}

// A set at a time: each time all the rows left of the set whose rows open the fewest new sets
// against the sets they finish, then the set with the fewest rows left. Finishing a set can
// need rows that widen the frontier for a moment, which a row-by-row choice avoids.
std::vector<int> SetBySetOrder(const LocalProblem& local) {
    const std::size_t sets = local.setRows.size();
    RowsTaken prefix(local);
    const std::vector<int>& remaining = prefix.remaining;
    const std::vector<bool>& touched = prefix.touched;
    const std::vector<bool>& taken = prefix.taken;
    std::vector<int> order;
    std::vector<int> met(sets, 0);  // per set: how many of the rows at hand cover it
    while (order.size() < local.rows.size()) {
        std::size_t best = sets;
        int bestGrowth = 0;
        int bestRows = 0;
        for (std::size_t s = 0; s < sets; ++s) {
            if (remaining[s] == 0)
                continue;
            int opened = 0;
            int closed = 0;
            int rows = 0;
            for (const int r : local.setRows[s]) {
                if (taken[Index(r)])
                    continue;
                ++rows;
                for (const int t : local.rowSets[Index(r)]) {
                    opened += !touched[Index(t)] && met[Index(t)] == 0;
                    closed += remaining[Index(t)] == ++met[Index(t)];
                }
            }
            for (const int r : local.setRows[s]) {
                if (!taken[Index(r)]) {
                    for (const int t : local.rowSets[Index(r)])
                        met[Index(t)] = 0;
                }
            }
            const int growth = opened - closed;
            if (best == sets || growth < bestGrowth || (growth == bestGrowth && rows < bestRows)) {
                best = s;
                bestGrowth = growth;
                bestRows = rows;
            }
        }
        for (const int r : local.setRows[best]) {
            if (taken[Index(r)])
                continue;
            prefix.Take(local, r);
            order.push_back(r);
        }
    }
    return order;
}

// The order improved by moving single rows, by simulated annealing: a move that raises the
// frontier cost is taken now and then, less often the more it raises it and the later it
// comes, so that the order can leave a local best. Deterministic, within a fixed amount of
// work: each try prices the whole order.
std::vector<int> Annealed(const LocalProblem& local, FrontierPricer& pricer,
                          std::vector<int> order) {
    constexpr double kWork = 5e6;  // row-set incidences priced, all tries together
    constexpr double kFirstTemperature = 0.3;
    constexpr double kLastTemperature = 0.01;
    // A narrow frontier holds few states: the count takes less time than improving it.
    constexpr int kNarrow = 16;
    if (order.size() < 3 || pricer.Widest(order) <= kNarrow)
        return order;
    std::size_t incidences = 0;
    for (const auto& sets : local.rowSets)
        incidences += sets.size();
    const int tries =
        static_cast<int>(kWork / static_cast<double>(std::max<std::size_t>(incidences, 1)));
    const double cooling = std::pow(kLastTemperature / kFirstTemperature, 1.0 / std::max(tries, 1));
    std::mt19937 random(1);
    std::uniform_int_distribution<std::size_t> position(0, order.size() - 1);
    std::uniform_real_distribution<double> chance(0, 1);
    double cost = std::log2(pricer.Cost(order));
    std::vector<int> best = order;
    double bestCost = cost;
    double temperature = kFirstTemperature;
    std::vector<int> next;
    for (int t = 0; t < tries; ++t, temperature *= cooling) {
        const std::size_t from = position(random);
        const std::size_t to = position(random);
        if (from == to)
            continue;
        next = order;
        const int row = next[from];
        next.erase(next.begin() + static_cast<std::ptrdiff_t>(from));
        next.insert(next.begin() + static_cast<std::ptrdiff_t>(to), row);
        const double nextCost = std::log2(pricer.Cost(next));
        if (nextCost < cost || chance(random) < std::exp((cost - nextCost) / temperature)) {
            order.swap(next);
            cost = nextCost;
            if (cost < bestCost) {
                bestCost = cost;
                best = order;
            }
        }
    }
    return best;
}

// The better of the two orders.
std::vector<int> PlainOrder(const LocalProblem& local, FrontierPricer& pricer) {
    std::vector<int> byRow = RowByRowOrder(local);
    std::vector<int> bySet = SetBySetOrder(local);
    return pricer.Cost(bySet) < pricer.Cost(byRow) ? bySet : byRow;
}

// The plain order, improved.
std::vector<int> CountingOrder(const LocalProblem& local) {
    FrontierPricer pricer(local);
    return Annealed(local, pricer, PlainOrder(local, pricer));
}

// The rows still to come, from `from` on in counting order, against the sets they cover: the
// table whose prices bound what the states that follow must still pay.
struct RowsToCome {
    PricingTable table;
    std::vector<int> localSet;  // per set of the table: its local set
};

RowsToCome RowsFrom(const LocalProblem& local, const std::vector<int>& order, std::size_t from) {
    RowsToCome rest;
    std::vector<int> tableSet(local.sets.size(), -1);
    for (std::size_t i = from; i < order.size(); ++i) {
        for (const int s : local.rowSets[Index(order[i])])
            tableSet[Index(s)] = 0;
    }
    for (std::size_t s = 0; s < tableSet.size(); ++s) {
        if (tableSet[s] == 0) {
            tableSet[s] = static_cast<int>(rest.localSet.size());
            rest.localSet.push_back(static_cast<int>(s));
        }
    }
    std::vector<std::uint8_t> sets;
    for (std::size_t i = from; i < order.size(); ++i) {
        const int r = order[i];
        sets.clear();
        // Ascending as the local sets are: the numbering keeps their order.
        for (const int s : local.rowSets[Index(r)])
            sets.push_back(static_cast<std::uint8_t>(tableSet[Index(s)]));
        rest.table.AddRow(local.cost[Index(r)], sets);
    }
    rest.table.Finish(rest.localSet.size());
    return rest;
}

// The table's prices per local set, 0 on the sets no row still to come covers.
std::vector<double> LocalPrices(const RowsToCome& rest, const Prices& price, std::size_t sets) {
    std::vector<double> local(sets, 0);
    for (std::size_t s = 0; s < rest.localSet.size(); ++s)
        local[Index(rest.localSet[s])] = price[s];
    return local;
}

// The prices of the linear relaxation of covering the open sets with the rows still to come:
// the best bound a price per set can give, where the count's own prices fall short on tables of
// many alike rows. Scaled down where rounding lets a row pay a little too much.
std::vector<double> LinearRelaxation(const CoverProblem& problem, const LocalProblem& local,
                                     const RowsToCome& rest, const std::vector<int>& order,
                                     std::size_t from) {
    if (from >= order.size())
        return std::vector<double>(local.sets.size(), 0);
    CoverPart part{RowSet(Index(problem.RowCount())), OpenSets{}};
    for (std::size_t i = from; i < order.size(); ++i)
        part.rows.Set(local.rows[Index(order[i])]);
    for (const int s : rest.localSet)
        part.sets.Set(Index(local.sets[Index(s)]));
    const CoveringLpBound lp = SolveCoveringLp(problem, part);
    Prices price(rest.localSet.size());
    for (std::size_t s = 0; s < price.size(); ++s)
        price[s] = std::max(0.0, lp.price[Index(local.sets[Index(rest.localSet[s])])]);
    ScaleToFeasible(rest.table, price);
    return LocalPrices(rest, price, local.sets.size());
}

// The linear relaxation is solved once per row: on large tables the programs would cost more
// than the states they save.
bool WorthTheRelaxation(const LocalProblem& local, std::size_t mostCells) {
    return local.rows.size() * local.sets.size() <= mostCells;
}

// Prices on the sets that no row still to come overpays (a dual solution of the covering
// program of those rows), raised set by set while every row still pays at most its cost, sets
// with few rows first. Three starts, the best kept: each set's cheapest share of a row, which
// spreads the prices; zero, which lets a set that every cover needs take the whole cost of its
// rows; and Lagrangian prices improved by subgradient steps, scaled down where a row would pay
// too much, which come close to the linear relaxation's bound.
std::vector<double> DualPrices(const RowsToCome& rest, std::size_t sets) {
    const PricingTable& table = rest.table;
    const auto raised = [&](Prices price) {
        RaiseGreedily(table, price);
        return price;
    };
    const auto total = [](const Prices& price) {
        double sum = 0;
        for (const double p : price)
            sum += p;
        return sum;
    };
    const Prices share = CheapestShares(table);
    Prices best = raised(share);
    Ascent ascent;
    ascent.iterations = kSubgradientIterations;
    ascent.firstStep = 1.0;
    ascent.aimAbove = total(best);
    ascent.aimFactor = 1.05;
    Prices lagrangian = SubgradientAscent(table, share, ascent);
    ScaleToFeasible(table, lagrangian);
    for (auto candidate : {raised(Prices(table.SetCount(), 0)), raised(lagrangian)}) {
        if (total(candidate) > total(best))
            best = std::move(candidate);
    }
    return LocalPrices(rest, best, sets);
}

// The steps of the count, or nullopt when the frontier outgrows a state's bits.
std::optional<std::vector<Step>> PlanSteps(const CoverProblem& problem, const LocalProblem& local,
                                           std::size_t relaxationCells) {
    const std::vector<int> order = CountingOrder(local);

    const std::size_t sets = local.setRows.size();
    std::vector<int> remaining(sets);
    for (std::size_t s = 0; s < sets; ++s)
        remaining[s] = static_cast<int>(local.setRows[s].size());
    std::vector<int> slotOf(sets, -1);
    std::vector<bool> touched(sets, false);
    std::uint64_t active = 0;
    const bool relaxation = WorthTheRelaxation(local, relaxationCells);
    std::vector<Step> steps(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        Step& step = steps[i];
        step.row = order[i];
        step.cost = local.cost[Index(step.row)];
        for (const int s : local.rowSets[Index(step.row)]) {
            if (!touched[Index(s)]) {
                touched[Index(s)] = true;
                if (active == ~std::uint64_t{0})
                    return std::nullopt;
                slotOf[Index(s)] = std::countr_one(active);
                active |= std::uint64_t{1} << slotOf[Index(s)];
            }
            step.covers |= std::uint64_t{1} << slotOf[Index(s)];
            if (--remaining[Index(s)] == 0)
                step.closes |= std::uint64_t{1} << slotOf[Index(s)];
        }
        active &= ~step.closes;
        step.active = active;

        const RowsToCome rest = RowsFrom(local, order, i + 1);
        std::vector<std::vector<double>> prices = {DualPrices(rest, sets)};
        if (relaxation)
            prices.push_back(LinearRelaxation(problem, local, rest, order, i + 1));
        for (const std::vector<double>& price : prices) {
            Step::Prices& bound = step.prices.emplace_back();
            for (std::size_t s = 0; s < sets; ++s) {
                if (!touched[s]) {
                    bound.untouched += price[s];
                } else if (remaining[s] > 0) {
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
    FrontierPricer pricer(local);
    return pricer.Widest(PlainOrder(local, pricer)) <= kMaxFrontier;
}

Attempt<CoverCount> CountLeastCostCovers(const CoverProblem& problem, const CoverPart& part,
                                         int leastCost, const CountLimits& limits,
                                         MemoryBudget& budget, SearchMonitor& monitor,
                                         const std::function<void(double)>& progress) {
    const LocalProblem local = Localise(problem, part);
    const auto steps = PlanSteps(problem, local, limits.relaxationCells);
    if (!steps)
        return GiveUpReason::FrontierTooWide;
    try {
        return CountStates(*steps, leastCost, limits.statesToCome, budget, monitor, progress);
    } catch (const GivingUp& givingUp) {
        return givingUp.reason;
    }
}

}  // namespace bulex
