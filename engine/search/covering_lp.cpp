#include "covering_lp.h"

#include <array>
#include <optional>
#include <vector>

namespace bulex {

namespace {

constexpr double kEpsilon = 1e-9;
constexpr int kPivotsPerColumn = 20;
constexpr int kDegenerateBeforeBland = 50;  // degenerate pivots in a row before the safe rule

// The dual program in a dense tableau: a row per cover row, a column per set's price, then a
// slack column per row, then a column per cut's price, then the right-hand side (the row's
// cost). The slack columns hold the inverse of the basis, which prices a cut's new column.
class Tableau {
public:
    Tableau(const CoverProblem& problem, const CoverComponent& part) {
        for (std::size_t s = part.sets.FindFirst(); s < part.sets.size();
             s = part.sets.FindNext(s)) {
            sets_.push_back(s);
        }
        part.rows.ForEach([&](int r) { rows_.push_back(r); });
        m_ = sets_.size();
        n_ = rows_.size();
        width_ = m_ + n_ + 1;
        cells_.assign(n_ * width_, 0.0);
        basis_.resize(n_);
        for (std::size_t i = 0; i < n_; ++i) {
            const auto& covers = problem.rowCovers[static_cast<std::size_t>(rows_[i])];
            for (std::size_t j = 0; j < m_; ++j)
                At(i, j) = covers.test(sets_[j]) ? 1.0 : 0.0;
            At(i, m_ + i) = 1.0;
            At(i, width_ - 1) = problem.rowCost[static_cast<std::size_t>(rows_[i])];
            basis_[i] = m_ + i;
        }
        reduced_.assign(m_ + n_, 0.0);
        for (std::size_t j = 0; j < m_; ++j)
            reduced_[j] = -1.0;  // maximising the sum of the prices
    }

    const std::vector<std::size_t>& Sets() const { return sets_; }
    const std::vector<int>& Rows() const { return rows_; }

    // How much of each row the relaxation takes: the primal solution, read off the slacks'
    // reduced costs.
    std::vector<double> Taken() const {
        return std::vector<double>(reduced_.begin() + static_cast<std::ptrdiff_t>(m_),
                                   reduced_.begin() + static_cast<std::ptrdiff_t>(m_ + n_));
    }

    // A column for each cut's price, entered in terms of the current basis; the tableau is laid
    // out anew once for all of them.
    void AddCuts(std::vector<CoverCut> cuts) {
        const std::size_t oldWidth = width_;
        width_ += cuts.size();
        std::vector<double> cells(n_ * width_, 0.0);
        for (std::size_t i = 0; i < n_; ++i) {
            for (std::size_t j = 0; j + 1 < oldWidth; ++j)
                cells[i * width_ + j] = cells_[i * oldWidth + j];
            cells[i * width_ + width_ - 1] = cells_[i * oldWidth + oldWidth - 1];
        }
        cells_.swap(cells);
        for (CoverCut& cut : cuts) {
            const std::size_t column = m_ + n_ + cuts_.size();  // after the slacks, in order
            double reduced = -cut.least;
            for (const auto& [row, coefficient] : cut.rows) {
                for (std::size_t i = 0; i < n_; ++i)
                    At(i, column) += coefficient * At(i, m_ + row);
                reduced += coefficient * reduced_[m_ + row];
            }
            reduced_.push_back(reduced);
            cuts_.push_back(std::move(cut));
        }
    }

    void Solve() {
        const int pivots = kPivotsPerColumn * static_cast<int>(reduced_.size());
        int degenerate = 0;
        for (int pivot = 0; pivot < pivots; ++pivot) {
            const bool bland = degenerate >= kDegenerateBeforeBland;
            const std::size_t enter = Entering(bland);
            if (enter == kNone)
                return;  // optimal
            const std::size_t leave = Leaving(enter);
            if (leave == kNone)
                return;  // unbounded cannot happen: every price is bounded by a row's cost
            degenerate = At(leave, width_ - 1) < kEpsilon ? degenerate + 1 : 0;
            Pivot(leave, enter);
        }
    }

    CoveringLpBound Bound() const {
        CoveringLpBound bound;
        bound.cuts = cuts_;
        bound.cutPrice.assign(cuts_.size(), 0.0);
        for (std::size_t i = 0; i < n_; ++i) {
            const double price = At(i, width_ - 1) > 0 ? At(i, width_ - 1) : 0;
            if (basis_[i] < m_) {
                bound.price[sets_[basis_[i]]] = price;
                bound.value += price;
            } else if (basis_[i] >= m_ + n_) {
                const std::size_t cut = basis_[i] - m_ - n_;
                bound.cutPrice[cut] = price;
                bound.value += price * cuts_[cut].least;
            }
        }
        return bound;
    }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    double& At(std::size_t i, std::size_t j) { return cells_[i * width_ + j]; }
    double At(std::size_t i, std::size_t j) const { return cells_[i * width_ + j]; }

    // The most negative reduced cost; with the safe rule, the first negative one.
    std::size_t Entering(bool bland) const {
        std::size_t best = kNone;
        for (std::size_t j = 0; j < reduced_.size(); ++j) {
            if (reduced_[j] >= -kEpsilon)
                continue;
            if (bland)
                return j;
            if (best == kNone || reduced_[j] < reduced_[best])
                best = j;
        }
        return best;
    }

    std::size_t Leaving(std::size_t enter) const {
        std::size_t best = kNone;
        double bestRatio = 0;
        for (std::size_t i = 0; i < n_; ++i) {
            const double a = At(i, enter);
            if (a <= kEpsilon)
                continue;
            const double ratio = At(i, width_ - 1) / a;
            if (best == kNone || ratio < bestRatio - kEpsilon ||
                (ratio < bestRatio + kEpsilon && basis_[i] < basis_[best])) {
                best = i;
                bestRatio = ratio;
            }
        }
        return best;
    }

    // Only the pivot row's nonzero cells change the other rows: covering tableaus stay sparse.
    void Pivot(std::size_t leave, std::size_t enter) {
        const double pivot = At(leave, enter);
        nonzero_.clear();
        for (std::size_t j = 0; j < width_; ++j) {
            if (At(leave, j) != 0) {
                At(leave, j) /= pivot;
                nonzero_.push_back(j);
            }
        }
        for (std::size_t i = 0; i < n_; ++i) {
            const double factor = At(i, enter);
            if (i == leave || factor == 0)
                continue;
            for (const std::size_t j : nonzero_)
                At(i, j) -= factor * At(leave, j);
        }
        const double factor = reduced_[enter];
        for (const std::size_t j : nonzero_) {
            if (j < reduced_.size())
                reduced_[j] -= factor * At(leave, j);
        }
        basis_[leave] = enter;
    }

    std::vector<std::size_t> sets_;
    std::vector<int> rows_;
    std::size_t m_ = 0;
    std::size_t n_ = 0;
    std::size_t width_ = 0;
    std::vector<double> cells_;
    std::vector<std::size_t> basis_;
    std::vector<double> reduced_;
    std::vector<std::size_t> nonzero_;  // of the pivot row
    std::vector<CoverCut> cuts_;
};

constexpr double kFraction = 1e-6;  // what counts as a part of a row

// A set the relaxation covers by two rows of one half each: an edge between the rows.
struct HalvedSet {
    std::size_t set;  // among the tableau's sets
    std::size_t other;
};

// Per row of the tableau, its edges.
std::vector<std::vector<HalvedSet>> HalvedSets(const CoverProblem& problem, const Tableau& tableau,
                                               const std::vector<double>& taken) {
    const std::vector<int>& rows = tableau.Rows();
    const std::vector<std::size_t>& sets = tableau.Sets();
    std::vector<int> localSet(OpenSets::kSize, -1);
    for (std::size_t j = 0; j < sets.size(); ++j)
        localSet[sets[j]] = static_cast<int>(j);
    // Per set: how many rows take part of it, the first two, and how much they take.
    std::vector<int> takers(sets.size(), 0);
    std::vector<std::array<std::size_t, 2>> firstTwo(sets.size());
    std::vector<double> covered(sets.size(), 0.0);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (taken[i] <= kFraction)
            continue;
        for (const int s : problem.rowSets[static_cast<std::size_t>(rows[i])]) {
            const int j = localSet[static_cast<std::size_t>(s)];
            if (j < 0)
                continue;
            const auto set = static_cast<std::size_t>(j);
            if (takers[set] < 2)
                firstTwo[set][static_cast<std::size_t>(takers[set])] = i;
            ++takers[set];
            covered[set] += taken[i];
        }
    }
    std::vector<std::vector<HalvedSet>> edges(rows.size());
    for (std::size_t j = 0; j < sets.size(); ++j) {
        const auto [a, b] = firstTwo[j];
        if (takers[j] == 2 && covered[j] <= 1 + kFraction && taken[a] < 1 - kFraction &&
            taken[b] < 1 - kFraction) {
            edges[a].push_back({j, b});
            edges[b].push_back({j, a});
        }
    }
    return edges;
}

// Odd cycles of edges, as their sets, found by two-colouring breadth first: an edge between
// rows of one colour closes one. `f` hears them one by one until it returns true; then the
// rows joined to those go without more.
template <typename F>
void ForEachOddCycle(const std::vector<std::vector<HalvedSet>>& edges, F f) {
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    const std::size_t rows = edges.size();
    std::vector<int> colour(rows, -1);
    std::vector<std::size_t> parent(rows, kNone);
    std::vector<std::size_t> parentSet(rows, kNone);
    std::vector<std::size_t> depth(rows, 0);
    for (std::size_t root = 0; root < rows; ++root) {
        if (colour[root] >= 0 || edges[root].empty())
            continue;
        colour[root] = 0;
        std::vector<std::size_t> queue = {root};
        bool done = false;
        for (std::size_t q = 0; q < queue.size(); ++q) {
            const std::size_t u = queue[q];
            for (const HalvedSet& edge : edges[u]) {
                const std::size_t w = edge.other;
                if (colour[w] < 0) {
                    colour[w] = 1 - colour[u];
                    parent[w] = u;
                    parentSet[w] = edge.set;
                    depth[w] = depth[u] + 1;
                    queue.push_back(w);
                } else if (colour[w] == colour[u] && !done) {
                    std::vector<std::size_t> cycle = {edge.set};
                    for (std::size_t x = u, y = w; x != y;) {
                        std::size_t& deeper = depth[x] >= depth[y] ? x : y;
                        cycle.push_back(parentSet[deeper]);
                        deeper = parent[deeper];
                    }
                    done = f(cycle);
                }
            }
        }
    }
}

// A cover takes more than half of an odd cycle's rows: the rows of the cycle's k sets, each
// counted by half the cycle's sets it covers (rounded up), sum to at least (k + 1) / 2, where
// the relaxation may take k / 2. nullopt where the solution meets that already.
std::optional<CoverCut> CycleCut(const CoverProblem& problem, const Tableau& tableau,
                                 const std::vector<double>& taken,
                                 const std::vector<std::size_t>& cycle) {
    const std::vector<int>& rows = tableau.Rows();
    CoverCut cut;
    cut.least = static_cast<int>(cycle.size() + 1) / 2;
    double met = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        int sets = 0;
        for (const std::size_t j : cycle)
            sets += problem.rowCovers[static_cast<std::size_t>(rows[i])].test(tableau.Sets()[j]);
        if (sets > 0) {
            cut.rows.emplace_back(i, (sets + 1) / 2);
            met += (sets + 1) / 2 * taken[i];
        }
    }
    if (met >= cut.least - kFraction)
        return std::nullopt;
    return cut;
}

// Where the relaxation covers an odd cycle of sets by halves of rows, each set by the two rows
// it shares with its neighbours: one cut per connected group of such rows.
std::vector<CoverCut> OddCycleCuts(const CoverProblem& problem, const Tableau& tableau) {
    const std::vector<double> taken = tableau.Taken();
    std::vector<CoverCut> cuts;
    ForEachOddCycle(HalvedSets(problem, tableau, taken), [&](const auto& cycle) {
        auto cut = CycleCut(problem, tableau, taken, cycle);
        if (cut)
            cuts.push_back(std::move(*cut));
        return cut.has_value();
    });
    return cuts;
}

}  // namespace

CoveringLpBound SolveCoveringLp(const CoverProblem& problem, const CoverComponent& part,
                                int cutRounds) {
    Tableau tableau(problem, part);
    tableau.Solve();
    for (int round = 0; round < cutRounds; ++round) {
        std::vector<CoverCut> cuts = OddCycleCuts(problem, tableau);
        if (cuts.empty())
            break;
        tableau.AddCuts(std::move(cuts));
        tableau.Solve();
    }
    return tableau.Bound();
}

}  // namespace bulex
