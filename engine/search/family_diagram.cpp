/*
 * Stores families of position sets as a zero-suppressed decision diagram, in which a node splits
 * its family into the sets without its position and those with it. Make is the only way to add a
 * node and shares equal ones, so within one diagram equal families have equal ids; Union and Join
 * rely on this when they compare ids and memoise by them. Positions ascend from the root down, and
 * the two terminals carry a position past the real ones. Once the node limit is hit, full_ makes
 * Union and Join return kEmpty at once, and that result no longer stands for a family.
 */
#include "family_diagram.h"

#include <algorithm>
#include <utility>

namespace bulex {

namespace {

std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) {
    return static_cast<std::uint64_t>(a) << 32 | b;
}

// The tables mask off the low bits, so the shifts fold the high half of the key into them.
std::size_t Mix(std::uint64_t h) {
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    return static_cast<std::size_t>(h);
}

std::size_t NodeHash(int position, std::uint32_t without, std::uint32_t with) {
    return Mix((static_cast<std::uint64_t>(without) << 32 | with) *
                   std::uint64_t{0x9E3779B97F4A7C15} +
               static_cast<std::uint64_t>(position));
}

}  // namespace

// Returns the slot holding this node, or the free slot where it belongs. The probe ends because
// Make keeps at least half the slots free, and the mask needs a power-of-two size, which doubling
// preserves.
FamilyDiagram::Node& FamilyDiagram::NodeTable::Find(const std::vector<Entry>& entries, int position,
                                                    Node without, Node with) {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = NodeHash(position, without, with) & mask;; i = (i + 1) & mask) {
        Node& slot = slots_[i];
        if (slot == kEmpty)
            return slot;
        const Entry& entry = entries[slot];
        if (entry.position == position && entry.without == without && entry.with == with) {
            return slot;
        }
    }
}

void FamilyDiagram::NodeTable::Grow(const std::vector<Entry>& entries) {
    std::vector<Node> old(slots_.size() * 2, kEmpty);
    old.swap(slots_);
    for (const Node node : old) {
        if (node != kEmpty) {
            const Entry& entry = entries[node];
            Find(entries, entry.position, entry.without, entry.with) = node;
        }
    }
}

const FamilyDiagram::Node* FamilyDiagram::PairMemo::Find(std::uint64_t key) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = Mix(key) & mask;; i = (i + 1) & mask) {
        // Key 0 marks a free slot. No real pair has it, since Union and Join deal with kEmpty
        // before they build a key.
        if (slots_[i].first == key)
            return &slots_[i].second;
        if (slots_[i].first == 0)
            return nullptr;
    }
}

void FamilyDiagram::PairMemo::Add(std::uint64_t key, Node result) {
    if (2 * (count_ + 1) > slots_.size()) {
        std::vector<std::pair<std::uint64_t, Node>> old(slots_.size() * 2, {0, kEmpty});
        old.swap(slots_);
        // The entries are counted again as they are added back; the doubled table has room for
        // them, so these calls do not grow it again.
        count_ = 0;
        for (const auto& [oldKey, oldResult] : old) {
            if (oldKey != 0)
                Add(oldKey, oldResult);
        }
    }
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = Mix(key) & mask;
    while (slots_[i].first != 0 && slots_[i].first != key)
        i = (i + 1) & mask;
    if (slots_[i].first == 0)
        ++count_;
    slots_[i] = {key, result};
}

FamilyDiagram::FamilyDiagram(int positions, std::size_t nodeLimit)
    : nodeLimit_(nodeLimit), entries_{{positions, kEmpty, kEmpty}, {positions, kBase, kBase}} {}

FamilyDiagram::Node FamilyDiagram::Make(int position, Node without, Node with) {
    if (with == kEmpty)
        return without;  // sets holding `position` would be none
    // Growing has to come before Find, as it would invalidate the slot reference that is filled in
    // below.
    if (2 * (unique_.Count() + 1) > unique_.Capacity())
        unique_.Grow(entries_);
    Node& slot = unique_.Find(entries_, position, without, with);
    if (slot == kEmpty) {
        if (entries_.size() >= nodeLimit_) {
            full_ = true;
            return kEmpty;
        }
        entries_.push_back({position, without, with});
        slot = static_cast<Node>(entries_.size() - 1);
        unique_.Added();
    }
    return slot;
}

// The positions must ascend, since the chain is built from the bottom up: {1, 4} makes the node
// for 4 over kBase, then the node for 1 above it. An empty list gives kBase, the family holding
// just the empty set.
FamilyDiagram::Node FamilyDiagram::Single(const std::vector<int>& positions) {
    Node node = kBase;
    for (auto p = positions.rbegin(); p != positions.rend(); ++p)
        node = Make(*p, kEmpty, node);
    return node;
}

FamilyDiagram::Cofactors FamilyDiagram::CofactorsAt(Node node, int position) const {
    const Entry& entry = entries_[node];
    if (entry.position != position)
        return {node, kEmpty};  // no set of the family holds the position
    return {entry.without, entry.with};
}

FamilyDiagram::Node FamilyDiagram::Union(Node a, Node b) {
    if (full_)
        return kEmpty;
    if (a == kEmpty || a == b)
        return b;
    if (b == kEmpty)
        return a;
    // The order of the operands does not matter, so sorting them lets both orders share one memo
    // entry.
    if (a > b)
        std::swap(a, b);
    const std::uint64_t key = PairKey(a, b);
    if (const Node* found = unions_.Find(key))
        return *found;
    const int top = std::min(Top(a), Top(b));
    // The cofactors are copies, because the recursive calls may add nodes and move the entries.
    const Cofactors ca = CofactorsAt(a, top);
    const Cofactors cb = CofactorsAt(b, top);
    const Node without = Union(ca.without, cb.without);
    const Node with = Union(ca.with, cb.with);
    const Node result = Make(top, without, with);
    unions_.Add(key, result);
    return result;
}

// Builds the union of each set of `a` with each set of `b`, duplicates merging. There is no
// shortcut for equal operands: {{1}, {2}} joined with itself also holds {1, 2}.
FamilyDiagram::Node FamilyDiagram::Join(Node a, Node b) {
    if (full_ || a == kEmpty || b == kEmpty)
        return kEmpty;
    if (a == kBase)
        return b;
    if (b == kBase)
        return a;
    if (a > b)
        std::swap(a, b);
    const std::uint64_t key = PairKey(a, b);
    if (const Node* found = joins_.Find(key))
        return *found;
    const int top = std::min(Top(a), Top(b));
    const auto [aWithout, aWith] = CofactorsAt(a, top);
    const auto [bWithout, bWith] = CofactorsAt(b, top);
    const Node without = Join(aWithout, bWithout);
    // The position is in the result when either side holds it, hence three joins. For {{1}} and
    // {{1}, {2}} at position 1 they give {{}}, {{2}} and nothing, so the result is {{1}, {1, 2}}.
    const Node with =
        Union(Union(Join(aWith, bWith), Join(aWith, bWithout)), Join(aWithout, bWith));
    const Node result = Make(top, without, with);
    joins_.Add(key, result);
    return result;
}

CoverCount FamilyDiagram::Count(Node family) {
    if (family <= kBase)
        return CoverCount(family);
    if (const auto found = counts_.find(family); found != counts_.end())
        return found->second;
    const Entry entry = entries_[family];
    // No set is counted twice: those on one side lack the position and those on the other hold it.
    CoverCount count = Count(entry.without) + Count(entry.with);
    counts_.emplace(family, count);
    return count;
}

// Follows the one path that `positions`, in ascending order, spells out.
bool FamilyDiagram::Contains(Node family, const std::vector<int>& positions) const {
    std::size_t next = 0;
    while (family > kBase) {
        const Entry& entry = entries_[family];
        // Positions only grow further down, so no set below can hold the one that was passed over.
        if (next < positions.size() && positions[next] < entry.position)
            return false;
        if (next < positions.size() && positions[next] == entry.position) {
            family = entry.with;
            ++next;
        } else {
            family = entry.without;
        }
    }
    // Positions left over at kBase mean the stored set is smaller: {1, 4, 6} fails against {{1,
    // 4}}.
    return family == kBase && next == positions.size();
}

// The side without the position goes first, so {2} is visited before {1}. A false from `visit`
// ends the whole walk, while an empty branch returns true to let it go on. `members` is one shared
// buffer, so a visitor must copy what it wants to keep.
bool FamilyDiagram::Visit(Node node, std::vector<int>& members,
                          const std::function<bool(const std::vector<int>&)>& visit) const {
    if (node == kEmpty)
        return true;
    if (node == kBase)
        return visit(members);
    const Entry entry = entries_[node];
    if (!Visit(entry.without, members, visit))
        return false;
    members.push_back(entry.position);
    const bool goOn = Visit(entry.with, members, visit);
    members.pop_back();
    return goOn;
}

void FamilyDiagram::ForEach(Node family,
                            const std::function<bool(const std::vector<int>&)>& visit) const {
    std::vector<int> members;
    Visit(family, members, visit);
}

}  // namespace bulex
