#include "batch_order.h"

#include <algorithm>
#include <cstdint>

#include "combination_number.h"
#include "engine/cover_complexity.h"

namespace bulex {

namespace {

constexpr std::uint32_t kBatchSize = 35000;

// The combinations [first, end) of one batch, batches counted from 1; an end past the last
// combination is nullopt.
struct Batch {
    CombinationNumber first;
    std::optional<CombinationNumber> end;
    bool Holds(const CombinationNumber& number) const {
        return first <= number && (!end || number < *end);
    }
    friend bool operator==(const Batch&, const Batch&) = default;
};

// Numbers start at 1, so 1 is taken off before rounding down and put back after: 65536 gives 65535
// - 30535 + 1 = 35001, with the end at 70001.
Batch BatchOf(const CombinationNumber& number) {
    CombinationNumber first = number;
    first.Subtract(1);
    first.Subtract(first.Remainder(kBatchSize));
    first.Add(1);
    CombinationNumber end = first;
    // Add fails once the sum passes 2^K - 1, so the last batch gets no end: with K = 16 the batch
    // from 35001 would end at 70001, above 65535.
    if (!end.Add(kBatchSize))
        return {first, std::nullopt};
    return {first, end};
}

bool CoversAllAlone(const CoverProblem& problem, int position) {
    return problem.rowCovers[Index(position)] == problem.allOpen;
}

// {position} is a cover of least additive cost.
bool InFamily(const CoverFamily& family, int position) {
    return CoversAllAlone(family.problem, position) &&
           family.problem.rowCost[Index(position)] == family.additiveLeast;
}

// The covers of least additive cost among the combinations of one batch, tried one by one
// as the batches once tried them all.
std::uint64_t CoversInBatch(const CoverFamily& family, const Batch& batch, SearchMonitor& monitor) {
    const CoverProblem& problem = family.problem;
    std::uint64_t count = 0;
    CombinationNumber number = batch.first;
    // Add has to run before Holds: a batch without an end holds every later number, so there only
    // the failing Add stops the loop.
    do {
        monitor.Poll();
        OpenSets covered;
        int cost = 0;
        for (int p = 0; p < problem.RowCount(); ++p) {
            if (number.Has(p)) {
                covered |= problem.rowCovers[Index(p)];
                cost += problem.rowCost[Index(p)];
            }
        }
        count += cost == family.additiveLeast && covered == problem.allOpen;
    } while (number.Add(1) && batch.Holds(number));
    return count;
}

}  // namespace

OrderedCovers WithLoneTerms(const CoverFamily& family, std::size_t listLimit,
                            const KeepCover& keep) {
    const int k = family.problem.RowCount();
    int least = family.additiveLeast;
    std::vector<int> lone;  // lone covers by position, in combination order
    for (int p = k - 1; p >= 0; --p) {
        if (CoversAllAlone(family.problem, p))
            lone.push_back(p);
    }
    const auto loneComplexity = [&](int p) {
        return CoverComplexity({family.freeImplicants[Index(p)]});
    };
    for (const int p : lone)
        least = std::min(least, loneComplexity(p));
    const bool familyCounts = least == family.additiveLeast;
    std::vector<int> extra;  // lone terms of least complexity that the family lacks
    for (const int p : lone) {
        if (loneComplexity(p) == least && !(familyCounts && InFamily(family, p)))
            extra.push_back(p);
    }
    OrderedCovers result;
    const CoverCount extras(static_cast<unsigned long>(extra.size()));
    if (!familyCounts) {
        result.count = extras;
    } else if (family.count) {
        result.count = *family.count + extras;
    }
    std::size_t next = 0;
    const auto listExtrasBelow = [&](const CombinationNumber* limit) {
        while (next < extra.size() && result.listed.size() < listLimit &&
               (!limit || CombinationNumber::PowerOfTwo(k, k - 1 - extra[next]) < *limit)) {
            keep(result.listed, {extra[next++]});
        }
    };
    if (familyCounts) {
        family.forEach([&](const std::vector<int>& members) {
            const auto number = CombinationNumber::Of(k, members);
            listExtrasBelow(&number);
            if (result.listed.size() >= listLimit)
                return false;
            keep(result.listed, members);
            return true;
        });
    }
    listExtrasBelow(nullptr);
    return result;
}

OrderedCovers WithBatchRule(const CoverFamily& family, std::size_t listLimit, const KeepCover& keep,
                            SearchMonitor& monitor) {
    const int k = family.problem.RowCount();
    std::vector<Batch> droppedBatches;
    std::vector<CombinationNumber> loneNumbers;
    for (int p = k - 1; p >= 0; --p) {
        if (InFamily(family, p) && LiteralCount(family.freeImplicants[Index(p)]) >= 2)
            loneNumbers.push_back(CombinationNumber::Of(k, {p}));
    }
    for (const auto& lone : loneNumbers) {
        auto batch = BatchOf(lone);
        if (std::find(droppedBatches.begin(), droppedBatches.end(), batch) ==
            droppedBatches.end()) {
            droppedBatches.push_back(std::move(batch));
        }
    }
    const auto dropped = [&](const std::vector<int>& members) {
        if (members.size() == 1)
            return false;
        const auto number = CombinationNumber::Of(k, members);
        return std::any_of(droppedBatches.begin(), droppedBatches.end(),
                           [&](const auto& batch) { return batch.Holds(number); });
    };

    OrderedCovers result;
    result.count = family.count;
    for (const auto& batch : droppedBatches) {
        std::uint64_t inBatch = CoversInBatch(family, batch, monitor);
        for (const auto& lone : loneNumbers)
            inBatch -= batch.Holds(lone) ? 1u : 0u;
        if (result.count)
            *result.count -= CoverCount(static_cast<unsigned long>(inBatch));
    }
    family.forEach([&](const std::vector<int>& members) {
        if (result.listed.size() >= listLimit)
            return false;
        if (!dropped(members))
            keep(result.listed, members);
        return true;
    });
    return result;
}

}  // namespace bulex
