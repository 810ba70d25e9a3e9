// The least price and the least (terms, literals) of systems of eight arguments against 0-1
// programs of our own (tests/engine/system/system_lp_models.h) solved by the cbc command, over
// primes found by trying every term. Where the engine proves its cover least, its cost is the
// program's optimum; where it does not, the optimum lies between its bound and its cover.
// The suite named *NeedsNewSearch takes the systems that cost cbc or the engine seconds.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/system/system_run.h"
#include "system_lp_models.h"
#include "system_reference.h"
#include "tests/support/cbc_solver.h"
#include "tests/support/recording_host.h"
#include "tests/support/system_families.h"

namespace bulex::test {
namespace {

struct OracleCase {
    NamedSystem system;
    SystemCost cost = SystemCost::Price;
};

void PrintTo(const OracleCase& c, std::ostream* out) {
    *out << c.system.name << " " << SystemCostKey(c.cost);
}

std::string CaseName(const testing::TestParamInfo<OracleCase>& info) {
    return info.param.system.name + "_" + std::string(SystemCostKey(info.param.cost));
}

// The least cost by cbc in the cost's own measure, and for Terms the literals beside.
struct Optimum {
    long cost = 0;
    long literals = 0;
};

std::optional<Optimum> SolveByProgram(const FunctionSystem& system, SystemCost cost) {
    const ReferenceTable table = ReferenceTableOf(system);
    if (table.rows.empty())
        return Optimum{};
    if (cost == SystemCost::Price) {
        const CbcAnswer price = SolveWithCbc(PriceModel(system, table));
        if (!price.optimum) {
            ADD_FAILURE() << price.failure;
            return std::nullopt;
        }
        return Optimum{*price.optimum, 0};
    }
    const CbcAnswer terms = SolveWithCbc(TermsModel(table, std::nullopt));
    if (!terms.optimum) {
        ADD_FAILURE() << terms.failure;
        return std::nullopt;
    }
    const CbcAnswer literals = SolveWithCbc(TermsModel(table, terms.optimum));
    if (!literals.optimum) {
        ADD_FAILURE() << literals.failure;
        return std::nullopt;
    }
    return Optimum{*terms.optimum, *literals.optimum};
}

void CheckAgainstProgram(const OracleCase& c) {
    if (!CbcInstalled())
        GTEST_SKIP() << "no cbc command (the Debian package coinor-cbc)";
    SCOPED_TRACE(SeedNote(SystemSeed()));
    const FunctionSystem& system = c.system.system;
    SystemRunParams params;
    params.search.cost = c.cost;
    NullHost host;
    const SystemOutcome outcome = RunSystemMinimisation(system, params, host);
    ASSERT_TRUE(outcome.Normal());
    ASSERT_TRUE(outcome.forms.has_value());
    ExpectFormsAreTheSystem(system, *outcome.forms);
    const SystemCover& cover = outcome.forms->cover;

    const std::optional<Optimum> optimum = SolveByProgram(system, c.cost);
    ASSERT_TRUE(optimum.has_value());
    const long found =
        c.cost == SystemCost::Price ? cover.measures.price : cover.measures.termCount;
    if (cover.optimal) {
        EXPECT_EQ(found, optimum->cost);
        if (c.cost == SystemCost::Terms) {
            EXPECT_EQ(cover.measures.literalCount, optimum->literals);
        }
    } else {
        ASSERT_TRUE(cover.lowerBound.has_value()) << "a cover not proved least has a bound";
        EXPECT_LE(*cover.lowerBound, optimum->cost);
        EXPECT_GE(found, optimum->cost);
    }
}

class SystemLeastCostOracle : public testing::TestWithParam<OracleCase> {};

TEST_P(SystemLeastCostOracle, MatchesTheIntegerProgram) {
    CheckAgainstProgram(GetParam());
}

class SystemLeastCostOracleNeedsNewSearch : public SystemLeastCostOracle {};

TEST_P(SystemLeastCostOracleNeedsNewSearch, MatchesTheIntegerProgram) {
    CheckAgainstProgram(GetParam());
}

std::vector<OracleCase> BothCosts(const std::vector<NamedSystem>& systems) {
    std::vector<OracleCase> cases;
    for (const NamedSystem& s : systems) {
        for (const SystemCost cost : {SystemCost::Price, SystemCost::Terms})
            cases.push_back({s, cost});
    }
    return cases;
}

// cbc proves each program of these within a second or so.
std::vector<NamedSystem> QuickSystems() {
    const std::uint64_t seed = SystemSeed();
    return {
        {"adder4x4", AdderSystem(4)},
        {"subtractor4x4", SubtractorSystem(4)},
        {"multiplier4x4", MultiplierSystem(4)},
        {"comparator4", ComparatorSystem(4)},
        {"decoder4to16en4", DecoderSystem(4, 4)},
        {"priority8", PriorityEncoderSystem(8)},
        {"onescount8", OnesCountSystem(8)},
        {"segments2bcd", SevenSegmentSystem(2, false)},
        {"adder4x4flip2", FlippedSystem(AdderSystem(4), 2, CaseSeed(seed, 900))},
        {"multiplier4x4flip1", FlippedSystem(MultiplierSystem(4), 1, CaseSeed(seed, 901))},
        {"rom8x3", RomSystem(8, 3, CaseSeed(seed, 902))},
        {"random8x3dc40", RandomSystem(8, 3, 40, CaseSeed(seed, 903))},
    };
}

// cbc takes 5 to 30 s on some program of these; the squarer's least terms it does not prove
// within minutes.
std::vector<OracleCase> HeavyCases() {
    const std::uint64_t seed = SystemSeed();
    std::vector<OracleCase> cases = BothCosts({
        {"segments2hex", SevenSegmentSystem(2, true)},
        {"rom8x6", RomSystem(8, 6, CaseSeed(seed, 910))},
        {"random8x6dc10", RandomSystem(8, 6, 10, CaseSeed(seed, 911))},
    });
    cases.push_back({{"squarer8", SquarerSystem(8)}, SystemCost::Price});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Families, SystemLeastCostOracle,
                         testing::ValuesIn(BothCosts(QuickSystems())), CaseName);
INSTANTIATE_TEST_SUITE_P(Families, SystemLeastCostOracleNeedsNewSearch,
                         testing::ValuesIn(HeavyCases()), CaseName);

}  // namespace
}  // namespace bulex::test
