// Families built through the diagram's own operations against the same families kept as plain
// sets of bit masks: what it counts, holds and lists, and that equal families share one node.

#include "engine/search/family_diagram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <vector>

namespace bulex {
namespace {

using Mask = std::uint32_t;  // bit p holds position p
using Plain = std::set<Mask>;

std::vector<int> PositionsOf(Mask mask, int k) {
    std::vector<int> positions;
    for (int p = 0; p < k; ++p) {
        if (mask >> p & 1)
            positions.push_back(p);
    }
    return positions;
}

// Combination order: position 0 is the most significant bit of the number.
std::uint32_t CombinationNumberOf(Mask mask, int k) {
    std::uint32_t number = 0;
    for (int p = 0; p < k; ++p) {
        if (mask >> p & 1)
            number |= 1u << (k - 1 - p);
    }
    return number;
}

std::vector<std::vector<int>> InCombinationOrder(const Plain& family, int k) {
    std::vector<Mask> masks(family.begin(), family.end());
    std::sort(masks.begin(), masks.end(), [k](Mask a, Mask b) {
        return CombinationNumberOf(a, k) < CombinationNumberOf(b, k);
    });
    std::vector<std::vector<int>> members;
    for (const Mask m : masks)
        members.push_back(PositionsOf(m, k));
    return members;
}

Plain PlainJoin(const Plain& a, const Plain& b) {
    Plain joined;
    for (const Mask x : a) {
        for (const Mask y : b)
            joined.insert(x | y);
    }
    return joined;
}

struct Family {
    FamilyDiagram::Node node;
    Plain plain;
};

// A pool of families grown by random singles, unions and joins, the plain sets alongside.
std::vector<Family> RandomFamilies(FamilyDiagram& diagram, std::mt19937& random, int k) {
    std::vector<Family> pool{{FamilyDiagram::kEmpty, {}}, {FamilyDiagram::kBase, {0}}};
    const auto any = [&]() -> const Family& { return pool[random() % pool.size()]; };
    for (int step = 0; step < 60; ++step) {
        switch (random() % 4) {
            case 0: {
                // Sparse sets, so that joins do not fill every family at once.
                const Mask mask = static_cast<Mask>(random() & random() & ((1u << k) - 1));
                pool.push_back({diagram.Single(PositionsOf(mask, k)), {mask}});
                break;
            }
            case 1:
            case 2: {
                const Family a = any();
                const Family b = any();
                Plain united = a.plain;
                united.insert(b.plain.begin(), b.plain.end());
                pool.push_back({diagram.Union(a.node, b.node), united});
                break;
            }
            default: {
                const Family a = any();
                const Family b = any();
                pool.push_back({diagram.Join(a.node, b.node), PlainJoin(a.plain, b.plain)});
            }
        }
    }
    return pool;
}

// Its count, its members in combination order, and which sets it holds: every set of up to
// twelve positions, else its members and their neighbours by one position.
void ExpectSameFamily(FamilyDiagram& diagram, FamilyDiagram::Node node, const Plain& plain, int k) {
    EXPECT_EQ(diagram.Count(node), CoverCount(plain.size()));
    std::vector<std::vector<int>> listed;
    diagram.ForEach(node, [&](const std::vector<int>& members) {
        listed.push_back(members);
        return true;
    });
    EXPECT_EQ(listed, InCombinationOrder(plain, k));
    std::set<Mask> probes;
    if (k <= 12) {
        for (Mask m = 0; m < (1u << k); ++m)
            probes.insert(m);
    } else {
        for (const Mask m : plain) {
            for (int p = 0; p < k; ++p)
                probes.insert(m ^ (1u << p));
        }
    }
    for (const Mask m : probes)
        EXPECT_EQ(diagram.Contains(node, PositionsOf(m, k)), plain.count(m) == 1) << m;
}

TEST(FamilyDiagramTest, CountsHoldsAndListsAsThePlainFamilies) {
    std::mt19937 random(4021);
    for (int trial = 0; trial < 60; ++trial) {
        SCOPED_TRACE(trial);
        const int k = 1 + trial % 10;
        FamilyDiagram diagram(k);
        const std::vector<Family> pool = RandomFamilies(diagram, random, k);
        for (std::size_t i = 0; i < pool.size(); ++i) {
            SCOPED_TRACE(i);
            ExpectSameFamily(diagram, pool[i].node, pool[i].plain, k);
            // The memos find earlier results only because a family has one node.
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_EQ(pool[j].node == pool[i].node, pool[j].plain == pool[i].plain) << j;
        }
    }
}

// Enough nodes and unions that every table grows past its first size.
TEST(FamilyDiagramTest, ManySetsAsThePlainFamily) {
    const int k = 20;
    std::mt19937 random(20);
    FamilyDiagram diagram(k);
    FamilyDiagram::Node family = FamilyDiagram::kEmpty;
    Plain plain;
    std::vector<FamilyDiagram::Node> singles;
    for (int i = 0; i < 3000; ++i) {
        const Mask mask = static_cast<Mask>(random() & ((1u << k) - 1));
        singles.push_back(diagram.Single(PositionsOf(mask, k)));
        family = diagram.Union(family, singles.back());
        plain.insert(mask);
    }
    EXPECT_GT(diagram.NodeCount(), 1024u);
    ExpectSameFamily(diagram, family, plain, k);
    for (const FamilyDiagram::Node single : singles)
        EXPECT_EQ(diagram.Union(single, family), family);
}

// A join of two families of many sets needs far more nodes than either: the limit holds inside
// it, and the families built before stay whole.
TEST(FamilyDiagramTest, ANodeLimitHoldsInsideAnOperation) {
    const int k = 20;
    const std::size_t limit = 3000;
    std::mt19937 random(3);
    FamilyDiagram diagram(k, limit);
    FamilyDiagram::Node family = FamilyDiagram::kEmpty;
    Plain plain;
    for (int i = 0; i < 60; ++i) {
        const Mask mask = static_cast<Mask>(random() & ((1u << k) - 1));
        family = diagram.Union(family, diagram.Single(PositionsOf(mask, k)));
        plain.insert(mask);
    }
    ASSERT_LT(diagram.NodeCount(), limit / 2);
    EXPECT_FALSE(diagram.Full());
    diagram.Join(family, diagram.Join(family, family));
    EXPECT_TRUE(diagram.Full());
    EXPECT_LE(diagram.NodeCount(), limit);
    ExpectSameFamily(diagram, family, plain, k);
}

TEST(FamilyDiagramTest, ListingStopsWhenTheVisitSaysSo) {
    FamilyDiagram diagram(4);
    FamilyDiagram::Node family = FamilyDiagram::kEmpty;
    for (const std::vector<int>& members : {std::vector<int>{0, 1}, {2}, {1, 3}, {}})
        family = diagram.Union(family, diagram.Single(members));
    for (int wanted = 1; wanted <= 4; ++wanted) {
        std::vector<std::vector<int>> listed;
        diagram.ForEach(family, [&](const std::vector<int>& members) {
            listed.push_back(members);
            return static_cast<int>(listed.size()) < wanted;
        });
        const std::vector<std::vector<int>> all{{}, {2}, {1, 3}, {0, 1}};
        EXPECT_EQ(listed, std::vector<std::vector<int>>(all.begin(), all.begin() + wanted));
    }
}

}  // namespace
}  // namespace bulex
