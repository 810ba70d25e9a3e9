// Round trips on many functions: the engine's minimal forms, read back from their text, give
// back the function, and have the least complexity that an independent brute force finds.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tests/support/recording_host.h"

namespace bulex {
namespace {

using test::TableOf;

// Complexity of a disjunction, written out from its rule rather than taken from the engine.
int Complexity(const std::vector<Term>& terms) {
    const int count = static_cast<int>(terms.size());
    int literals = 0;
    bool conjunction = false;
    for (Term t : terms) {
        int l = 0;
        for (int bit = 0; bit < 8; ++bit)
            l += (t.mask >> bit) & 1;
        if (l >= 2) {
            literals += l;
            conjunction = true;
        }
    }
    // The number of terms counts only when there are several, and literals count only in terms of
    // two or more: (X3•-X2)V(X1) costs 2 + 2 = 4.
    const int disjunctionPart = count > 1 ? count : 0;
    // Without a conjunction, a lone literal costs 1 and several cost just their number, so (b)V(a)
    // is 2.
    const int conjunctionPart = conjunction ? literals : (count == 1 ? 1 : 0);
    return disjunctionPart + conjunctionPart;
}

// The xor marks the bits where the set differs from the term, and the mask keeps those the term
// has literals for. For 10x, mask 110 and value 100, set 101 leaves 0 and is contained; set 110
// leaves 010 and is not.
bool Contains(Term t, int set) {
    return ((set ^ t.value) & t.mask) == 0;
}

// The function seen from its target value: sets to cover, sets that may be covered.
struct Function {
    // The string holds one character per set, 1 << n in all, indexed by the set number.
    int n;
    std::string values;
    char target;
    bool Target(int s) const { return values[static_cast<std::size_t>(s)] == target; }
    bool Allowed(int s) const { return Target(s) || values[static_cast<std::size_t>(s)] == '-'; }
};

// Only sets of the other value rule a term out, so a term that contains nothing but '-' sets
// passes too.
bool IsImplicant(const Function& f, Term t) {
    for (int s = 0; s < (1 << f.n); ++s) {
        if (Contains(t, s) && !f.Allowed(s))
            return false;
    }
    return true;
}

// Every maximal implicant: an implicant none of whose one-literal-shorter terms is one.
std::vector<Term> PrimeImplicants(const Function& f) {
    std::vector<Term> primes;
    // Starts at 1 because the term without literals contains every set; CheckRoundTrip skips the
    // functions for which that term would be an implicant.
    for (int mask = 1; mask < (1 << f.n); ++mask) {
        for (int value = 0; value < (1 << f.n); ++value) {
            // A value bit outside the mask has no effect on Contains, so skipping such values
            // lists each term once.
            if (value & ~mask)
                continue;
            const Term t{static_cast<std::uint8_t>(mask), static_cast<std::uint8_t>(value)};
            if (!IsImplicant(f, t))
                continue;
            bool maximal = true;
            // Dropping one literal at a time is enough: if a term with several literals dropped is
            // an implicant, so is the one with just one of them dropped, as it contains fewer
            // sets.
            for (int bit = 0; bit < f.n && maximal; ++bit) {
                if (!(mask & (1 << bit)))
                    continue;
                const Term wider{static_cast<std::uint8_t>(mask & ~(1 << bit)),
                                 static_cast<std::uint8_t>(value & ~(1 << bit))};
                if (IsImplicant(f, wider))
                    maximal = false;
            }
            if (maximal)
                primes.push_back(t);
        }
    }
    return primes;
}

// An arbitrary but total order, needed only to compare two lists of terms regardless of how they
// were found.
bool TermLess(Term a, Term b) {
    return a.mask != b.mask ? a.mask < b.mask : a.value < b.value;
}

// The terms of one formula "Fмднф1=(a•-b)V(c)" or "-Fмднф1=-((a•-b)V(c))".
std::vector<Term> ParseFormula(std::string text, const std::vector<std::string>& names, char target,
                               int number) {
    // For target '0' the head takes in the outer opening bracket, so its closing partner is
    // removed below. "-Fмднф1=-((a•-b)V(c))" is thus cut to "(a•-b)V(c)".
    const std::string head = target == '1' ? "Fмднф" + std::to_string(number) + "="
                                           : "-Fмднф" + std::to_string(number) + "=-(";
    EXPECT_EQ(text.substr(0, head.size()), head) << text;
    text = text.substr(head.size());
    if (target == '0') {
        EXPECT_EQ(text.back(), ')') << text;
        text.pop_back();
    }
    EXPECT_TRUE(text.size() >= 2 && text.front() == '(' && text.back() == ')') << text;
    // Without the first and last bracket the terms are separated by ")V(" alone: "a•-b)V(c" splits
    // into "a•-b" and "c".
    text = text.substr(1, text.size() - 2);
    std::vector<std::string> termTexts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(")V(", start);
        termTexts.push_back(text.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos)
            break;
        start = end + 3;
    }
    const int n = static_cast<int>(names.size());
    const std::string dot = "•";
    std::vector<Term> terms;
    for (const std::string& termText : termTexts) {
        Term t;
        for (std::size_t start = 0;;) {
            const std::size_t end = termText.find(dot, start);
            std::string literal =
                termText.substr(start, end == std::string::npos ? end : end - start);
            const bool negated = !literal.empty() && literal[0] == '-';
            if (negated)
                literal = literal.substr(1);
            const auto it = std::find(names.begin(), names.end(), literal);
            EXPECT_NE(it, names.end()) << "unknown literal in " << termText;
            // EXPECT_NE does not stop the function, so the loop has to end here before the end
            // iterator is turned into a position.
            if (it == names.end())
                break;
            // Argument positions are counted from 1, hence the added one.
            const auto bit = ArgumentBit(n, static_cast<int>(it - names.begin()) + 1);
            t.mask |= bit;
            if (!negated)
                t.value |= bit;
            if (end == std::string::npos)
                break;
            // The dot may take more than one byte, so the step is its size in bytes.
            start = end + dot.size();
        }
        terms.push_back(t);
    }
    return terms;
}

// Checks one function and returns its number of free implicants; nullopt when it was skipped
// (refused, or more than `maxFree` free implicants for the brute force).
std::optional<int> CheckRoundTrip(const Function& f, int maxFree = 14) {
    SCOPED_TRACE(f.values + " target " + f.target);
    const int sets = 1 << f.n;
    int targetCount = 0;
    int allowedCount = 0;
    for (int s = 0; s < sets; ++s) {
        targetCount += f.Target(s);
        allowedCount += f.Allowed(s);
    }
    // Leaves out functions with no set to cover and those with no set of the other value, where
    // the empty term would be the only prime implicant.
    if (targetCount == 0 || allowedCount == sets)
        return std::nullopt;

    std::vector<Term> primes = PrimeImplicants(f);
    // A prime belongs to the core when it is the only one containing some target set; '-' sets
    // make nothing essential.
    auto essential = [&](Term p) {
        for (int s = 0; s < sets; ++s) {
            if (!f.Target(s) || !Contains(p, s))
                continue;
            if (std::count_if(primes.begin(), primes.end(),
                              [&](Term q) { return Contains(q, s); }) == 1) {
                return true;
            }
        }
        return false;
    };
    const int coreSize = static_cast<int>(std::count_if(primes.begin(), primes.end(), essential));
    const int k = static_cast<int>(primes.size()) - coreSize;
    // The brute force below tries 2^k - 1 combinations, 16383 at the default limit of 14.
    if (k > maxFree)
        return std::nullopt;

    test::RecordedRun run;
    RunParams params;
    params.negate = f.target == '0';
    run.Execute(TableOf(f.values), params);
    EXPECT_EQ(run.ending, RunEnding::Normal);
    if (run.ending != RunEnding::Normal)
        return k;
    const RunData& data = run.data;

    // Sorts a copy, because the cover rows are indexed by the order in data.primeImplicants.
    std::vector<Term> engine = data.primeImplicants;
    std::sort(engine.begin(), engine.end(), TermLess);
    std::sort(primes.begin(), primes.end(), TermLess);
    EXPECT_EQ(engine, primes) << "prime implicants";
    EXPECT_EQ(data.freeImplicantCount, k);
    // With other primes or another core the rows could not be compared, and further failures would
    // only repeat this one.
    if (engine != primes || data.freeImplicantCount != k)
        return k;

    // Brute force over the free implicants, in the engine's order, with the core added.
    const std::vector<Term>& order = data.primeImplicants;
    const std::size_t p = order.size();
    std::vector<std::size_t> core;
    std::vector<std::size_t> free;
    // Both lists keep ascending positions, which fixes what each bit of a combination stands for.
    for (std::size_t i = 0; i < p; ++i)
        (essential(order[i]) ? core : free).push_back(i);
    // The target sets that the core leaves uncovered; the free implicants have to cover these and
    // no others.
    std::vector<int> open;
    for (int s = 0; s < sets; ++s) {
        if (!f.Target(s))
            continue;
        if (std::none_of(core.begin(), core.end(),
                         [&](std::size_t i) { return Contains(order[i], s); })) {
            open.push_back(s);
        }
    }
    EXPECT_EQ(data.openSetCount, static_cast<int>(open.size()));

    // Every combination in order, in batches of 35000: a batch keeps its covering combinations
    // of least complexity without the core; of those, the least complexity with the core is
    // listed. That least must be the least of all covers.
    struct Candidate {
        CoverRow row;
        unsigned long batch;
        int freeComplexity;
        int fullComplexity;
    };
    std::vector<Candidate> valid;
    // When the core covers everything, the only candidate is the core alone. The loop below starts
    // at 1 and would never try the empty choice.
    if (open.empty()) {
        CoverRow row(p, 0);
        std::vector<Term> terms;
        for (std::size_t i : core) {
            row[i] = 1;
            terms.push_back(order[i]);
        }
        valid.push_back({row, 0, 0, Complexity(terms)});
    } else {
        for (unsigned long u = 1; u < (1ul << k); ++u) {
            CoverRow row(p, 0);
            for (std::size_t i : core)
                row[i] = 1;
            std::vector<Term> chosen;
            for (int t = 1; t <= k; ++t) {
                // Position 1 is the highest of the k bits: with k = 2, combination 1 takes the
                // second free implicant and combination 2 the first.
                if ((u >> (k - t)) & 1) {
                    row[free[static_cast<std::size_t>(t - 1)]] = 1;
                    chosen.push_back(order[free[static_cast<std::size_t>(t - 1)]]);
                }
            }
            const bool covers = std::all_of(open.begin(), open.end(), [&](int s) {
                return std::any_of(chosen.begin(), chosen.end(),
                                   [&](Term t) { return Contains(t, s); });
            });
            if (!covers)
                continue;
            // The cost with the core is counted afresh, since costs do not add up: two terms of
            // two literals cost 2 each alone but 2 + 4 = 6 together.
            std::vector<Term> all;
            for (std::size_t i = 0; i < p; ++i) {
                if (row[i])
                    all.push_back(order[i]);
            }
            // Combinations are numbered from 1, so 1 to 35000 fall into batch 0 and 35001 opens
            // batch 1.
            valid.push_back({row, (u - 1) / 35000, Complexity(chosen), Complexity(all)});
        }
    }
    // There is always a first candidate: if sets are open, taking all free implicants covers them.
    int least = valid.front().fullComplexity;
    for (const Candidate& c : valid)
        least = std::min(least, c.fullComplexity);
    std::vector<const Candidate*> candidates;
    // Combinations were added in ascending order, so those of a batch lie next to each other and
    // one pass finds each run.
    for (std::size_t first = 0; first < valid.size();) {
        std::size_t end = first;
        int batchLeast = valid[first].freeComplexity;
        while (end < valid.size() && valid[end].batch == valid[first].batch) {
            batchLeast = std::min(batchLeast, valid[end].freeComplexity);
            ++end;
        }
        for (std::size_t c = first; c < end; ++c) {
            if (valid[c].freeComplexity == batchLeast)
                candidates.push_back(&valid[c]);
        }
        first = end;
    }
    // Equal costs without the core can differ with it: a term of two literals and a pair of single
    // literals both cost 2, but beside a core of one two-literal term they make 6 and 5.
    int leastListed = candidates.front()->fullComplexity;
    for (const Candidate* c : candidates)
        leastListed = std::min(leastListed, c->fullComplexity);
    EXPECT_EQ(leastListed, least) << "the batches lost the least cover";
    std::vector<CoverRow> listed;
    for (const Candidate* c : candidates) {
        if (c->fullComplexity == leastListed)
            listed.push_back(c->row);
    }
    EXPECT_EQ(data.minimalComplexity, least);
    // Compares the order as well as the rows: the engine must list its covers by ascending
    // combination.
    EXPECT_EQ(data.minimalCovers, listed);

    // The formulas, read back, cover every target set and never a set of the other value.
    const std::vector<std::string> names = NumberedNames(f.n);
    EXPECT_EQ(run.data.coverItems.size(), data.minimalCovers.size());
    std::string expectedResult;
    for (std::size_t c = 0; c < run.data.coverItems.size(); ++c) {
        const std::string& item = run.data.coverItems[c];
        expectedResult += item + "\r\n";
        const std::vector<Term> terms =
            ParseFormula(item, names, f.target, static_cast<int>(c) + 1);
        EXPECT_EQ(Complexity(terms), least) << item;
        // A '-' set may fall either way, so neither check below applies to it.
        for (int s = 0; s < sets; ++s) {
            const bool covered =
                std::any_of(terms.begin(), terms.end(), [&](Term t) { return Contains(t, s); });
            if (f.Target(s)) {
                EXPECT_TRUE(covered) << item << " misses set " << s;
            }
            if (!f.Allowed(s)) {
                EXPECT_FALSE(covered) << item << " covers set " << s;
            }
        }
    }
    // Requires the whole text to match, so a note or any other extra line would fail here.
    EXPECT_EQ(run.data.resultText, expectedResult + "Сложность: " + std::to_string(least) + "\r\n");
    return k;
}

TEST(RoundTripTest, EveryFunctionOfUpToThreeArguments) {
    for (int n = 1; n <= 3; ++n) {
        const int sets = 1 << n;
        // Each set takes one of three values, which makes 9, 81 and 6561 functions for one, two
        // and three arguments.
        int total = 1;
        for (int s = 0; s < sets; ++s)
            total *= 3;
        for (int code = 0; code < total; ++code) {
            std::string values;
            // Reads the code in base 3 with set 0 as the lowest digit: for n = 1, code 5 is 2 + 1
            // * 3 and gives "-1".
            for (int s = 0, c = code; s < sets; ++s, c /= 3)
                values += "01-"[c % 3];
            for (char target : {'1', '0'})
                CheckRoundTrip({n, values, target});
        }
    }
}

TEST(RoundTripTest, RandomFunctionsOfFourToSixArguments) {
    for (int n = 4; n <= 6; ++n) {
        for (char target : {'1', '0'}) {
            // A fixed seed for each pair of n and target, with the raw generator output used
            // below, gives the same functions on every run.
            std::mt19937 random(static_cast<unsigned>(100 * n + target));
            int checked = 0;
            for (int attempt = 0; attempt < 400 && checked < 30; ++attempt) {
                std::string values;
                // Below six arguments one character in five is '-'; at six the index stops at 3,
                // so every set is 0 or 1.
                for (int s = 0; s < (1 << n); ++s)
                    values += "0101-"[random() % (n < 6 ? 5 : 4)];
                // Tests whether the optional holds a value, so a checked function without free
                // implicants, k = 0, counts too.
                if (CheckRoundTrip({n, values, target}))
                    ++checked;
            }
            // Skipped functions report no failure of their own, so this minimum keeps the test
            // from passing with hardly anything checked.
            EXPECT_GE(checked, 20) << "too few functions within the brute force's reach, n = " << n;
        }
    }
}

TEST(RoundTripTest, SearchesOfSeveralBatches) {
    // Seeded random functions of six arguments whose searches combine 15, 16 and 17
    // implicants: one, two and four batches.
    const std::pair<int, const char*> cases[] = {
        {15, "00-1-010-1-0001-10110101001--10-00001-011-010-01-1001-011-01--11"},
        {16, "01-010111--1-010011001-1-11100011-100110-1111011101000-0-0000110"},
        {17, "-10--1-01000100---010001001000-11100110-1011001-10101-1-1000011-"},
    };
    for (const auto& [k, values] : cases) {
        // The raised limit lets 17 free implicants through: 131071 combinations, which fill three
        // batches and start a fourth. Comparing with k also fails on nullopt, so a skipped case
        // cannot pass unnoticed.
        EXPECT_EQ(CheckRoundTrip({6, values, '1'}, 17), k) << values;
    }
}

}  // namespace
}  // namespace bulex
