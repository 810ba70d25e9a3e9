#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "cover_problem.h"
#include "engine/memory_budget.h"
#include "least_cost_cover.h"

namespace bulex {

// What the listing learnt from its questions "is there a cover of these sets from these rows
// within this cost?", beyond the memo of equal questions: they differ in a few rows and sets,
// so that one answer settles many.
//
// A cover found (a witness) answers every later question it fits: its rows among the
// question's rows, when they cover the question's sets within the limit, are such a cover.
//
// A question without an answer (a core) settles every later one it contains. Let (R, S, c) have
// no cover, and let (R', S', c') be asked with R' a subset of R, S' a superset of S and
// c' <= c. A cover of S' from R' within c' would also cover S (S is within S'), from R (its rows
// lie in R' and so in R), within c (its cost is at most c' <= c): a cover of (R, S, c), which
// there is not. So (R', S', c') has none either.
//
// Both are kept up to `most` each, the newest first (the listing's next question is most like
// its last), and charged to the budget: they are only shortcuts, so one that would outgrow the
// budget starts afresh.
class KnownCovers {
public:
    KnownCovers(const CoverProblem& problem, MemoryBudget& budget, std::size_t most = 64)
        : problem_(problem), budget_(budget), most_(most) {}
    ~KnownCovers() { budget_.Release(bytes_); }
    KnownCovers(const KnownCovers&) = delete;
    KnownCovers& operator=(const KnownCovers&) = delete;

    // A cover of `part` within `limit` from the witnesses' rows, or nullopt when none fits.
    std::optional<LeastCostCover> Fitting(const CoverPart& part, int limit) const {
        if (part.sets.None())
            return LeastCostCover{};
        // Most witnesses miss the first set already: a look at a few words each.
        const RowSet& first = problem_.candidates[part.sets.FindFirst()];
        for (const RowSet& witness : witnesses_) {
            if (!Meets(witness, first, part.rows))
                continue;
            LeastCostCover cover;
            OpenSets covered;
            witness.ForEachCommon(part.rows, [&](int r) {
                cover.rows.push_back(r);
                cover.cost += problem_.rowCost[Index(r)];
                covered |= problem_.rowCovers[Index(r)];
            });
            if (cover.cost <= limit && (part.sets & ~covered).None())
                return cover;
        }
        return std::nullopt;
    }

    // True when an earlier question without an answer contains this one.
    bool Infeasible(const CoverPart& part, int limit) const {
        return std::any_of(cores_.begin(), cores_.end(), [&](const Core& core) {
            return limit <= core.limit && (core.part.sets & ~part.sets).None() &&
                   Within(part.rows, core.part.rows);
        });
    }

    void AddWitness(const std::vector<int>& rows) {
        RowSet witness(Index(problem_.RowCount()));
        for (const int r : rows)
            witness.Set(r);
        if (Charge(WitnessBytes(witness)))
            Push(witnesses_, std::move(witness), &KnownCovers::WitnessBytes);
    }

    void AddInfeasible(const CoverPart& part, int limit) {
        Core core{part, limit};
        if (Charge(CoreBytes(core)))
            Push(cores_, std::move(core), &KnownCovers::CoreBytes);
    }

private:
    struct Core {
        CoverPart part;
        int limit = 0;
    };

    static bool Meets(const RowSet& a, const RowSet& b, const RowSet& c) {
        const auto& aWords = a.Words();
        const auto& bWords = b.Words();
        const auto& cWords = c.Words();
        for (std::size_t w = 0; w < aWords.size(); ++w) {
            if ((aWords[w] & bWords[w] & cWords[w]) != 0)
                return true;
        }
        return false;
    }

    static bool Within(const RowSet& rows, const RowSet& of) {
        const auto& words = rows.Words();
        const auto& ofWords = of.Words();
        for (std::size_t w = 0; w < words.size(); ++w) {
            if ((words[w] & ~ofWords[w]) != 0)
                return false;
        }
        return true;
    }

    static std::size_t WitnessBytes(const RowSet& witness) {
        return sizeof(RowSet) + HeapBlockBytes(sizeof(std::uint64_t) * witness.Words().capacity());
    }
    static std::size_t CoreBytes(const Core& core) {
        return sizeof(Core) +
               HeapBlockBytes(sizeof(std::uint64_t) * core.part.rows.Words().capacity());
    }

    // Past the budget everything known is forgotten first.
    bool Charge(std::size_t bytes) {
        if (budget_.TryCharge(bytes)) {
            bytes_ += bytes;
            return true;
        }
        witnesses_.clear();
        cores_.clear();
        budget_.Release(std::exchange(bytes_, 0));
        if (!budget_.TryCharge(bytes))
            return false;
        bytes_ = bytes;
        return true;
    }

    template <typename T>
    void Push(std::deque<T>& known, T entry, std::size_t (*bytesOf)(const T&)) {
        known.push_front(std::move(entry));
        if (known.size() > most_) {
            const std::size_t bytes = bytesOf(known.back());
            budget_.Release(bytes);
            bytes_ -= std::min(bytes_, bytes);
            known.pop_back();
        }
    }

    const CoverProblem& problem_;
    MemoryBudget& budget_;
    std::size_t most_;
    std::deque<RowSet> witnesses_;
    std::deque<Core> cores_;
    std::size_t bytes_ = 0;
};

}  // namespace bulex
