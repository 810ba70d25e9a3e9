// The least covers of small systems (up to 4 arguments, up to 3 outputs) against trying every
// one, and the gluing, the primes and the cover table against their definitions.
//
// Every least system of forms gives each output an irredundant cover of its 1-sets by the
// primes that serve it: dropping a term that an output does not need never raises either cost
// (the distinct terms and their literals can only fall; an output of k > 2 terms costs one
// less, of 2 terms 0 or 1 instead of 2). So the reference lists every output's irredundant
// covers and tries every combination of them, one cover per output; the chosen terms are their
// union. Cut off only where a partial system already costs no less than the best, both costs
// growing with every output added.

#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "engine/system/system_cover_table.h"
#include "engine/system/system_implicants.h"
#include "engine/system/system_run.h"
#include "system_reference.h"
#include "tests/support/recording_host.h"
#include "tests/support/system_families.h"

namespace bulex::test {
namespace {

using TermChoice = std::bitset<128>;  // over the reference primes: 3^4 = 81 terms at most

struct OutputCover {
    TermChoice terms;
    int outputPrice = 0;  // the output's own share of the price
};

struct LeastSystem {
    int price = std::numeric_limits<int>::max();
    std::pair<int, int> termsThenLiterals{std::numeric_limits<int>::max(), 0};
};

// Output `output`'s irredundant covers by the primes that serve it on some 1-set of its own.
// Branching on the lowest set not yet held, the i-th holder of that set is taken with the
// holders before it barred below: each cover is reached once.
std::vector<OutputCover> IrredundantCovers(const FunctionSystem& system,
                                           const std::vector<ReferenceImplicant>& primes,
                                           int output) {
    std::vector<int> onSets;
    for (int set = 0; set < (1 << system.n); ++set) {
        if (Cell(system, output, set) == '1')
            onSets.push_back(set);
    }
    std::vector<int> candidates;
    std::vector<std::uint32_t> held;  // per candidate, the indices into onSets it holds
    for (std::size_t p = 0; p < primes.size(); ++p) {
        if ((primes[p].outputs & OutputBit(output)) == 0)
            continue;
        std::uint32_t sets = 0;
        for (std::size_t k = 0; k < onSets.size(); ++k) {
            if (CoversSet(primes[p].term, onSets[k]))
                sets |= 1u << k;
        }
        if (sets != 0) {
            candidates.push_back(static_cast<int>(p));
            held.push_back(sets);
        }
    }
    std::vector<OutputCover> covers;
    std::vector<std::size_t> chosen;
    const std::uint32_t all = onSets.empty() ? 0 : (std::uint32_t{2} << (onSets.size() - 1)) - 1;
    std::function<void(std::uint32_t, std::vector<bool>&)> visit = [&](std::uint32_t open,
                                                                       std::vector<bool>& barred) {
        if (open == 0) {
            for (const std::size_t c : chosen) {
                std::uint32_t others = 0;
                for (const std::size_t d : chosen) {
                    if (d != c)
                        others |= held[d];
                }
                if ((held[c] & ~others) == 0)
                    return;  // redundant
            }
            OutputCover cover;
            for (const std::size_t c : chosen)
                cover.terms.set(static_cast<std::size_t>(candidates[c]));
            if (chosen.size() > 1)
                cover.outputPrice = static_cast<int>(chosen.size());
            else if (chosen.size() == 1)
                cover.outputPrice =
                    LiteralsOf(primes[static_cast<std::size_t>(candidates[chosen[0]])].term) < 2
                        ? 1
                        : 0;
            covers.push_back(cover);
            return;
        }
        const std::uint32_t lowest = open & (0u - open);
        std::vector<std::size_t> barredHere;
        for (std::size_t c = 0; c < candidates.size(); ++c) {
            if ((held[c] & lowest) == 0 || barred[c])
                continue;
            chosen.push_back(c);
            visit(open & ~held[c], barred);
            chosen.pop_back();
            barred[c] = true;
            barredHere.push_back(c);
        }
        for (const std::size_t c : barredHere)
            barred[c] = false;
    };
    std::vector<bool> barred(candidates.size(), false);
    visit(all, barred);
    return covers;
}

// The least price and the least (terms, literals) over every combination of the outputs'
// irredundant covers.
LeastSystem LeastByTrial(const FunctionSystem& system,
                         const std::vector<ReferenceImplicant>& primes) {
    std::vector<std::vector<OutputCover>> perOutput;
    for (int o = 0; o < system.OutputCount(); ++o)
        perOutput.push_back(IrredundantCovers(system, primes, o));
    LeastSystem least;
    std::function<void(std::size_t, const TermChoice&, int)> visit =
        [&](std::size_t output, const TermChoice& chosen, int outputPrices) {
            int price = outputPrices, literals = 0;
            for (std::size_t p = 0; p < primes.size(); ++p) {
                if (chosen.test(p)) {
                    const int l = LiteralsOf(primes[p].term);
                    literals += l;
                    price += l >= 2 ? l : 0;
                }
            }
            const std::pair<int, int> termsThenLiterals{static_cast<int>(chosen.count()), literals};
            if (price >= least.price && termsThenLiterals >= least.termsThenLiterals)
                return;
            if (output == perOutput.size()) {
                least.price = std::min(least.price, price);
                least.termsThenLiterals = std::min(least.termsThenLiterals, termsThenLiterals);
                return;
            }
            for (const OutputCover& cover : perOutput[output])
                visit(output + 1, chosen | cover.terms, outputPrices + cover.outputPrice);
        };
    visit(0, TermChoice{}, 0);
    return least;
}

std::string Symbols(const SystemImplicant& p, int n) {
    return TermString(p.term, n) + "/" + std::to_string(p.outputs);
}
std::string Symbols(const ReferenceImplicant& p, int n) {
    return TermString(p.term, n) + "/" + std::to_string(p.outputs);
}

template <typename Implicant>
std::vector<std::string> SymbolsOf(const std::vector<Implicant>& implicants, int n) {
    std::vector<std::string> symbols;
    for (const Implicant& p : implicants)
        symbols.push_back(Symbols(p, n));
    return symbols;
}

// The systems: each family cut to three outputs where it has more, changed in a cell or two,
// edge cases of constant and repeated outputs, and random systems from the run's seed.
std::vector<NamedSystem> SmallSystems() {
    const FunctionSystem segmentsBcd = SevenSegmentSystem(1, false);
    const FunctionSystem segmentsHex = SevenSegmentSystem(1, true);
    std::vector<NamedSystem> fixed = {
        {"halfAdder", AdderSystem(1)},
        {"fullAdder", OnesCountSystem(3)},
        {"adder2x2", AdderSystem(2)},
        {"subtractor2x2", SubtractorSystem(2)},
        {"comparator2", ComparatorSystem(2)},
        {"multiplier2x2low", OutputSlice(MultiplierSystem(2), 0, 3)},
        {"multiplier2x2high", OutputSlice(MultiplierSystem(2), 1, 3)},
        {"squarer4low", OutputSlice(SquarerSystem(4), 0, 3)},  // Q1 is 0
        {"squarer4high", OutputSlice(SquarerSystem(4), 4, 3)},
        {"segmentsBcdAbc", OutputSlice(segmentsBcd, 0, 3)},
        {"segmentsBcdDef", OutputSlice(segmentsBcd, 3, 3)},
        {"segmentsBcdEfg", OutputSlice(segmentsBcd, 4, 3)},
        {"segmentsHexAbc", OutputSlice(segmentsHex, 0, 3)},
        {"segmentsHexEfg", OutputSlice(segmentsHex, 4, 3)},
        {"decoder2to4cut3", DecoderSystem(2, 0, 3)},
        {"decoder2to4en1cut3", DecoderSystem(2, 1, 3)},
        {"decoder2to4en2cut3", DecoderSystem(2, 2, 3)},
        {"decoder1to2en2", DecoderSystem(1, 2)},
        {"onesCount4", OnesCountSystem(4)},
        {"priority4", PriorityEncoderSystem(4)},
        {"gray3", GrayCodeSystem(3)},
        {"constants", SystemOf(2, {"0000", "1111", "----"})},
        {"oneArgument", SystemOf(1, {"01", "10", "-1"})},
        {"sameTwice", SystemOf(3, {"01101110", "01101110"})},
        // x1x2 for all three: its literals once and no disjunction.
        {"sharedLoneTerm", SystemOf(2, {"0001", "0001", "0001"})},
        {"sharedAgainstOwn", SystemOf(3, {"01010111", "00011111", "00110111"})},
        {"dontCaresOnly", SystemOf(3, {"0-1-0-1-", "--------", "1-0-----"})},
    };
    std::vector<NamedSystem> systems = fixed;
    const std::uint64_t seed = SystemSeed();
    std::uint64_t index = 0;
    for (const NamedSystem& s : fixed) {
        if (s.name == "constants" || s.name == "dontCaresOnly")
            continue;
        for (const int flips : {1, 2})
            systems.push_back({s.name + "Flip" + std::to_string(flips),
                               FlippedSystem(s.system, flips, CaseSeed(seed, index++))});
    }
    for (const int n : {3, 4}) {
        for (const int outputs : {2, 3}) {
            for (const unsigned dontCares : {0u, 20u, 40u}) {
                for (int draw = 0; draw < 3; ++draw) {
                    systems.push_back(
                        {"random" + std::to_string(n) + "x" + std::to_string(outputs) + "dc" +
                             std::to_string(dontCares) + "_" + std::to_string(draw),
                         RandomSystem(n, outputs, dontCares, CaseSeed(seed, index++))});
                }
            }
        }
    }
    return systems;
}

std::string SystemName(const testing::TestParamInfo<NamedSystem>& info) {
    return info.param.name;
}

SystemOutcome Minimise(const FunctionSystem& system, SystemCost cost) {
    SystemRunParams params;
    params.search.cost = cost;
    NullHost host;
    return RunSystemMinimisation(system, params, host);
}

class SystemBruteForce : public testing::TestWithParam<NamedSystem> {};

TEST_P(SystemBruteForce, LeastOfBothCostsIsTheTrialsLeast) {
    SCOPED_TRACE(SeedNote(SystemSeed()));
    const FunctionSystem& system = GetParam().system;
    const LeastSystem least = LeastByTrial(system, ReferencePrimes(system));
    for (const SystemCost cost : {SystemCost::Price, SystemCost::Terms}) {
        SCOPED_TRACE(std::string(SystemCostKey(cost)));
        const SystemOutcome outcome = Minimise(system, cost);
        ASSERT_TRUE(outcome.Normal());
        ASSERT_TRUE(outcome.forms.has_value());
        const SystemCover& cover = outcome.forms->cover;
        ExpectFormsAreTheSystem(system, *outcome.forms);
        EXPECT_TRUE(cover.optimal);
        const std::pair<int, int> termsThenLiterals{cover.measures.termCount,
                                                    cover.measures.literalCount};
        if (cost == SystemCost::Price) {
            EXPECT_EQ(cover.measures.price, least.price);
            EXPECT_GE(termsThenLiterals, least.termsThenLiterals);
        } else {
            EXPECT_EQ(termsThenLiterals, least.termsThenLiterals);
            EXPECT_GE(cover.measures.price, least.price);
        }
    }
}

// Systems counted by hand, the trial and the engine held to the same figures.
TEST(SystemBruteForceCounted, TrialAndEngineFindTheFiguresCountedByHand) {
    struct Counted {
        const char* name;
        FunctionSystem system;
        int price;
        std::pair<int, int> termsThenLiterals;
        int priceOfFewestTerms;  // the least price among the covers of fewest terms
    };
    const std::vector<Counted> systems = {
        // -X1•X2, X1•-X2 for S and X1•X2 for C: 6 literals, S's disjunction 2.
        {"halfAdder", SystemOf(2, {"0110", "0001"}), 8, {3, 6}, 8},
        {"sharedLoneTerm", SystemOf(2, {"0001", "0001", "0001"}), 2, {1, 2}, 2},
        // The constant 1 is a lone term of no literals: 1.
        {"constants", SystemOf(2, {"0000", "1111", "----"}), 1, {1, 0}, 1},
        // Each output the disjunction of three literals, -X3 in both: price 6 with five terms;
        // four terms of five literals cost 8.
        {"costsDisagree", SystemOf(3, {"11111011", "11101111"}), 6, {4, 5}, 8},
    };
    for (const Counted& c : systems) {
        SCOPED_TRACE(c.name);
        const LeastSystem least = LeastByTrial(c.system, ReferencePrimes(c.system));
        EXPECT_EQ(least.price, c.price);
        EXPECT_EQ(least.termsThenLiterals, c.termsThenLiterals);
        const SystemOutcome price = Minimise(c.system, SystemCost::Price);
        const SystemOutcome terms = Minimise(c.system, SystemCost::Terms);
        ASSERT_TRUE(price.forms.has_value());
        ASSERT_TRUE(terms.forms.has_value());
        EXPECT_EQ(price.forms->cover.measures.price, c.price);
        const SystemMeasures& m = terms.forms->cover.measures;
        EXPECT_EQ(std::make_pair(m.termCount, m.literalCount), c.termsThenLiterals);
        EXPECT_GE(m.price, c.priceOfFewestTerms);
    }
}

// The gluing holds every term that serves some output, rank by rank, tagged with all the
// outputs it serves: the two halves of a term serve together exactly what it serves.
void ExpectGluingIsTheDefinition(const FunctionSystem& system) {
    const SystemGluing gluing = GlueSystem(system);
    const std::vector<OutputSet> zeros = OutputsValued(system, '0');
    ASSERT_EQ(gluing.columns.size(), gluing.prime.size());
    ASSERT_LE(gluing.columns.size(), static_cast<std::size_t>(system.n + 1));
    for (int c = 0; c <= system.n; ++c) {
        SCOPED_TRACE("gluing column " + std::to_string(c));
        std::vector<std::string> expected, expectedPrime;
        for (const Term t : AllTerms(system.n)) {
            if (LiteralsOf(t) != system.n - c)
                continue;
            const OutputSet served = ServedOutputs(system, zeros, t);
            if (served == 0)
                continue;
            expected.push_back(Symbols(ReferenceImplicant{t, served}, system.n));
            bool prime = true;
            for (unsigned rest = t.mask; prime && rest != 0; rest &= rest - 1) {
                const auto bit = static_cast<std::uint8_t>(rest & (0u - rest));
                prime = ServedOutputs(system, zeros,
                                      Term{static_cast<std::uint8_t>(t.mask & ~bit),
                                           static_cast<std::uint8_t>(t.value & ~bit)}) != served;
            }
            if (prime)
                expectedPrime.push_back(expected.back());
        }
        std::vector<std::string> got, gotPrime;
        if (static_cast<std::size_t>(c) < gluing.columns.size()) {
            const auto& column = gluing.columns[static_cast<std::size_t>(c)];
            ASSERT_EQ(column.size(), gluing.prime[static_cast<std::size_t>(c)].size());
            for (std::size_t i = 0; i < column.size(); ++i) {
                got.push_back(Symbols(column[i], system.n));
                if (gluing.prime[static_cast<std::size_t>(c)][i])
                    gotPrime.push_back(got.back());
            }
        }
        std::sort(expected.begin(), expected.end());
        std::sort(expectedPrime.begin(), expectedPrime.end());
        std::sort(got.begin(), got.end());
        std::sort(gotPrime.begin(), gotPrime.end());
        EXPECT_EQ(got, expected);
        EXPECT_EQ(gotPrime, expectedPrime);
    }
}

// The primes in their order, the rows, each row's columns and the core, from the definitions.
void ExpectTableIsTheDefinition(const FunctionSystem& system) {
    const std::vector<ReferenceImplicant> primes = ReferencePrimes(system);
    EXPECT_EQ(SymbolsOf(SystemPrimeImplicants(system), system.n), SymbolsOf(primes, system.n));

    const SystemCoverTable table = BuildSystemCoverTable(system);
    EXPECT_EQ(table.n, system.n);
    EXPECT_EQ(table.outputCount, system.OutputCount());
    ASSERT_EQ(SymbolsOf(table.primes, system.n), SymbolsOf(primes, system.n));
    const std::vector<SystemRow> rows = ReferenceRows(system);
    ASSERT_EQ(table.rows, rows);
    ASSERT_EQ(table.candidates.size(), rows.size());
    std::vector<int> core, coreRows;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::vector<int> holders;
        for (std::size_t p = 0; p < primes.size(); ++p) {
            if ((primes[p].outputs & OutputBit(rows[r].output)) != 0 &&
                CoversSet(primes[p].term, rows[r].set))
                holders.push_back(static_cast<int>(p));
        }
        EXPECT_EQ(table.candidates[r], holders) << "row " << r;
        if (holders.size() == 1 && std::find(core.begin(), core.end(), holders[0]) == core.end()) {
            core.push_back(holders[0]);
            coreRows.push_back(static_cast<int>(r));
        }
    }
    std::vector<std::size_t> order(core.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return core[a] < core[b]; });
    std::vector<int> sortedCore, sortedCoreRows;
    for (const std::size_t i : order) {
        sortedCore.push_back(core[i]);
        sortedCoreRows.push_back(coreRows[i]);
    }
    EXPECT_EQ(table.core, sortedCore);
    EXPECT_EQ(table.coreRows, sortedCoreRows);
}

TEST_P(SystemBruteForce, GluingAndTableAreTheirDefinitions) {
    SCOPED_TRACE(SeedNote(SystemSeed()));
    ExpectGluingIsTheDefinition(GetParam().system);
    ExpectTableIsTheDefinition(GetParam().system);
}

INSTANTIATE_TEST_SUITE_P(Small, SystemBruteForce, testing::ValuesIn(SmallSystems()), SystemName);

// The tables of the eight-argument families, whose covers are too large to try.
class SystemTableOfEightArguments : public testing::TestWithParam<NamedSystem> {};

TEST_P(SystemTableOfEightArguments, GluingAndTableAreTheirDefinitions) {
    SCOPED_TRACE(SeedNote(SystemSeed()));
    ExpectGluingIsTheDefinition(GetParam().system);
    ExpectTableIsTheDefinition(GetParam().system);
}

std::vector<NamedSystem> EightArgumentTables() {
    std::vector<NamedSystem> systems = EightInputFamilies();
    systems.push_back({"rom8x6", RomSystem(8, 6, CaseSeed(SystemSeed(), 500))});
    systems.push_back({"random8x4dc40", RandomSystem(8, 4, 40, CaseSeed(SystemSeed(), 501))});
    return systems;
}

INSTANTIATE_TEST_SUITE_P(Families, SystemTableOfEightArguments,
                         testing::ValuesIn(EightArgumentTables()), SystemName);

}  // namespace
}  // namespace bulex::test
