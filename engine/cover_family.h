#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "combination_number.h"
#include "cover_problem.h"
#include "optimal_covers.h"

namespace bulex {

// Every cover of least cost of a reduced table: the forced rows together with one cover of
// least cost of each component. Members are visited and counted in combination order without
// being built, since their number is the product of the components' counts.
class CoverFamily {
public:
    CoverFamily(int k, const ReducedCoverProblem& reduced, std::vector<ComponentCovers> parts);

    // Saturates at the largest 64-bit value.
    std::uint64_t Count() const;
    // Members whose combination number is below `number`.
    std::uint64_t CountBelow(const CombinationNumber& number) const;
    // Calls visit(positions, ascending) for each member in combination order until it
    // returns false.
    void ForEach(const std::function<bool(const std::vector<int>&)>& visit) const;

private:
    struct Range {
        std::size_t begin;
        std::size_t end;
        std::size_t Size() const { return end - begin; }
    };
    // What a position is: forced, in no cover, or the depth-th row of a component.
    struct Role {
        int component = -1;  // -1: not in a component
        bool forced = false;
        std::size_t depth = 0;
    };

    // Splits a component's range of covers, which agree on the rows before `depth`, into
    // those without and those with that row.
    std::size_t Split(int component, Range range, std::size_t depth) const;
    std::uint64_t Product(const std::vector<Range>& ranges) const;
    bool Visit(int position, std::vector<Range>& ranges, std::vector<int>& members,
               const std::function<bool(const std::vector<int>&)>& visit) const;

    int k_;
    std::vector<Role> roles_;
    // membership_[c][i][d]: cover i of component c holds its row d.
    std::vector<std::vector<std::vector<bool>>> membership_;
};

std::uint64_t SaturatingMultiply(std::uint64_t a, std::uint64_t b);

}  // namespace bulex
