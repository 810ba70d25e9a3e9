#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "cover_problem.h"
#include "engine/memory_budget.h"

namespace bulex {

// What a memo entry keyed by `key` takes in an unordered map whose value type is `Value`
// (key and value together), beside what the value holds on the heap: the key's block, the
// hash node with its link and cached hash, and its share of the buckets.
template <typename Value>
std::size_t MemoEntryBytes(const std::vector<std::uint64_t>& key) {
    constexpr std::size_t kNodeLinks = 2 * sizeof(void*);
    constexpr std::size_t kBucketShare = 2 * sizeof(void*);
    return HeapBlockBytes(sizeof(std::uint64_t) * key.capacity()) +
           HeapBlockBytes(sizeof(Value) + kNodeLinks) + kBucketShare;
}

// What is settled of a part within a limit: nothing yet, or its answer (a cover, or none
// within the limit).
template <typename Result>
struct Settled {
    bool known = false;
    std::optional<Result> answer;  // when known

    static Settled Unknown() { return {}; }
    static Settled Of(std::optional<Result> answer) { return {true, std::move(answer)}; }
};

// What the branch and bound searches learnt about parts they met, as the same rows against the
// same sets: the branches of a search, and the questions of the listing, meet the same parts
// many times. Remembered is either the answer of least cost, or a limit up to which there is
// none. `Result` has a `cost`; `bytesOf(result)` is what an answer holds beside its key.
//
// The entries are charged to the run's budget: a memo is only a shortcut, so one that would
// outgrow the budget starts afresh.
template <typename Result>
class CostMemo {
public:
    CostMemo(MemoryBudget& budget, std::size_t (*bytesOf)(const Result&))
        : budget_(budget), bytesOf_(bytesOf) {}
    ~CostMemo() { budget_.Release(bytes_); }
    CostMemo(const CostMemo&) = delete;
    CostMemo& operator=(const CostMemo&) = delete;

    // What is remembered of the part within `limit`.
    Settled<Result> Find(const std::vector<std::uint64_t>& key, int limit) const {
        const auto known = entries_.find(key);
        if (known == entries_.end())
            return Settled<Result>::Unknown();
        const Known& entry = known->second;
        if (entry.exact)
            return Settled<Result>::Of(entry.answer.cost > limit ? std::nullopt
                                                                 : std::optional(entry.answer));
        if (entry.noneUpTo >= limit)
            return Settled<Result>::Of(std::nullopt);
        return Settled<Result>::Unknown();
    }

    // What a search of the part within `limit` found: an answer of least cost, or none.
    void Remember(std::vector<std::uint64_t> key, const std::optional<Result>& result, int limit) {
        auto found = entries_.find(key);
        // An answer is charged when it comes: an entry can learn it after a limit.
        const std::size_t answerBytes = result ? bytesOf_(*result) : 0;
        const std::size_t bytes =
            answerBytes + (found == entries_.end() ? MemoEntryBytes<Entry>(key) : 0);
        if (!budget_.TryCharge(bytes)) {
            Clear();
            found = entries_.end();
            const std::size_t fresh = answerBytes + MemoEntryBytes<Entry>(key);
            if (!budget_.TryCharge(fresh))
                return;
            bytes_ += fresh;
        } else {
            bytes_ += bytes;
        }
        if (found == entries_.end())
            found = entries_.emplace(std::move(key), Known{}).first;
        Known& entry = found->second;
        if (result) {
            if (entry.exact)
                ReleaseAnswer(entry.answer);
            entry.exact = true;
            entry.answer = *result;
        } else {
            entry.noneUpTo = std::max(entry.noneUpTo, limit);
        }
    }

    // The answer for the part, found by `solve` unless remembered.
    template <typename Solve>
    std::optional<Result> Recall(const CoverPart& part, int limit, Solve solve) {
        std::vector<std::uint64_t> key = PartKey(part);
        if (auto known = Find(key, limit); known.known)
            return std::move(known.answer);
        auto result = solve();
        Remember(std::move(key), result, limit);
        return result;
    }

private:
    struct Known {
        bool exact = false;
        Result answer{};
        int noneUpTo = -1;  // no answer costs this much or less
    };

    using Entry = std::pair<const std::vector<std::uint64_t>, Known>;

    // An answer replaced by a better one gives its bytes back.
    void ReleaseAnswer(const Result& answer) {
        const std::size_t bytes = bytesOf_(answer);
        budget_.Release(bytes);
        bytes_ -= std::min(bytes_, bytes);
    }

    void Clear() {
        entries_.clear();
        budget_.Release(std::exchange(bytes_, 0));
    }

    MemoryBudget& budget_;
    std::size_t (*bytesOf_)(const Result&);
    std::unordered_map<std::vector<std::uint64_t>, Known, PartKeyHash> entries_;
    std::size_t bytes_ = 0;
};

}  // namespace bulex
