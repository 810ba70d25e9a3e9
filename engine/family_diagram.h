#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "combination_number.h"

namespace bulex {

// Families of sets of positions (0..K-1) as a zero-suppressed decision diagram: the covers of
// least cost can number in the millions, yet share their structure, so they are built,
// counted and listed here without being spelled out. Positions are tested in ascending order,
// sets without a position before sets with it, so listing follows combination order.
class FamilyDiagram {
public:
    using Node = std::uint32_t;
    static constexpr Node kEmpty = 0;  // no set at all
    static constexpr Node kBase = 1;   // only the empty set

    explicit FamilyDiagram(int positions);

    // The family of the one set `positions` (ascending).
    Node Single(const std::vector<int>& positions);
    Node Union(Node a, Node b);
    // Every union of a set of a with a set of b.
    Node Join(Node a, Node b);

    // Saturates at the largest 64-bit value.
    std::uint64_t Count(Node family);
    // Members whose combination number (position 0 the most significant bit) is below `number`.
    std::uint64_t CountBelow(Node family, const CombinationNumber& number);
    bool Contains(Node family, const std::vector<int>& positions) const;
    // Calls visit(positions, ascending) for each member in combination order until it returns
    // false.
    void ForEach(Node family, const std::function<bool(const std::vector<int>&)>& visit) const;

private:
    struct Entry {
        int position;  // the positions count for terminals
        Node without;
        Node with;
    };
    struct EntryKey {
        int position;
        Node without;
        Node with;
        friend bool operator==(const EntryKey&, const EntryKey&) = default;
    };
    struct EntryKeyHash {
        std::size_t operator()(const EntryKey& key) const;
    };
    Node Make(int position, Node without, Node with);
    int Top(Node node) const { return entries_[node].position; }
    bool HasOneIn(const CombinationNumber& number, int from, int to) const;
    std::uint64_t CountBelow(Node family, const CombinationNumber& number, int from);
    bool Visit(Node node, std::vector<int>& members,
               const std::function<bool(const std::vector<int>&)>& visit) const;

    std::vector<Entry> entries_;
    std::unordered_map<EntryKey, Node, EntryKeyHash> unique_;
    std::unordered_map<std::uint64_t, Node> unions_;
    std::unordered_map<std::uint64_t, Node> joins_;
    std::unordered_map<Node, std::uint64_t> counts_;
};

}  // namespace bulex
