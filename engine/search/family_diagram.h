#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <unordered_map>
#include <vector>

#include "engine/cover_count.h"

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

    explicit FamilyDiagram(int positions,
                           std::size_t nodeLimit = std::numeric_limits<std::size_t>::max());

    // The family of the one set `positions` (ascending).
    Node Single(const std::vector<int>& positions);
    Node Union(Node a, Node b);
    // Every union of a set of a with a set of b.
    Node Join(Node a, Node b);

    CoverCount Count(Node family);
    std::size_t NodeCount() const { return entries_.size(); }
    // Whether an operation would have outgrown the node limit, even in its middle (one join
    // of two large families can make millions of nodes): from then on every result is
    // meaningless, and each operation returns at once.
    bool Full() const { return full_; }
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
    // Open addressing, for the millions of look-ups a search makes: the nodes by their
    // content, and the results of unions and joins by their operands.
    class NodeTable {
    public:
        // The slot of the node (position, without, with), or the empty slot where it belongs.
        Node& Find(const std::vector<Entry>& entries, int position, Node without, Node with);
        void Grow(const std::vector<Entry>& entries);
        std::size_t Count() const { return count_; }
        void Added() { ++count_; }
        std::size_t Capacity() const { return slots_.size(); }

    private:
        std::vector<Node> slots_ = std::vector<Node>(1024, kEmpty);
        std::size_t count_ = 0;
    };
    class PairMemo {
    public:
        // The remembered result for the pair, or nullptr.
        const Node* Find(std::uint64_t key) const;
        void Add(std::uint64_t key, Node result);

    private:
        std::vector<std::pair<std::uint64_t, Node>> slots_ =
            std::vector<std::pair<std::uint64_t, Node>>(1024, {0, kEmpty});
        std::size_t count_ = 0;
    };

    // The sets of a family without `position`, and those with it with the position taken out;
    // `position` is at most the node's top.
    struct Cofactors {
        Node without;
        Node with;
    };
    Cofactors CofactorsAt(Node node, int position) const;
    Node Make(int position, Node without, Node with);
    int Top(Node node) const { return entries_[node].position; }
    bool Visit(Node node, std::vector<int>& members,
               const std::function<bool(const std::vector<int>&)>& visit) const;

    std::size_t nodeLimit_;
    bool full_ = false;
    std::vector<Entry> entries_;
    NodeTable unique_;
    PairMemo unions_;
    PairMemo joins_;
    std::unordered_map<Node, CoverCount> counts_;
};

}  // namespace bulex
