// The least complexity of a run against an integer program solved by cbc: minimise the sum of
// cost_i * x_i over the prime implicants (cost 1 + literals for two or more literals, else 1),
// each target set held by a chosen implicant. That sum is the complexity of every cover of
// several terms; a lone term counts its literals only, so the least of the two decides. The
// prime implicants and target sets are found here by trying every term. Every listed cover
// must hold every target set and have the complexity printed.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "cover_reference.h"
#include "tests/support/cbc_solver.h"
#include "tests/support/recording_host.h"
#include "tests/support/textbook_functions.h"

namespace bulex::test {
namespace {

struct OracleCase {
    std::string name;
    std::string values;
};

std::ostream& operator<<(std::ostream& out, const OracleCase& c) {
    return out << c.name;
}

int AdditiveCost(Term t) {
    return 1 + (Literals(t) >= 2 ? Literals(t) : 0);
}

// The covering program in LP format.
std::string ModelText(const std::vector<Term>& primes, const std::vector<int>& targetSets) {
    LpSum objective;
    LpBinaries binaries;
    for (std::size_t i = 0; i < primes.size(); ++i) {
        objective.Add(AdditiveCost(primes[i]), "x" + std::to_string(i));
        binaries.Add("x" + std::to_string(i));
    }
    std::string model = "Minimize\n obj:" + objective.Text() + "\nSubject To\n";
    for (std::size_t k = 0; k < targetSets.size(); ++k) {
        LpSum held;
        for (std::size_t i = 0; i < primes.size(); ++i) {
            if (CoversSet(primes[i], targetSets[k]))
                held.Add(1, "x" + std::to_string(i));
        }
        model += " s" + std::to_string(k) + ":" + held.Text() + " >= 1\n";
    }
    return model + "Binary\n" + binaries.Text() + "\nEnd\n";
}

// The optimum cbc proves for the program; fails the test when cbc is missing or proves none.
std::optional<long> SolveCoverWithCbc(const std::vector<Term>& primes,
                                      const std::vector<int>& targetSets) {
    const CbcAnswer answer = SolveWithCbc(ModelText(primes, targetSets));
    if (!answer.optimum)
        ADD_FAILURE() << answer.failure;
    return answer.optimum;
}

void CheckAgainstOracle(const std::string& values, bool negate) {
    const char target = negate ? '0' : '1';
    const std::vector<int> targetSets = TargetSetsOf(values, target);
    std::vector<Term> primes;  // those that hold a target set: the others are never chosen
    for (Term t : PrimeImplicantsOf(values, target)) {
        if (std::any_of(targetSets.begin(), targetSets.end(),
                        [&](int s) { return CoversSet(t, s); }))
            primes.push_back(t);
    }

    RunParams params;
    params.negate = negate;
    NullHost host;
    const RunOutcome outcome = RunMinimisation(TableOf(values), params, host);
    ASSERT_EQ(outcome.ending, RunEnding::Normal);
    const RunData& data = outcome.data;

    const auto additive = SolveCoverWithCbc(primes, targetSets);
    ASSERT_TRUE(additive.has_value());
    long least = *additive;
    for (Term t : primes) {
        if (CoversAll({t}, targetSets))
            least = std::min<long>(least, ComplexityOf({t}));
    }
    EXPECT_EQ(data.minimalComplexity, least);

    ASSERT_FALSE(data.minimalCovers.empty());
    for (std::size_t k = 0; k < data.minimalCovers.size(); ++k) {
        SCOPED_TRACE("cover " + std::to_string(k + 1));
        std::vector<Term> cover;
        for (std::size_t i = 0; i < data.minimalCovers[k].size(); ++i) {
            if (data.minimalCovers[k][i])
                cover.push_back(data.primeImplicants.at(i));
        }
        for (Term t : cover)
            EXPECT_NE(std::find(primes.begin(), primes.end(), t), primes.end())
                << TermString(t, data.n) << " is no prime implicant holding a target set";
        EXPECT_TRUE(CoversAll(cover, targetSets));
        EXPECT_EQ(ComplexityOf(cover), data.minimalComplexity);
    }
    auto rows = data.minimalCovers;
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(std::adjacent_find(rows.begin(), rows.end()), rows.end()) << "a cover listed twice";
}

std::vector<OracleCase> Symmetric(const std::vector<std::string>& patterns) {
    std::vector<OracleCase> cases;
    for (const std::string& byWeight : patterns) {
        std::string name = "sym_";
        for (char c : byWeight)
            name += c == '-' ? 'd' : c;
        cases.push_back({name, SymmetricValues(byWeight)});
    }
    return cases;
}

std::vector<OracleCase> Join(std::vector<std::vector<OracleCase>> parts) {
    std::vector<OracleCase> all;
    for (auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Functions of four to seven arguments that today's search answers in moments.
std::vector<OracleCase> SmallCases() {
    std::vector<OracleCase> cases = Join({
        // Values by weight: n = 4, 5, 6 and 7, don't-cares among them.
        Symmetric({"01100", "00110", "01010", "01110"}),
        Symmetric({"011000", "001100", "010010", "001110", "010100", "0-110-", "01-0-1"}),
        Symmetric({"0011000", "0110000", "0001100", "0100001", "0-10--1", "01--100", "0-1-1-0",
                   "0010100"}),
        Symmetric({"01000000", "00000110"}),
        {
            {"atleast2of5", SymmetricValues(AtLeast(5, 2))},
            {"atleast4of7", SymmetricValues(AtLeast(7, 4))},  // majority
            {"atleast3of6", SymmetricValues(AtLeast(6, 3))},
            {"exactly2of5", SymmetricValues(Exactly(5, 2))},
            {"exactly3of6", SymmetricValues(Exactly(6, 3))},
            {"majority5", SymmetricValues(AtLeast(5, 3))},
            {"parity5", SymmetricValues(CounterBit(5, 0))},
            {"counter5bit1", SymmetricValues(CounterBit(5, 1))},
            {"counter6bit1", SymmetricValues(CounterBit(6, 1))},
            {"counter6bit2", SymmetricValues(CounterBit(6, 2))},
            {"counter7bit2", SymmetricValues(CounterBit(7, 2))},
            {"adder2sum1", AdderBit(2, 1, false)},
            {"adder2carry", AdderBit(2, 2, false)},
            {"adder2cinSum1", AdderBit(2, 1, true)},
            {"adder2cinCarry", AdderBit(2, 2, true)},
            {"adder3sum1", AdderBit(3, 1, false)},
            {"adder3sum2", AdderBit(3, 2, false)},
            {"adder3carry", AdderBit(3, 3, false)},
            {"adder3cinCarry", AdderBit(3, 3, true)},
            {"greater2", Greater(2)},
            {"greater3", Greater(3)},
            {"equal2", Equal(2)},
            {"equal3", Equal(3)},
            {"segmentA", SevenSegment('a')},
            {"segmentE", SevenSegment('e')},
            {"segmentG", SevenSegment('g')},
            {"nearSym5", NearSymmetric("001100", 2, 1, 7)},
            {"nearSym6", NearSymmetric("0011000", 3, 0, 8)},
            {"nearSym6dc", NearSymmetric("0110110", 1, 2, 9)},
        },
    });
    // Random ones, the last with many don't-cares.
    for (std::uint64_t seed = 1; seed <= 4; ++seed)
        cases.push_back({"random5_" + std::to_string(seed), RandomValues(5, seed, 45, 10)});
    for (std::uint64_t seed = 1; seed <= 4; ++seed)
        cases.push_back({"random6_" + std::to_string(seed), RandomValues(6, seed, 40, 20)});
    for (std::uint64_t seed = 1; seed <= 2; ++seed)
        cases.push_back({"random6dc_" + std::to_string(seed), RandomValues(6, seed, 25, 50)});
    return cases;
}

// Seven and eight arguments: beyond today's search.
std::vector<OracleCase> LargeCases() {
    std::vector<OracleCase> cases = Symmetric({
        "0100010",                                                        // n = 6
        "00110000", "00111100", "01100110", "00011000",                   // n = 7
        "001100000", "001111000", "011000110", "0-10---10", "000111000",  // n = 8
    });
    const std::vector<OracleCase> more = {
        {"counter8bit0", SymmetricValues(CounterBit(8, 0))},
        {"counter8bit1", SymmetricValues(CounterBit(8, 1))},
        {"counter8bit2", SymmetricValues(CounterBit(8, 2))},
        {"counter8bit3", SymmetricValues(CounterBit(8, 3))},
        {"adder3cinSum2", AdderBit(3, 2, true)},
        {"adder4sum3", AdderBit(4, 3, false)},
        {"adder4carry", AdderBit(4, 4, false)},
        {"greater4", Greater(4)},
        {"equal4", Equal(4)},
        {"nearSym7", NearSymmetric("00111100", 2, 1, 10)},
        {"nearSym8", NearSymmetric("001100110", 2, 1, 11)},
        {"nearSym8dc", NearSymmetric("001111000", 0, 3, 12)},
        // One set made "-" turned a two-second table into one our branching alone took
        // minutes on: 3, 4, 5 or 7 ones of 8, set 192 "-".
        {"nearSym8oneSet",
         [] {
             std::string values = SymmetricValues("000111010");
             values[192] = '-';
             return values;
         }()},
        {"nearSym7flips", NearSymmetric("01101100", 4, 2, 2026)},
        {"nearSym8flips", NearSymmetric("010110110", 5, 1, 2027)},
        {"random7", RandomValues(7, 5, 40, 20)},
        {"random8", RandomValues(8, 6, 45, 10)},
        {"random8dc", RandomValues(8, 7, 20, 60)},
    };
    cases.insert(cases.end(), more.begin(), more.end());
    return cases;
}

class LeastComplexityOracle : public testing::TestWithParam<std::tuple<OracleCase, bool>> {};

TEST_P(LeastComplexityOracle, MatchesTheIntegerProgram) {
    const auto& [function, negate] = GetParam();
    CheckAgainstOracle(function.values, negate);
}

std::string CaseName(const testing::TestParamInfo<std::tuple<OracleCase, bool>>& info) {
    return std::get<0>(info.param).name + (std::get<1>(info.param) ? "_negated" : "");
}

INSTANTIATE_TEST_SUITE_P(Small, LeastComplexityOracle,
                         testing::Combine(testing::ValuesIn(SmallCases()), testing::Bool()),
                         CaseName);

// Needs the new search: seven and eight arguments.
class LeastComplexityOracleNeedsNewSearch : public LeastComplexityOracle {};

TEST_P(LeastComplexityOracleNeedsNewSearch, MatchesTheIntegerProgram) {
    const auto& [function, negate] = GetParam();
    CheckAgainstOracle(function.values, negate);
}

// Both polarities of the large cases.
std::vector<std::tuple<OracleCase, bool>> LargeCasesBothWays() {
    std::vector<std::tuple<OracleCase, bool>> cases;
    for (const OracleCase& function : LargeCases()) {
        for (const bool negate : {false, true})
            cases.emplace_back(function, negate);
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Large, LeastComplexityOracleNeedsNewSearch,
                         testing::ValuesIn(LargeCasesBothWays()), CaseName);

}  // namespace
}  // namespace bulex::test
