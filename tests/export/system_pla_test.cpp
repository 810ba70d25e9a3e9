#include "export/system_pla.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "common/pla_reader.h"
#include "engine/system/system_run.h"
#include "tests/common/test_case_name.h"
#include "tests/support/recording_host.h"
#include "tests/support/textbook_functions.h"

namespace bulex {
namespace {

using test::TermOf;

// A term of the cover by hand: its term string and the outputs it serves.
struct CoverTerm {
    std::string symbols;  // "1x0"
    OutputSet outputs = 0;
};

// Forms laid out as the run leaves them: the table's primes, of which the cover takes
// `columns`, and per output the indices into `columns` of its terms.
SystemMinimisation FormsOf(const std::vector<CoverTerm>& primes, std::vector<int> columns,
                           std::vector<std::vector<int>> outputTerms,
                           SystemMeasures measures = {}) {
    SystemMinimisation forms;
    for (const CoverTerm& prime : primes)
        forms.table.primes.push_back({TermOf(prime.symbols), prime.outputs});
    forms.cover.columns = std::move(columns);
    forms.cover.outputTerms = std::move(outputTerms);
    forms.cover.measures = measures;
    return forms;
}

FunctionSystem SystemOf(std::vector<std::string> outputs, std::vector<std::string> names,
                        std::vector<std::string> outputNames) {
    FunctionSystem system;
    system.outputs = std::move(outputs);
    while ((std::size_t{1} << system.n) < system.outputs.front().size())
        ++system.n;
    system.names = std::move(names);
    system.outputNames = std::move(outputNames);
    return system;
}

// Output `output`'s values as its form gives them: 1 on the sets of its terms, 0 elsewhere.
std::string FormValues(const SystemMinimisation& forms, int n, std::size_t output) {
    std::string values(std::size_t{1} << n, '0');
    for (const int index : forms.cover.outputTerms[output]) {
        const Term term = forms.table
                              .primes[static_cast<std::size_t>(
                                  forms.cover.columns[static_cast<std::size_t>(index)])]
                              .term;
        for (int set = 0; set < (1 << n); ++set) {
            if (CoversSet(term, set))
                values[static_cast<std::size_t>(set)] = '1';
        }
    }
    return values;
}

PlaFunction ReadBack(const std::string& file) {
    PlaReadResult read = ReadPla(file);
    EXPECT_TRUE(read.function) << read.error.message << "\n" << file;
    return read.function ? std::move(*read.function) : PlaFunction{};
}

// The half adder: S = a xor b, C = a•b; the cover takes the primes 0, 1 and 2 of four.
const FunctionSystem kAdder = SystemOf({"0110", "0001"}, {"a", "b"}, {"S", "C"});
const std::vector<CoverTerm> kAdderPrimes = {
    {"01", OutputBit(0)}, {"10", OutputBit(0)}, {"11", OutputBit(1)}, {"1x", 0}};

TEST(SystemPlaTest, OneRowPerDistinctTermWithTheOutputsThatTakeIt) {
    const SystemMinimisation forms =
        FormsOf(kAdderPrimes, {0, 1, 2}, {{0, 1}, {2}}, SystemMeasures{3, 6, 8});
    EXPECT_EQ(SystemPla(kAdder, forms),
              "# Конъюнкций: 3, букв: 6, цена: 8\n"
              ".i 2\n.o 2\n.ilb a b\n.ob S C\n.type f\n.p 3\n"
              "01 10\n"
              "10 10\n"
              "11 01\n"
              ".e\n");
}

TEST(SystemPlaTest, TableAsMintermsOfEverySetSomeOutputIsOneOrDontCareOn) {
    const FunctionSystem system = SystemOf({"01-0", "0010", "0000"}, {"a", "b"}, {"f", "g", "h"});
    EXPECT_EQ(SystemTablePla(system),
              ".i 2\n.o 3\n.ilb a b\n.ob f g h\n.type fd\n.p 2\n"
              "01 100\n"
              "10 -10\n"
              ".e\n");
}

// A constant 1 takes the term of no letters, a constant 0 none; both read back as constants.
TEST(SystemPlaTest, ConstantOutputsReadBackAsConstants) {
    const FunctionSystem system = SystemOf({"0000", "1111", "0001"}, {"a", "b"}, {"Z", "U", "A"});
    const SystemMinimisation forms =
        FormsOf({{"xx", OutputBit(1)}, {"11", OutputBit(1) | OutputBit(2)}}, {0, 1}, {{}, {0}, {1}},
                SystemMeasures{2, 2, 3});
    const std::string file = SystemPla(system, forms);
    EXPECT_NE(file.find(".p 2\n-- 010\n11 001\n.e\n"), std::string::npos) << file;
    EXPECT_EQ(ReadBack(file).outputs, system.outputs);
}

TEST(SystemPlaTest, AllOutputsZeroIsAFileOfNoCubes) {
    const FunctionSystem system = SystemOf({"00", "00"}, {"p"}, {"f", "g"});
    const PlaFunction back = ReadBack(SystemPla(system, FormsOf({}, {}, {{}, {}})));
    EXPECT_EQ(back.outputs, system.outputs);
    EXPECT_EQ(ReadBack(SystemTablePla(system)).outputs, system.outputs);
}

struct NamesCase {
    const char* label;
    std::vector<std::string> names;
    std::vector<std::string> outputNames;
    std::vector<std::string> namesBack;  // empty where the file has no .ilb
    std::vector<std::string> outputNamesBack;
};

class SystemPlaNamesTest : public ::testing::TestWithParam<NamesCase> {};

// Names are written where every one of its line reads back as one, else the line is left out.
TEST_P(SystemPlaNamesTest, NamesReadBackWhereTheyCan) {
    const NamesCase& c = GetParam();
    const FunctionSystem system = SystemOf({"0110", "0001"}, c.names, c.outputNames);
    const SystemMinimisation forms = FormsOf(kAdderPrimes, {0, 1, 2}, {{0, 1}, {2}});
    for (const std::string& file : {SystemPla(system, forms), SystemTablePla(system)}) {
        const PlaFunction back = ReadBack(file);
        EXPECT_EQ(back.inputNames, c.namesBack) << file;
        EXPECT_EQ(back.outputNames, c.outputNamesBack) << file;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, SystemPlaNamesTest,
    ::testing::Values(
        NamesCase{"plain", {"a", "b"}, {"S", "C"}, {"a", "b"}, {"S", "C"}},
        NamesCase{"Cyrillic",
                  {"вход1", "вход2"},
                  {"сумма", "перенос"},
                  {"вход1", "вход2"},
                  {"сумма", "перенос"}},
        NamesCase{"an argument name with a blank", {"a b", "c"}, {"S", "C"}, {}, {"S", "C"}},
        NamesCase{"an output name with a tab", {"a", "b"}, {"S", "C\t1"}, {"a", "b"}, {}},
        NamesCase{"an empty output name", {"a", "b"}, {"", "C"}, {"a", "b"}, {}}),
    test::ByLabel());

FunctionSystem RandomSystem(std::mt19937& random, int n, int outputs) {
    std::vector<std::string> columns;
    std::vector<std::string> outputNames;
    for (int o = 0; o < outputs; ++o) {
        columns.push_back(test::RandomSymbols(random, n, "001-1"));
        outputNames.push_back("y" + std::to_string(o + 1));
    }
    return SystemOf(columns, NumberedNames(n), outputNames);
}

TEST(SystemPlaTest, ARandomTableReadsBackAsTheSameSystem) {
    std::mt19937 random(7);
    for (int n = 1; n <= 8; ++n) {
        for (int outputs = 1; outputs <= 6; ++outputs) {
            const FunctionSystem system = RandomSystem(random, n, outputs);
            const PlaFunction back = ReadBack(SystemTablePla(system));
            EXPECT_EQ(back.n, n);
            EXPECT_EQ(back.inputNames, system.names);
            EXPECT_EQ(back.outputNames, system.outputNames);
            EXPECT_EQ(back.outputs, system.outputs);
        }
    }
}

// Random distinct terms, some not in the cover, each output taking a random few of the cover's:
// read back, every output is 1 exactly on the sets of its terms.
TEST(SystemPlaTest, RandomFormsReadBackAsTheirValuesOnEverySet) {
    std::mt19937 random(11);
    for (int n = 1; n <= 8; ++n) {
        for (int round = 0; round < 10; ++round) {
            const int outputs = 1 + static_cast<int>(random() % 5);
            std::vector<CoverTerm> primes;
            std::vector<int> columns;
            for (int k = 0; k < 12; ++k) {
                std::string symbols;
                for (int j = 0; j < n; ++j)
                    symbols += "01x"[random() % 3];
                const bool seen =
                    std::any_of(primes.begin(), primes.end(),
                                [&](const CoverTerm& p) { return p.symbols == symbols; });
                if (seen)
                    continue;
                if (random() % 3 != 0)
                    columns.push_back(static_cast<int>(primes.size()));
                primes.push_back({symbols, 0});
            }
            std::vector<std::vector<int>> outputTerms(static_cast<std::size_t>(outputs));
            for (std::size_t index = 0; index < columns.size(); ++index) {
                for (int o = 0; o < outputs; ++o) {
                    if (random() % 2 == 0)
                        outputTerms[static_cast<std::size_t>(o)].push_back(static_cast<int>(index));
                }
            }
            const SystemMinimisation forms = FormsOf(primes, columns, outputTerms);
            const FunctionSystem system = RandomSystem(random, n, outputs);
            const PlaFunction back = ReadBack(SystemPla(system, forms));
            ASSERT_EQ(back.outputs.size(), static_cast<std::size_t>(outputs));
            for (std::size_t o = 0; o < back.outputs.size(); ++o)
                EXPECT_EQ(back.outputs[o], FormValues(forms, n, o)) << "n " << n << " output " << o;
        }
    }
}

// Through the whole run: the file of the least cover reads back as its forms, and agrees with
// the system wherever an output is specified.
TEST(SystemPlaTest, AMinimisedSystemReadsBackAsTheSystemOnItsSpecifiedSets) {
    std::mt19937 random(23);
    for (int n = 1; n <= 8; ++n) {
        for (int round = 0; round < 4; ++round) {
            const FunctionSystem system = RandomSystem(random, n, 1 + round);
            test::NullHost host;
            const SystemOutcome outcome = RunSystemMinimisation(system, {}, host);
            ASSERT_TRUE(outcome.Normal() && outcome.forms) << n << " " << round;
            const PlaFunction back = ReadBack(SystemPla(system, *outcome.forms));
            ASSERT_EQ(back.outputs.size(), system.outputs.size());
            for (std::size_t o = 0; o < back.outputs.size(); ++o) {
                const std::string& read = back.outputs[o];
                const std::string& wanted = system.outputs[o];
                EXPECT_EQ(read, FormValues(*outcome.forms, n, o));
                for (std::size_t set = 0; set < wanted.size(); ++set) {
                    if (wanted[set] != '-') {
                        EXPECT_EQ(read[set], wanted[set]) << wanted << " set " << set;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace bulex
