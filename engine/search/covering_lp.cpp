/*
 * Bounds the cost of covering a part by running the simplex method on a dense tableau of the dual
 * program. The constructor lays out the tableau with the slacks as the starting basis, Solve
 * pivots until no price can raise the sum or the pivot allowance runs out, and Bound reads the
 * prices off the basis. Each pivot updates cells_, reduced_ and basis_ together, so the tableau
 * describes one consistent solution whenever Solve stops.
 */
#include "covering_lp.h"

#include <vector>

namespace bulex {

namespace {

constexpr double kEpsilon = 1e-9;
constexpr int kPivotsPerColumn = 20;
constexpr int kDegenerateBeforeBland = 50;  // degenerate pivots in a row before the safe rule

// The dual program in a dense tableau: a row per cover row, a column per set's price, then a
// slack column per row, then the right-hand side (the row's cost).
class Tableau {
public:
    // As long as no cost is negative, all prices at zero are feasible, so the slack basis needs no
    // preparing phase. A single row of cost 3 covering sets A and B starts as 1 1 1 | 3 with
    // reduced costs -1 -1 0; one pivot gives A the price 3 and leaves B at 0, for a bound of 3.
    Tableau(const CoverProblem& problem, const CoverPart& part) {
        for (std::size_t s = part.sets.FindFirst(); s < part.sets.Size();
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
                At(i, j) = covers.Test(sets_[j]) ? 1.0 : 0.0;
            At(i, m_ + i) = 1.0;
            At(i, width_ - 1) = problem.rowCost[static_cast<std::size_t>(rows_[i])];
            basis_[i] = m_ + i;
        }
        reduced_.assign(m_ + n_, 0.0);
        for (std::size_t j = 0; j < m_; ++j)
            reduced_[j] = -1.0;  // maximising the sum of the prices
    }

    void Solve() {
        const int pivots = kPivotsPerColumn * static_cast<int>(reduced_.size());
        int degenerate = 0;
        for (int pivot = 0; pivot < pivots; ++pivot) {
            // Pivots that gain nothing could cycle for ever; entering by first index, together
            // with the lowest-index tie break in Leaving, rules that out.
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
        for (std::size_t i = 0; i < n_; ++i) {
            // Rounding can leave a right-hand side just below zero, hence the clamp. A basic slack
            // is the part of a row's cost left unspent, so it adds nothing to the value.
            const double price = At(i, width_ - 1) > 0 ? At(i, width_ - 1) : 0;
            if (basis_[i] < m_) {
                bound.price[sets_[basis_[i]]] = price;
                bound.value += price;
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

    // Picks the row that first runs out of cost as the entering price grows; a larger ratio would
    // push another row's right-hand side below zero. Near-equal ratios go to the lower basic
    // column: at ratio 4 with columns 5 and 7, column 5 leaves.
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
        // Copied first, because the loop below turns this very cell into 1.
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
            // The right-hand side has no slot in reduced_: the objective is not tracked here, as
            // Bound sums the prices itself.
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
};

}  // namespace

CoveringLpBound SolveCoveringLp(const CoverProblem& problem, const CoverPart& part) {
    Tableau tableau(problem, part);
    tableau.Solve();
    return tableau.Bound();
}

}  // namespace bulex
