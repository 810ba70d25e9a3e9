#pragma once

// Near-symmetric functions of 7 and 8 arguments: every symmetric function that is not constant
// (bit w of its code is the value on the sets of weight w), changed in two ways, each from a
// fixed seed so that scripts rebuild the same cases:
//   - 1 to 6 sets of distinct numbers, each flipped ("0" <-> "1") or made "-";
//   - a random share of one weight class's sets made "-", never the whole class.
// One changed set once turned a run of 2 s into one of more than 300 s: these are the tables
// whose rows are nearly alike.
//
// The negation of a case is the case of the complementary code with the same sets changed, so
// each case takes one polarity only, and the variants of a code alternate between them.

#include <bit>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/textbook_functions.h"

namespace bulex::bench {

inline constexpr std::uint64_t kNearSymmetricSeed = 20261220;

struct NearSymmetricCase {
    std::string name;
    int n = 0;
    bool negate = false;
    std::string values;
};

// Values by weight of the symmetric function of n arguments whose code is `code`.
inline std::string ByWeight(int n, unsigned code) {
    std::string byWeight;
    for (int w = 0; w <= n; ++w)
        byWeight += test::Bit((code >> w) & 1);
    return byWeight;
}

// True when the run of that polarity has sets to cover and is not refused.
inline bool Minimisable(const std::string& values, bool negate) {
    return test::TakesBothValues(values) && values.find(negate ? '0' : '1') != std::string::npos;
}

// `changes` sets of distinct numbers, each flipped or made "-" at random; `tag` gets
// "<flips>f<dont-cares>d".
inline std::string ChangeSets(const std::string& byWeight, int changes, test::Lcg& random,
                              std::string& tag) {
    std::string values = test::SymmetricValues(byWeight);
    const auto size = static_cast<unsigned>(values.size());
    std::vector<bool> touched(size, false);
    int flips = 0;
    for (int k = 0; k < changes;) {
        const unsigned set = random.Below(size);
        if (touched[set])
            continue;
        touched[set] = true;
        char& v = values[set];
        if (random.Below(2) == 0) {
            v = v == '1' ? '0' : '1';
            ++flips;
        } else {
            v = '-';
        }
        ++k;
    }
    tag = std::to_string(flips) + "f" + std::to_string(changes - flips) + "d";
    return values;
}

// Part of the sets of one weight class (1..n-1, those of two sets or more) made "-"; `tag`
// gets "w<weight>d<count>of<class size>".
inline std::string PartlyDontCare(const std::string& byWeight, test::Lcg& random,
                                  std::string& tag) {
    const int n = static_cast<int>(byWeight.size()) - 1;
    std::string values = test::SymmetricValues(byWeight);
    const int weight = 1 + static_cast<int>(random.Below(static_cast<unsigned>(n - 1)));
    std::vector<unsigned> members;
    for (unsigned set = 0; set < values.size(); ++set) {
        if (std::popcount(set) == weight)
            members.push_back(set);
    }
    const auto size = static_cast<unsigned>(members.size());
    const unsigned count = 1 + random.Below(size - 1);  // 1 .. size - 1
    // The first `count` of a random shuffle.
    for (unsigned i = 0; i < count; ++i) {
        const unsigned j = i + random.Below(size - i);
        std::swap(members[i], members[j]);
        values[members[i]] = '-';
    }
    tag = "w" + std::to_string(weight) + "d" + std::to_string(count) + "of" + std::to_string(size);
    return values;
}

// Per code: for 7 arguments two cases of changed sets and one of a partly "-" class (762
// cases), for 8 arguments one of each (1020).
inline std::vector<NearSymmetricCase> NearSymmetricCases(std::uint64_t seed = kNearSymmetricSeed) {
    std::vector<NearSymmetricCase> cases;
    test::Lcg random(seed);
    for (int n = 7; n <= 8; ++n) {
        const int changeVariants = n == 7 ? 2 : 1;
        for (unsigned code = 1; code + 1 < (1u << (n + 1)); ++code) {
            const std::string byWeight = ByWeight(n, code);
            const std::string prefix = "near" + std::to_string(n) + "/" + byWeight + "/";
            for (int variant = 0; variant <= changeVariants; ++variant) {
                const bool negate = (code + static_cast<unsigned>(variant)) % 2 == 1;
                std::string tag, values;
                // A change can take away every set of the polarity's value: draw again.
                do {
                    values = variant < changeVariants
                                 ? ChangeSets(byWeight, 1 + static_cast<int>(random.Below(6)),
                                              random, tag)
                                 : PartlyDontCare(byWeight, random, tag);
                } while (!Minimisable(values, negate));
                std::string name = prefix + std::to_string(variant) + "/" + tag;
                if (negate)
                    name += "/neg";
                cases.push_back({std::move(name), n, negate, std::move(values)});
            }
        }
    }
    return cases;
}

// Symmetric functions with scattered "-": per code one case of each polarity that takes
// sets, 10 to 40 % of all sets made "-" at random (the share drawn per case). These are the
// tables whose listing asks the least-cost solver the most questions.
inline std::vector<NearSymmetricCase> ScatteredDontCareCases(std::uint64_t seed) {
    std::vector<NearSymmetricCase> cases;
    test::Lcg random(seed);
    for (int n = 7; n <= 8; ++n) {
        for (unsigned code = 1; code + 1 < (1u << (n + 1)); ++code) {
            const std::string byWeight = ByWeight(n, code);
            for (const bool negate : {false, true}) {
                std::string values;
                unsigned percent = 0;
                do {
                    values = test::SymmetricValues(byWeight);
                    percent = 10 + random.Below(31);
                    for (char& v : values) {
                        if (random.Below(100) < percent)
                            v = '-';
                    }
                } while (!Minimisable(values, negate));
                std::string name = "scattered" + std::to_string(n) + "/" + byWeight + "/d" +
                                   std::to_string(percent);
                if (negate)
                    name += "/neg";
                cases.push_back({std::move(name), n, negate, std::move(values)});
            }
        }
    }
    return cases;
}

// Symmetric functions whose values on whole weight classes are "-": per code of n + 1 bits,
// the classes of one or two weights drawn at random (neither the lowest nor the highest, so
// the function stays far from constant) made "-", for each polarity that takes sets. The
// least cost of some of them is not proved in hours; they show that a run ends at its budget.
inline std::vector<NearSymmetricCase> WeightClassDontCareCases(std::uint64_t seed) {
    std::vector<NearSymmetricCase> cases;
    test::Lcg random(seed);
    for (int n = 7; n <= 8; ++n) {
        for (unsigned code = 1; code + 1 < (1u << (n + 1)); ++code) {
            std::string byWeight = ByWeight(n, code);
            const auto inner = static_cast<unsigned>(n - 1);
            const unsigned first = 1 + random.Below(inner);
            const unsigned second = random.Below(2) == 0 ? first : 1 + random.Below(inner);
            byWeight[first] = '-';
            byWeight[second] = '-';
            const std::string values = test::SymmetricValues(byWeight);
            for (const bool negate : {false, true}) {
                if (!Minimisable(values, negate))
                    continue;
                std::string name = "classes" + std::to_string(n) + "/" + byWeight;
                if (negate)
                    name += "/neg";
                cases.push_back({std::move(name), n, negate, values});
            }
        }
    }
    return cases;
}

}  // namespace bulex::bench
