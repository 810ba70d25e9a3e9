#include "frontier_order.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

namespace bulex {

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

RowsTaken::RowsTaken(const LocalProblem& local)
    : local_(local),
      remaining_(local.setRows.size()),
      touched_(local.setRows.size()),
      taken_(local.rows.size()) {
    Reset();
}

void RowsTaken::Reset() {
    for (std::size_t s = 0; s < remaining_.size(); ++s)
        remaining_[s] = static_cast<int>(local_.setRows[s].size());
    std::fill(touched_.begin(), touched_.end(), 0);
    std::fill(taken_.begin(), taken_.end(), 0);
}

namespace {

// The frontier after each row of an order, summed as 2^width: the most states the count can
// meet. It keeps its room from order to order: the order's improvement prices thousands.
class FrontierPricer {
public:
    explicit FrontierPricer(const LocalProblem& local) : prefix_(local) {}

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
        prefix_.Reset();
        int width = 0;
        for (const int r : order) {
            prefix_.Take(r, [&](int, bool opened, bool closed) { width += opened - closed; });
            f(width);
        }
    }

    RowsTaken prefix_;
};

// Rows one at a time: each time the row that opens the fewest new sets against the sets it
// finishes, then the one that meets the most sets already open.
std::vector<int> RowByRowOrder(const LocalProblem& local) {
    const std::size_t rows = local.rows.size();
    RowsTaken prefix(local);
    std::vector<int> order;
    order.reserve(rows);
    for (std::size_t step = 0; step < rows; ++step) {
        int best = -1;
        int bestGrowth = 0;
        int bestMet = 0;
        for (std::size_t r = 0; r < rows; ++r) {
            if (prefix.Taken(static_cast<int>(r)))
                continue;
            int opened = 0;
            int closed = 0;
            for (const int s : local.rowSets[r]) {
                opened += !prefix.Touched(s);
                closed += prefix.Remaining(s) == 1;
            }
            const int growth = opened - closed;
            const int met = static_cast<int>(local.rowSets[r].size()) - opened;
            if (best < 0 || growth < bestGrowth || (growth == bestGrowth && met > bestMet)) {
                best = static_cast<int>(r);
                bestGrowth = growth;
                bestMet = met;
            }
        }
        prefix.Take(best);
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
    std::vector<int> order;
    std::vector<int> met(sets, 0);  // per set: how many of the rows at hand cover it
    while (order.size() < local.rows.size()) {
        std::size_t best = sets;
        int bestGrowth = 0;
        int bestRows = 0;
        for (std::size_t s = 0; s < sets; ++s) {
            if (prefix.Remaining(static_cast<int>(s)) == 0)
                continue;
            int opened = 0;
            int closed = 0;
            int rows = 0;
            for (const int r : local.setRows[s]) {
                if (prefix.Taken(r))
                    continue;
                ++rows;
                for (const int t : local.rowSets[Index(r)]) {
                    opened += !prefix.Touched(t) && met[Index(t)] == 0;
                    closed += prefix.Remaining(t) == ++met[Index(t)];
                }
            }
            for (const int r : local.setRows[s]) {
                if (!prefix.Taken(r)) {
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
            if (prefix.Taken(r))
                continue;
            prefix.Take(r);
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

}  // namespace

std::vector<int> CountingOrder(const LocalProblem& local) {
    FrontierPricer pricer(local);
    return Annealed(local, pricer, PlainOrder(local, pricer));
}

int PlainOrderWidth(const LocalProblem& local) {
    FrontierPricer pricer(local);
    return pricer.Widest(PlainOrder(local, pricer));
}

}  // namespace bulex
