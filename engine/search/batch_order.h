#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "cover_problem.h"
#include "engine/cover_count.h"
#include "engine/search_monitor.h"
#include "engine/term.h"

namespace bulex {

// Combinations were once tried in batches of 35000, in ascending combination number; within a
// batch only the covers of least complexity without the core were kept. The lists keep that
// rule: this is where it lives.

// The covers listed, in combination order, and their count (none where it is unknown).
struct OrderedCovers {
    std::vector<std::vector<int>> listed;
    std::optional<CoverCount> count;
};

// What the batch rule reads of a search: the free implicants' table, the family of covers of
// least additive cost (the core's part plus each position's share) and its count.
struct CoverFamily {
    const CoverProblem& problem;
    const std::vector<Term>& freeImplicants;
    int additiveLeast = 0;
    std::optional<CoverCount> count;
    // Visits the family's covers in combination order until the visit returns false.
    std::function<void(const std::function<bool(const std::vector<int>&)>&)> forEach;
};

// Adds a listed cover, charging it where the lists can outgrow the machine.
using KeepCover = std::function<void(std::vector<std::vector<int>>&, const std::vector<int>&)>;

// Without a core a lone term of two or more literals costs one less than its share: such
// terms may undercut or join the family.
OrderedCovers WithLoneTerms(const CoverFamily& family, std::size_t listLimit,
                            const KeepCover& keep);

// With a core every combination costs the core's part plus its positions' shares. Of the
// covers of one batch only those least complex without the core were kept, which drops the
// other covers of least complexity in the batch of a lone term of two or more literals that
// covers everything.
OrderedCovers WithBatchRule(const CoverFamily& family, std::size_t listLimit, const KeepCover& keep,
                            SearchMonitor& monitor);

}  // namespace bulex
