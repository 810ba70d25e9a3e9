// Round trips of systems: every output's form, and with the conjunctive forms its negation's,
// read on all 2^n sets gives back its column wherever that is not '-', for both costs; and a
// system of one function costs exactly what the single run finds, in both polarities.
// The suites named *NeedsNewSearch take the larger systems of eight arguments.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/minimisation_run.h"
#include "engine/system/system_run.h"
#include "system_reference.h"
#include "tests/support/recording_host.h"
#include "tests/support/system_families.h"
#include "tests/support/textbook_functions.h"

namespace bulex::test {
namespace {

std::string SystemName(const testing::TestParamInfo<NamedSystem>& info) {
    return info.param.name;
}

// The forms are checked whether proved least or not: a short limit also tries the best found.
SystemOutcome MinimiseBothPolarities(const FunctionSystem& system, SystemCost cost,
                                     std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    SystemRunParams params;
    params.search.cost = cost;
    params.search.timeLimit = limit;
    params.conjunctiveForms = true;
    NullHost host;
    return RunSystemMinimisation(system, params, host);
}

void ExpectRoundTrip(const FunctionSystem& system) {
    SCOPED_TRACE(SeedNote(SystemSeed()));
    for (const SystemCost cost : {SystemCost::Price, SystemCost::Terms}) {
        SCOPED_TRACE(std::string(SystemCostKey(cost)));
        const SystemOutcome outcome = MinimiseBothPolarities(system, cost);
        ASSERT_TRUE(outcome.Normal());
        ASSERT_TRUE(outcome.forms.has_value());
        ASSERT_TRUE(outcome.negation.has_value());
        {
            SCOPED_TRACE("disjunctive forms");
            ExpectFormsAreTheSystem(system, *outcome.forms);
        }
        {
            SCOPED_TRACE("the negation's forms");
            ExpectFormsAreTheSystem(system, *outcome.negation, true);
        }
        for (const SystemMinimisation* forms : {&*outcome.forms, &*outcome.negation}) {
            const SystemCover& cover = forms->cover;
            if (cover.optimal)
                continue;
            ASSERT_TRUE(cover.lowerBound.has_value()) << "a cover not proved least has a bound";
            EXPECT_LE(*cover.lowerBound,
                      cost == SystemCost::Price ? cover.measures.price : cover.measures.termCount);
        }
    }
}

class SystemRoundTrip : public testing::TestWithParam<NamedSystem> {};

TEST_P(SystemRoundTrip, FormsGiveBackEveryColumn) {
    ExpectRoundTrip(GetParam().system);
}

// Eight arguments that the search proves in moments.
std::vector<NamedSystem> QuickSystems() {
    const std::uint64_t seed = SystemSeed();
    return {
        {"adder4x4", AdderSystem(4)},
        {"comparator4", ComparatorSystem(4)},
        {"decoder3to8en5", DecoderSystem(3, 5)},
        {"priority8", PriorityEncoderSystem(8)},
        {"segments1bcd", SevenSegmentSystem(1, false)},
        {"segments1hex", SevenSegmentSystem(1, true)},
        {"decoder4to16", DecoderSystem(4, 0)},
        {"squarer5", SquarerSystem(5)},
        {"rom5x8", RomSystem(5, 8, CaseSeed(seed, 700))},
        {"random6x4dc30", RandomSystem(6, 4, 30, CaseSeed(seed, 701))},
        {"adder4x4flip3", FlippedSystem(AdderSystem(4), 3, CaseSeed(seed, 702))},
    };
}

INSTANTIATE_TEST_SUITE_P(Quick, SystemRoundTrip, testing::ValuesIn(QuickSystems()), SystemName);

class SystemRoundTripNeedsNewSearch : public SystemRoundTrip {};

TEST_P(SystemRoundTripNeedsNewSearch, FormsGiveBackEveryColumn) {
    ExpectRoundTrip(GetParam().system);
}

std::vector<NamedSystem> LargeSystems() {
    const std::uint64_t seed = SystemSeed();
    std::vector<NamedSystem> systems = EightInputFamilies();
    systems.push_back({"rom8x8", RomSystem(8, 8, CaseSeed(seed, 710))});
    systems.push_back({"random8x6dc20", RandomSystem(8, 6, 20, CaseSeed(seed, 711))});
    systems.push_back(
        {"multiplier4x4flip2", FlippedSystem(MultiplierSystem(4), 2, CaseSeed(seed, 712))});
    return systems;
}

INSTANTIATE_TEST_SUITE_P(Large, SystemRoundTripNeedsNewSearch, testing::ValuesIn(LargeSystems()),
                         SystemName);

struct SingleFunction {
    std::string name;
    std::string values;
};

std::ostream& operator<<(std::ostream& out, const SingleFunction& f) {
    return out << f.name << " " << f.values;
}

class OneFunctionSystem : public testing::TestWithParam<SingleFunction> {};

// The price of a system of one function is the single function's complexity, and the
// negated system's that of the single run of the negation.
TEST_P(OneFunctionSystem, CostsWhatTheSingleRunFinds) {
    SCOPED_TRACE(SeedNote(SystemSeed()));
    const std::string& values = GetParam().values;
    ASSERT_TRUE(TakesBothValues(values));
    int n = 0;
    while ((std::size_t{1} << n) < values.size())
        ++n;
    const FunctionSystem system = SystemOf(n, {values});
    const SystemOutcome outcome =
        MinimiseBothPolarities(system, SystemCost::Price, std::chrono::seconds(60));
    ASSERT_TRUE(outcome.Normal());
    ASSERT_TRUE(outcome.forms.has_value());
    ASSERT_TRUE(outcome.negation.has_value());
    for (const bool negate : {false, true}) {
        SCOPED_TRACE(negate ? "negation" : "function");
        RunParams params;
        params.negate = negate;
        NullHost host;
        const RunOutcome single = RunMinimisation(TableOf(values), params, host);
        ASSERT_TRUE(single.Normal());
        const SystemCover& cover = negate ? outcome.negation->cover : outcome.forms->cover;
        EXPECT_TRUE(cover.optimal);
        EXPECT_EQ(cover.measures.price, single.data.minimalComplexity);
    }
}

std::vector<SingleFunction> SingleFunctions() {
    std::vector<SingleFunction> functions = {
        {"xor2", "0110"},
        {"lone2", "0001"},
        {"literal3", "00001111"},
        {"notLiteral3", "11110000"},
        {"orOfLiterals3", "01111111"},
        {"parity4", SymmetricValues(CounterBit(4, 0))},
        {"majority5", SymmetricValues(AtLeast(5, 3))},
        {"exactly2of6", SymmetricValues(Exactly(6, 2))},
        {"symmetric6dc", SymmetricValues("0-110-1")},
        {"adder3carry", AdderBit(3, 3, false)},
        {"adder2cinSum1", AdderBit(2, 1, true)},
        {"greater3", Greater(3)},
        {"equal3", Equal(3)},
        {"segmentA", SevenSegment('a')},
        {"segmentE", SevenSegment('e')},
        {"nearSym6", NearSymmetric("0011000", 3, 0, 8)},
        {"nearSym7", NearSymmetric("00111100", 2, 1, 10)},
        {"adder4carry", AdderBit(4, 4, false)},
    };
    const std::uint64_t seed = SystemSeed();
    for (int n = 3; n <= 8; ++n) {
        const FunctionSystem random =
            RandomSystem(n, 1, n % 2 == 0 ? 20 : 0, CaseSeed(seed, 800 + static_cast<unsigned>(n)));
        std::string values = random.outputs.front();
        // One of each value, whatever the draw.
        values.front() = '0';
        values.back() = '1';
        functions.push_back({"random" + std::to_string(n), values});
    }
    return functions;
}

std::string FunctionName(const testing::TestParamInfo<SingleFunction>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Functions, OneFunctionSystem, testing::ValuesIn(SingleFunctions()),
                         FunctionName);

}  // namespace
}  // namespace bulex::test
