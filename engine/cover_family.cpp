/*
 * Counts and walks the product of the components' covers without building it. Positions are
 * decided from 0 to k-1, position 0 weighing most; each component carries a range of covers that
 * agree on its rows decided so far, and Split cuts that range at the next row. This needs `parts`
 * in the order of reduced.components, and each component's covers sorted by their rows in turn,
 * those without a row before those with it.
 */
#include "cover_family.h"

#include <algorithm>
#include <limits>

namespace bulex {

std::uint64_t SaturatingMultiply(std::uint64_t a, std::uint64_t b) {
    std::uint64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) return std::numeric_limits<std::uint64_t>::max();
    return product;
}

CoverFamily::CoverFamily(int k, const ReducedCoverProblem& reduced,
                         std::vector<ComponentCovers> parts)
    : k_(k), roles_(static_cast<std::size_t>(k)) {
    for (const int p : reduced.forced) roles_[static_cast<std::size_t>(p)].forced = true;
    for (std::size_t c = 0; c < reduced.components.size(); ++c) {
        std::vector<int> rows;
        reduced.components[c].rows.ForEach([&rows](int r) { rows.push_back(r); });
        for (std::size_t d = 0; d < rows.size(); ++d) {
            roles_[static_cast<std::size_t>(rows[d])] = Role{static_cast<int>(c), false, d};
        }
        std::vector<std::vector<bool>> covers;
        for (const auto& cover : parts[c].covers) {
            std::vector<bool> member(rows.size(), false);
            // Covers name positions, so the roles of the component's rows must be set before this.
            // With rows 2, 5, 7 the cover {2, 7} becomes 1, 0, 1.
            for (const int p : cover) member[roles_[static_cast<std::size_t>(p)].depth] = true;
            covers.push_back(std::move(member));
        }
        membership_.push_back(std::move(covers));
    }
}

std::size_t CoverFamily::Split(int component, Range range, std::size_t depth) const {
    const auto& covers = membership_[static_cast<std::size_t>(component)];
    const auto first = covers.begin() + static_cast<std::ptrdiff_t>(range.begin);
    const auto last = covers.begin() + static_cast<std::ptrdiff_t>(range.end);
    // The result counts from the component's first cover, not from range.begin. It equals
    // range.end when no cover in the range holds the row, and range.begin when all do.
    return static_cast<std::size_t>(
        std::partition_point(first, last, [depth](const auto& m) { return !m[depth]; }) -
        covers.begin());
}

std::uint64_t CoverFamily::Product(const std::vector<Range>& ranges) const {
    std::uint64_t product = 1;
    // A saturated product still falls to 0 if a later range is empty.
    for (const auto& range : ranges) product = SaturatingMultiply(product, range.Size());
    return product;
}

std::uint64_t CoverFamily::Count() const {
    std::vector<Range> all;
    for (const auto& covers : membership_) all.push_back({0, covers.size()});
    return Product(all);
}

std::uint64_t CoverFamily::CountBelow(const CombinationNumber& number) const {
    std::vector<Range> ranges;
    for (const auto& covers : membership_) ranges.push_back({0, covers.size()});
    std::uint64_t below = 0;
    const auto add = [&below](std::uint64_t count) {
        below = std::min(below + count, std::numeric_limits<std::uint64_t>::max() - 1);
    };
    for (int p = 0; p < k_; ++p) {
        const Role& role = roles_[static_cast<std::size_t>(p)];
        const bool bit = number.Has(p);
        if (role.forced) {
            if (!bit) return below;  // every remaining member lies above
            continue;
        }
        if (role.component < 0) {
            if (bit) {
                add(Product(ranges));  // every remaining member lies below
                return below;
            }
            continue;
        }
        Range& range = ranges[static_cast<std::size_t>(role.component)];
        const std::size_t split = Split(role.component, range, role.depth);
        // Members without this row part from `number` here and lie below it, so they are counted
        // at once and the walk goes on with the others. For covers {1} and {0} of rows 0 and 1,
        // the number of {0} counts one member at position 0 and none at position 1.
        if (bit) {
            const Range ones{split, range.end};
            range = {range.begin, split};
            add(Product(ranges));
            range = ones;
        } else {
            range = {range.begin, split};
        }
        // No member shares the bits of `number` this far, so nothing more can be added.
        if (range.Size() == 0) return below;
    }
    return below;  // the member equal to `number`, if any, is not below it
}

bool CoverFamily::Visit(int position, std::vector<Range>& ranges, std::vector<int>& members,
                        const std::function<bool(const std::vector<int>&)>& visit) const {
    if (position == k_) return visit(members);
    const Role& role = roles_[static_cast<std::size_t>(position)];
    if (role.component < 0) {
        if (role.forced) members.push_back(position);
        const bool goOn = Visit(position + 1, ranges, members, visit);
        if (role.forced) members.pop_back();
        return goOn;
    }
    Range& range = ranges[static_cast<std::size_t>(role.component)];
    const Range whole = range;
    const std::size_t split = Split(role.component, whole, role.depth);
    bool goOn = true;
    // The half without the row goes first, which gives combination order; an empty half is
    // skipped.
    if (split > whole.begin) {
        range = {whole.begin, split};
        goOn = Visit(position + 1, ranges, members, visit);
    }
    if (goOn && split < whole.end) {
        range = {split, whole.end};
        members.push_back(position);
        goOn = Visit(position + 1, ranges, members, visit);
        members.pop_back();
    }
    // All levels share `ranges`, so the caller's range is put back even when the visit was
    // stopped.
    range = whole;
    return goOn;
}

void CoverFamily::ForEach(const std::function<bool(const std::vector<int>&)>& visit) const {
    std::vector<Range> ranges;
    for (const auto& covers : membership_) ranges.push_back({0, covers.size()});
    // A component without covers leaves no member to reach. With no components the product is 1,
    // and the forced rows are the single member.
    if (Product(ranges) == 0) return;
    std::vector<int> members;
    Visit(0, ranges, members, visit);
}

}  // namespace bulex
