#include "cover_problem.h"

#include <bit>

#include <algorithm>
#include <numeric>

namespace bulex {

int RowSet::Count() const {
    int count = 0;
    for (const auto word : words_)
        count += std::popcount(word);
    return count;
}

RowSet RowSet::operator&(const RowSet& other) const {
    RowSet result = *this;
    for (std::size_t w = 0; w < words_.size(); ++w)
        result.words_[w] &= other.words_[w];
    return result;
}

RowSet& RowSet::operator&=(const RowSet& other) {
    for (std::size_t w = 0; w < words_.size(); ++w)
        words_[w] &= other.words_[w];
    return *this;
}

RowSet& RowSet::operator|=(const RowSet& other) {
    for (std::size_t w = 0; w < words_.size(); ++w)
        words_[w] |= other.words_[w];
    return *this;
}

int RowSet::CountCommon(const RowSet& other) const {
    int count = 0;
    for (std::size_t w = 0; w < words_.size(); ++w)
        count += std::popcount(words_[w] & other.words_[w]);
    return count;
}

int RowSet::FirstCommon(const RowSet& other) const {
    for (std::size_t w = 0; w < words_.size(); ++w) {
        if (const std::uint64_t common = words_[w] & other.words_[w]) {
            return static_cast<int>(w * 64) + std::countr_zero(common);
        }
    }
    return -1;
}

CoverProblem::CoverProblem(std::vector<OpenSets> covers, std::vector<int> cost, OpenSets open)
    : rowCovers(std::move(covers)),
      rowCost(std::move(cost)),
      allOpen(open),
      candidates(open.Size(), RowSet(rowCovers.size())),
      rowSets(rowCovers.size()) {
    for (int r = 0; r < RowCount(); ++r) {
        for (std::size_t s = 0; s < open.Size(); ++s) {
            if (!rowCovers[static_cast<std::size_t>(r)].Test(s))
                continue;
            candidates[s].Set(r);
            rowSets[static_cast<std::size_t>(r)].push_back(static_cast<int>(s));
        }
    }
}

CoverPart WholeProblem(const CoverProblem& problem) {
    CoverPart whole{RowSet(problem.rowCovers.size()), problem.allOpen};
    for (int r = 0; r < problem.RowCount(); ++r)
        whole.rows.Set(r);
    return whole;
}

namespace {

class Reduction {
public:
    Reduction(const CoverProblem& problem, CoverPart part, Ties ties)
        : problem_(problem), rows_(std::move(part.rows)), sets_(part.sets), ties_(ties) {}

    ReducedCoverProblem Run() {
        // The costly comparison of sets runs only once the cheap reductions have settled.
        do {
            // Both reductions run each round, whether or not the first changed anything.
            while (result_.feasible) {
                const bool forced = ForceEssentialRows();
                const bool dropped = DropUselessRows();
                if (!forced && !dropped)
                    break;
            }
        } while (result_.feasible && DropImpliedSets());
        if (!result_.feasible)
            return std::move(result_);
        std::sort(result_.forced.begin(), result_.forced.end());
        for (const int row : result_.forced)
            result_.forcedCost += problem_.rowCost[Index(row)];
        SplitParts();
        return std::move(result_);
    }

private:
    template <typename F>
    void ForEachSet(F f) const {
        for (std::size_t s = sets_.FindFirst(); s < sets_.Size(); s = sets_.FindNext(s))
            f(s);
    }

    bool ForceEssentialRows() {
        bool changed = false;
        ForEachSet([&](std::size_t s) {
            if (!sets_.Test(s) || !result_.feasible)
                return;  // covered by a row forced just now
            const int count = problem_.candidates[s].CountCommon(rows_);
            if (count == 0) {
                result_.feasible = false;
            } else if (count == 1) {
                const int row = problem_.candidates[s].FirstCommon(rows_);
                result_.forced.push_back(row);
                sets_ &= ~problem_.rowCovers[Index(row)];
                rows_.Reset(row);
                changed = true;
            }
        });
        return changed;
    }

    // A row covering nothing still open, or whose open sets a strictly cheaper row covers
    // too, is in no cover of least cost. Rows of equal cost stay where their covers tie; where
    // they do not matter, a row goes when one as cheap covers more, or the same and comes
    // first, so that of equal rows the first stays.
    bool DropUselessRows() {
        const RowSet present = rows_;
        std::vector<OpenSets> covers(problem_.rowCovers.size());
        present.ForEach([&](int r) { covers[Index(r)] = problem_.rowCovers[Index(r)] & sets_; });
        bool changed = false;
        present.ForEach([&](int a) {
            const OpenSets& open = covers[Index(a)];
            bool useless = open.None();
            // Only a row that covers one of a's sets can cover them all: its candidates.
            if (!useless) {
                problem_.candidates[open.FindFirst()].ForEachCommon(present, [&](int b) {
                    if (!useless && b != a && Dominates(b, a, covers))
                        useless = true;
                });
            }
            if (useless) {
                rows_.Reset(a);
                changed = true;
            }
        });
        return changed;
    }

    // Row b makes row a useless: b costs less and covers a's open sets, or where ties are
    // dropped, b costs as much and covers more, or the same and comes first.
    bool Dominates(int b, int a, const std::vector<OpenSets>& covers) const {
        const int cost = problem_.rowCost[Index(a)];
        const int other = problem_.rowCost[Index(b)];
        if (other > cost || (other == cost && ties_ == Ties::Keep))
            return false;
        const OpenSets& ofA = covers[Index(a)];
        const OpenSets& ofB = covers[Index(b)];
        if ((ofA & ~ofB).Any())
            return false;
        return other < cost || ofA != ofB || b < a;
    }

    // A set whose candidate rows include all candidates of another set is covered whenever
    // that one is; of two sets with equal candidates the later goes.
    bool DropImpliedSets() {
        std::vector<std::size_t> sets;
        ForEachSet([&](std::size_t s) { sets.push_back(s); });
        const std::size_t words = rows_.Words().size();
        std::vector<std::uint64_t> candidates(sets.size() * words);  // per set, its words
        for (std::size_t i = 0; i < sets.size(); ++i) {
            const auto& all = problem_.candidates[sets[i]].Words();
            for (std::size_t w = 0; w < words; ++w)
                candidates[i * words + w] = all[w] & rows_.Words()[w];
        }
        const auto subsetOf = [&](std::size_t i, std::size_t j) {
            for (std::size_t w = 0; w < words; ++w) {
                if (candidates[i * words + w] & ~candidates[j * words + w])
                    return false;
            }
            return true;
        };
        // A set implied by i holds i's first candidate: only the sets of that row are tried.
        // Whether a set goes does not depend on the order: a set that went has its own witness
        // among the sets that stay.
        std::vector<int> indexOf(OpenSets::kSize, -1);
        for (std::size_t i = 0; i < sets.size(); ++i)
            indexOf[sets[i]] = static_cast<int>(i);
        const OpenSets open = sets_;
        bool changed = false;
        for (std::size_t i = 0; i < sets.size(); ++i) {
            const int first = problem_.candidates[sets[i]].FirstCommon(rows_);
            if (first < 0)
                continue;  // cannot happen once the rows have settled: every set has one
            const OpenSets& alongside = problem_.rowCovers[Index(first)];
            for (std::size_t s = alongside.FindFirst(); s < alongside.Size();
                 s = alongside.FindNext(s)) {
                if (!open.Test(s) || !sets_.Test(s) || indexOf[s] == static_cast<int>(i))
                    continue;
                const std::size_t j = Index(indexOf[s]);
                if (subsetOf(i, j) && (i < j || !subsetOf(j, i))) {
                    sets_.Reset(s);
                    changed = true;
                }
            }
        }
        return changed;
    }

    void SplitParts() {
        std::vector<int> parent(problem_.rowCovers.size());
        std::iota(parent.begin(), parent.end(), 0);
        const auto find = [&parent](int x) {
            while (parent[Index(x)] != x)
                x = parent[Index(x)] = parent[Index(parent[Index(x)])];
            return x;
        };
        ForEachSet([&](std::size_t s) {
            int first = -1;
            (problem_.candidates[s] & rows_).ForEach([&](int row) {
                if (first < 0) {
                    first = row;
                } else {
                    parent[Index(find(row))] = find(first);
                }
            });
        });
        std::vector<int> partOfRoot(parent.size(), -1);
        rows_.ForEach([&](int r) {
            const int root = find(r);
            if (partOfRoot[Index(root)] < 0) {
                partOfRoot[Index(root)] = static_cast<int>(result_.parts.size());
                result_.parts.push_back({RowSet(parent.size()), OpenSets()});
            }
            auto& part = result_.parts[Index(partOfRoot[Index(root)])];
            part.rows.Set(r);
            part.sets |= problem_.rowCovers[Index(r)] & sets_;
        });
    }

    const CoverProblem& problem_;
    RowSet rows_;
    OpenSets sets_;
    Ties ties_;
    ReducedCoverProblem result_;
};

}  // namespace

ReducedCoverProblem ReduceCoverProblem(const CoverProblem& problem, CoverPart part, Ties ties) {
    return Reduction(problem, std::move(part), ties).Run();
}

}  // namespace bulex
