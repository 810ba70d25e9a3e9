#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/cover_count.h"
#include "engine/memory_budget.h"
#include "search_params.h"

namespace bulex {

// The states of the frontier count: which half-decided sets are covered, the least cost that
// reaches that and in how many ways. The ways are counted in one word while they fit, then in
// two, then in integers of any size: most counts fit a word, and a smaller state is a faster
// and a larger count.

// Counts of up to 128 bits.
struct TwoWords {
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    TwoWords() = default;
    explicit TwoWords(std::uint64_t value) : low(value) {}
};

// sum += more; false when the sum no longer fits.
inline bool AddInto(std::uint64_t& sum, std::uint64_t more) {
    sum += more;
    return sum >= more;
}

inline bool AddInto(TwoWords& sum, const TwoWords& more) {
    sum.low += more.low;
    const std::uint64_t carry = sum.low < more.low ? 1 : 0;
    const std::uint64_t high = sum.high + more.high;
    const bool wrapped = high < sum.high || high + carry < high;
    sum.high = high + carry;
    return !wrapped;
}

inline bool AddInto(CoverCount& sum, const CoverCount& more) {
    sum += more;
    return true;
}

inline TwoWords Widened(std::uint64_t count) {
    return TwoWords(count);
}

inline CoverCount Widened(const TwoWords& count) {
    // GMP takes a word at a time.
    CoverCount high(static_cast<unsigned long>(count.high));
    high <<= 64;
    return high + CoverCount(static_cast<unsigned long>(count.low));
}

inline CoverCount AsCoverCount(std::uint64_t count) {
    return CoverCount(static_cast<unsigned long>(count));
}
inline CoverCount AsCoverCount(const TwoWords& count) {
    return Widened(count);
}
inline CoverCount AsCoverCount(const CoverCount& count) {
    return count;
}

template <typename Count>
struct FrontierState {
    std::uint64_t key = 0;  // the covered frontier slots
    int cost = 0;
    Count count{};
};

// A list of states that charges the run's budget for its room.
template <typename Count>
class StateList {
public:
    using State = FrontierState<Count>;

    explicit StateList(MemoryBudget& budget) : budget_(budget) {}
    ~StateList() { budget_.Release(charged_); }
    StateList(const StateList&) = delete;
    StateList& operator=(const StateList&) = delete;

    std::vector<State>& States() { return states_; }
    const std::vector<State>& States() const { return states_; }

    // Room for `size` states, charged before it is taken: the old room is held too until the
    // states have moved. The room grows by half at least while the budget allows, so that a
    // growing count does not move its states at every step.
    void Reserve(std::size_t size) {
        if (size <= states_.capacity())
            return;
        const std::size_t roomy = std::max(size, states_.capacity() + states_.capacity() / 2);
        if (!TryReserve(roomy) && !TryReserve(size))
            throw GivingUp{GiveUpReason::RoomSpent};
    }

    // Gives the room back: a list that is done with should not hold the budget.
    void Free() {
        std::vector<State>().swap(states_);
        budget_.Release(std::exchange(charged_, 0));
    }

    void Swap(StateList& other) {
        states_.swap(other.states_);
        std::swap(charged_, other.charged_);
    }

private:
    bool TryReserve(std::size_t size) {
        const std::size_t bytes = size * sizeof(State);
        if (!budget_.TryCharge(bytes))
            return false;
        states_.reserve(size);
        budget_.Release(charged_);
        charged_ = bytes;
        return true;
    }

    MemoryBudget& budget_;
    std::vector<State> states_;
    std::size_t charged_ = 0;
};

// Sorts by key, least significant digit first; digits on which all keys agree are skipped. A
// scatter into more than about two thousand buckets waits on memory.
template <typename Count>
void SortByKey(StateList<Count>& list, StateList<Count>& scratch) {
    constexpr int kDigitBits = 11;
    constexpr std::size_t kBuckets = std::size_t{1} << kDigitBits;
    auto& states = list.States();
    if (states.size() < 2)
        return;
    std::uint64_t differing = 0;
    for (const auto& state : states)
        differing |= state.key ^ states.front().key;
    scratch.Reserve(states.size());
    std::vector<std::size_t> start(kBuckets);
    for (int shift = 0; shift < 64; shift += kDigitBits) {
        if ((differing >> shift & (kBuckets - 1)) == 0)
            continue;
        std::fill(start.begin(), start.end(), 0);
        for (const auto& state : states)
            ++start[state.key >> shift & (kBuckets - 1)];
        std::size_t sum = 0;
        for (std::size_t& bucket : start)
            sum += std::exchange(bucket, sum);
        auto& sorted = scratch.States();
        sorted.resize(states.size());
        for (auto& state : states)
            sorted[start[state.key >> shift & (kBuckets - 1)]++] = std::move(state);
        list.Swap(scratch);
    }
}

// `state` added into the last state of `out` when their keys agree: the lesser cost is kept,
// and the ways of equal costs add up. False when the ways outgrow `Count`.
template <typename Count>
bool Append(std::vector<FrontierState<Count>>& out, const FrontierState<Count>& state) {
    if (out.empty() || out.back().key != state.key) {
        out.push_back(state);
        return true;
    }
    FrontierState<Count>& into = out.back();
    if (state.cost < into.cost) {
        into = state;
        return true;
    }
    return state.cost != into.cost || AddInto(into.count, state.count);
}

// The states of two lists sorted by key, in one list sorted by key with one state per key;
// false when a count outgrows `Count`.
template <typename Count>
bool MergeSorted(const StateList<Count>& first, const StateList<Count>& second,
                 StateList<Count>& out) {
    const auto& a = first.States();
    const auto& b = second.States();
    out.States().clear();
    out.Reserve(a.size() + b.size());
    auto& merged = out.States();
    std::size_t i = 0;
    std::size_t j = 0;
    bool fits = true;
    while (i < a.size() && j < b.size())
        fits &= Append(merged, b[j].key < a[i].key ? b[j++] : a[i++]);
    for (; i < a.size(); ++i)
        fits &= Append(merged, a[i]);
    for (; j < b.size(); ++j)
        fits &= Append(merged, b[j]);
    return fits;
}

// The states of `narrow` in the wider count, `narrow` emptied.
template <typename Wide, typename Narrow>
void Widen(StateList<Narrow>& narrow, StateList<Wide>& wide) {
    wide.States().clear();
    wide.Reserve(narrow.States().size());
    for (const auto& state : narrow.States())
        wide.States().push_back({state.key, state.cost, Widened(state.count)});
    narrow.Free();
}

}  // namespace bulex
