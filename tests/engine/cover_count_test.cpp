// The number of minimal forms a run counts, against counts made without the engine: every
// combination of the implicants outside the core tried in batches as the listing defines them,
// and for symmetric functions a count by weight (cover_reference.h), itself checked against the
// trial of every combination and against published counts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cover_reference.h"
#include "tests/support/recording_host.h"
#include "tests/support/textbook_functions.h"

namespace bulex::test {
namespace {

struct CountCase {
    std::string name;
    std::string values;
};

std::ostream& operator<<(std::ostream& out, const CountCase& c) {
    return out << c.name;
}

std::string CountOrNone(const std::optional<CoverCount>& count) {
    return count ? count->get_str() : "not counted";
}

// The figures of every reference that applies; at least one must.
void CheckCount(const std::string& values, bool negate) {
    const char target = negate ? '0' : '1';
    RunParams params;
    params.negate = negate;
    NullHost host;
    const RunOutcome outcome = RunMinimisation(TableOf(values), params, host);
    ASSERT_EQ(outcome.ending, RunEnding::Normal);
    const RunData& data = outcome.data;

    const std::vector<int> targetSets = TargetSetsOf(values, target);
    std::vector<Term> mine = PrimeImplicantsOf(values, target);
    std::vector<Term> theirs = data.primeImplicants;
    auto order = [](Term a, Term b) {
        return std::pair(a.mask, a.value) < std::pair(b.mask, b.value);
    };
    std::sort(mine.begin(), mine.end(), order);
    std::sort(theirs.begin(), theirs.end(), order);
    ASSERT_EQ(TermStrings(theirs, data.n), TermStrings(mine, data.n));

    int references = 0;
    // The run's own order of the implicants sets the order of the combinations, and so the
    // batches; the implicants themselves were checked above.
    if (const auto brute = BatchBruteForce(data.primeImplicants, targetSets)) {
        ++references;
        EXPECT_EQ(data.minimalComplexity, brute->complexity) << "against every combination";
        EXPECT_EQ(CountOrNone(data.minimalCoverCount), brute->count.get_str())
            << "against every combination";
    }
    if (const auto byWeight = ByWeight(values)) {
        if (const auto symmetric = SymmetricFigures(*byWeight, target)) {
            ++references;
            EXPECT_EQ(data.minimalComplexity, symmetric->complexity) << "counted by weight";
            EXPECT_EQ(CountOrNone(data.minimalCoverCount), symmetric->count.get_str())
                << "counted by weight";
        }
    }
    EXPECT_GT(references, 0) << "no reference counts this case";
}

std::vector<CountCase> SmallCases() {
    return {
        {"atleast3of6", SymmetricValues(AtLeast(6, 3))},
        {"exactly2of6", SymmetricValues(Exactly(6, 2))},
        {"parity6", SymmetricValues(CounterBit(6, 0))},
        {"counter6bit1", SymmetricValues(CounterBit(6, 1))},
        {"ones1or2of6", SymmetricValues("0110000")},
        {"ones5or6of6", SymmetricValues("0000011")},
        {"ones1or5of6", SymmetricValues("0-1---1")},  // ends of runs only
        {"ones2or5of6", SymmetricValues("0-1--1-")},
        {"ones1to2of7", SymmetricValues("01100000")},
        {"ones2or6of7dc", SymmetricValues("0-10--10")},
        {"adder2sum1", AdderBit(2, 1, false)},
        {"adder2carry", AdderBit(2, 2, false)},
        {"adder2cinSum1", AdderBit(2, 1, true)},
        {"adder2cinCarry", AdderBit(2, 2, true)},
        {"greater2", Greater(2)},
        {"equal2", Equal(2)},
        {"segmentA", SevenSegment('a')},
        {"segmentD", SevenSegment('d')},
        {"segmentG", SevenSegment('g')},
        {"nearSym4", NearSymmetric("01100", 1, 2, 3)},
        {"nearSym5", NearSymmetric("001100", 2, 1, 7)},
        {"nearSym5dc", NearSymmetric("011010", 0, 3, 4)},
        {"random4a", RandomValues(4, 11, 45, 10)},
        {"random4b", RandomValues(4, 12, 30, 40)},
        {"random5a", RandomValues(5, 13, 45, 10)},
        {"random5b", RandomValues(5, 14, 50, 0)},
        {"random5c", RandomValues(5, 15, 30, 40)},
        {"random6a", RandomValues(6, 16, 20, 10)},
        {"random6b", RandomValues(6, 26, 15, 45)},
    };
}

class MinimalFormCount : public testing::TestWithParam<std::tuple<CountCase, bool>> {};

TEST_P(MinimalFormCount, MatchesIndependentCounts) {
    const auto& [function, negate] = GetParam();
    CheckCount(function.values, negate);
}

INSTANTIATE_TEST_SUITE_P(Small, MinimalFormCount,
                         testing::Combine(testing::ValuesIn(SmallCases()), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<CountCase, bool>>& tested) {
                             return std::get<0>(tested.param).name +
                                    (std::get<1>(tested.param) ? "_negated" : "");
                         });

// Every symmetric function of up to four arguments, don't-cares included: the count by weight
// and the trial of every combination both apply wherever the former answers.
TEST(CoverCountSymmetric, EveryFunctionOfFewArguments) {
    for (int n = 1; n <= 4; ++n) {
        std::string byWeight(static_cast<std::size_t>(n + 1), '0');
        int patterns = 1;
        for (int w = 0; w <= n; ++w)
            patterns *= 3;
        for (int code = 0; code < patterns; ++code) {
            for (int w = 0, c = code; w <= n; ++w, c /= 3)
                byWeight[static_cast<std::size_t>(w)] = "01-"[c % 3];
            const std::string values = SymmetricValues(byWeight);
            if (!TakesBothValues(values))
                continue;
            for (const bool negate : {false, true}) {
                SCOPED_TRACE(byWeight + (negate ? " negated" : ""));
                CheckCount(values, negate);
            }
        }
    }
}

// Published counts, reproduced by the count by weight.
struct PublishedCount {
    std::string byWeight;
    const char* count;
};

const std::vector<PublishedCount>& Published() {
    static const std::vector<PublishedCount> counts = {
        {"0011000", "26250768"},                              // 2 or 3 ones of 6
        {"001100000", "23974439383767984230535552"},          // 2 or 3 ones of 8
        {"001100110", "6033365220305735479804331273748480"},  // bit 1 of a counter of 8
        {"0-10---10", "604483197337600000000"},               // weights 2 and 7, 1 4 5 6 free
    };
    return counts;
}

TEST(CoverCountSymmetric, CountByWeightReproducesPublishedCounts) {
    for (const auto& [byWeight, count] : Published()) {
        SCOPED_TRACE(byWeight);
        const auto figures = SymmetricFigures(byWeight, '1');
        ASSERT_TRUE(figures.has_value());
        EXPECT_EQ(figures->count.get_str(), count);
    }
}

// Runs the function with the default budget and checks the count in full in the result box.
void CheckPublished(const std::string& byWeight, const std::string& count) {
    RecordedRun run;
    ASSERT_EQ(run.Execute(TableOf(SymmetricValues(byWeight))), RunEnding::Normal);
    EXPECT_EQ(CountOrNone(run.data.minimalCoverCount), count);
    EXPECT_EQ(run.data.minimalCovers.size(), 1000u);
    const auto lines = CrLfLines(run.data.resultText);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "Показаны первые 1000 из " + count + " минимальных форм.");
    EXPECT_EQ(lines.back(),
              "Сложность: " + std::to_string(SymmetricFigures(byWeight, '1')->complexity));
}

TEST(CoverCountSymmetric, SixArgumentsCountInFullInTheResult) {
    CheckPublished(Published()[0].byWeight, Published()[0].count);
}

// Needs the new search: the published counts of eight arguments.
TEST(CoverCountNeedsNewSearch, EightArgumentsCountInFullInTheResult) {
    for (std::size_t k = 1; k < Published().size(); ++k) {
        SCOPED_TRACE(Published()[k].byWeight);
        CheckPublished(Published()[k].byWeight, Published()[k].count);
    }
}

// Needs the new search: seven and eight arguments against the count by weight.
TEST(CoverCountNeedsNewSearch, LargeSymmetricFunctions) {
    for (const char* byWeight : {"00110000", "00011000", "01100110", "0-10--10", "011000000",
                                 "000001100", "0-1-1-1-0", "010000010"}) {
        for (const bool negate : {false, true}) {
            SCOPED_TRACE(std::string(byWeight) + (negate ? " negated" : ""));
            const auto figures = SymmetricFigures(byWeight, negate ? '0' : '1');
            if (!figures)
                continue;  // the other polarity has runs the count by weight cannot take
            CheckCount(SymmetricValues(byWeight), negate);
        }
    }
}

constexpr std::size_t kSmallBudget = std::size_t{16} << 20;

// Needs the new search: past the budget the count is given up, never the exact forms.
TEST(CoverCountNeedsNewSearch, CountBeyondTheBudgetIsLeftUnknown) {
    // Three to five ones of eight: every run of weights is one tangled covering problem.
    const std::string values = SymmetricValues("000111000");
    RecordedRun unlimited;
    ASSERT_EQ(unlimited.Execute(TableOf(values)), RunEnding::Normal);

    RunParams params;
    params.memoryBudgetBytes = kSmallBudget;
    RecordedRun run;
    ASSERT_EQ(run.Execute(TableOf(values), params), RunEnding::Normal);
    EXPECT_FALSE(run.data.minimalCoverCount.has_value())
        << "counted " << CountOrNone(run.data.minimalCoverCount) << " within 16 MiB";
    EXPECT_EQ(run.data.minimalComplexity, unlimited.data.minimalComplexity);
    EXPECT_EQ(run.data.minimalCovers, unlimited.data.minimalCovers);
    const auto lines = CrLfLines(run.data.resultText);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2],
              "Показаны первые 1000 минимальных форм; их общее число не подсчитано.");
    EXPECT_EQ(lines.back(), "Сложность: " + std::to_string(unlimited.data.minimalComplexity));
}

// A gluing that cannot fit ends the run with error 7.
TEST(CoverCountBudget, GluingBeyondTheBudgetIsOutOfMemory) {
    // Full output keeps every duplicate: eight arguments, one on all sets but one.
    std::string values(256, '1');
    values[0] = '0';
    RunParams params = FullOutput();
    params.memoryBudgetBytes = kSmallBudget;
    RecordedRun run;
    EXPECT_EQ(run.Execute(TableOf(values), params), RunEnding::Error);
    EXPECT_EQ(run.host.messages,
              std::vector<std::string>{"Error 7:\r\nOut of memory\r\nПолный вывод склеивания "
                                       "потребовал бы около 1.36860572647064E+24 МиБ памяти, а "
                                       "предел — 16 МиБ."});
    EXPECT_TRUE(run.data.resultText.empty());
}

}  // namespace
}  // namespace bulex::test
