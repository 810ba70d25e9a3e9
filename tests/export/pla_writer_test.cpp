#include "export/pla_writer.h"

#include <gtest/gtest.h>

#include <random>

#include "common/pla_reader.h"
#include "tests/support/recording_host.h"
#include "tests/support/textbook_functions.h"

namespace bulex {
namespace {

using test::TableOf;

TEST(PlaWriterTest, TableAsMintermsOfTheOnAndDontCareSets) {
    // The first name is the high digit: set 1 is the cube 01 with value 1, set 2 is 10 with a
    // dash. Sets 0 and 3 are zeros and get no line, hence .p 2.
    EXPECT_EQ(TablePla(TableOf("01-0", {"a", "b"})),
              ".i 2\n.o 1\n.ilb a b\n.ob F\n.type fd\n.p 2\n01 1\n10 -\n.e\n");
    EXPECT_EQ(TablePla(TableOf("00")), ".i 1\n.o 1\n.ilb X1\n.ob F\n.type fd\n.p 0\n.e\n");
}

// Such names would not read back as one name each: the file goes without them.
TEST(PlaWriterTest, NamesThatAreNoTokensAreLeftOut) {
    for (const std::vector<std::string>& names :
         std::vector<std::vector<std::string>>{{"p", ""}, {"p\tq", "r"}, {"p q", "r"}}) {
        // One unusable name costs the whole .ilb line, the good name included; the cube 11 of set
        // 3 stays as it was.
        EXPECT_EQ(TablePla(TableOf("0001", names)),
                  ".i 2\n.o 1\n.ob F\n.type fd\n.p 1\n11 1\n.e\n");
    }
}

// A PLA file's output keeps its name through a table or a form written back.
TEST(PlaWriterTest, TheOutputsNameIsWrittenWhereItReadsBack) {
    EXPECT_EQ(TablePla(TableOf("0001", {"a", "b"}), "carry"),
              ".i 2\n.o 1\n.ilb a b\n.ob carry\n.type fd\n.p 1\n11 1\n.e\n");
    EXPECT_EQ(TablePla(TableOf("0001", {"a", "b"}), "перенос в старший"),
              ".i 2\n.o 1\n.ilb a b\n.type fd\n.p 1\n11 1\n.e\n");
    const PlaReadResult back = ReadPla(TablePla(TableOf("0110"), "сумма"));
    ASSERT_TRUE(back.function) << back.error.message;
    EXPECT_EQ(back.function->outputNames, std::vector<std::string>{"сумма"});
}

RunOutcome Minimise(const TruthTable& table, bool negate) {
    test::NullHost host;
    RunParams params;
    params.negate = negate;
    return RunMinimisation(table, params, host);
}

TEST(PlaWriterTest, MinimalFormAsItsImplicants) {
    const RunOutcome direct = Minimise(TableOf("0111"), false);
    ASSERT_EQ(direct.ending, RunEnding::Normal);
    EXPECT_EQ(MinimalFormPla(direct.data, 0, {"X2", "X1"}),
              "# Fмднф1=(X1)V(X2)\n.i 2\n.o 1\n.ilb X2 X1\n.ob F\n.type f\n.p 2\n-1 1\n1- 1\n.e\n");
    // The negation's form covers the zeros: they are the OFF-set, the rest the ON-set.
    const RunOutcome negated = Minimise(TableOf("0111"), true);
    ASSERT_EQ(negated.ending, RunEnding::Normal);
    EXPECT_EQ(MinimalFormPla(negated.data, 0, {"p", "q"}),
              ".i 2\n.o 1\n.ilb p q\n.ob F\n.type r\n.p 1\n00 0\n.e\n");
    EXPECT_EQ(MinimalFormPla(negated.data, 0, {"p", "q"}, "g"),
              ".i 2\n.o 1\n.ilb p q\n.ob g\n.type r\n.p 1\n00 0\n.e\n");
}

std::vector<std::string> RandomNames(std::mt19937& random, int n) {
    std::vector<std::string> names = (random() % 2) != 0 ? LetterNames(n) : NumberedNames(n);
    // A name outside ASCII must survive the trip too; front() needs n of at least 1.
    if (random() % 3 == 0)
        names.front() = "вход";
    return names;
}

TEST(PlaWriterTest, ATableReadsBackAsTheSameFunctionAndNames) {
    std::mt19937 random(14);
    for (int n = 1; n <= 8; ++n) {
        for (int round = 0; round < 20; ++round) {
            const std::string values = test::RandomSymbols(random, n, "01-");
            const std::vector<std::string> names = RandomNames(random, n);
            const PlaReadResult back = ReadPla(TablePla(TableOf(values, names)));
            ASSERT_TRUE(back.function) << back.error.message;
            EXPECT_EQ(back.function->outputs, std::vector<std::string>{values});
            EXPECT_EQ(back.function->inputNames, names);
        }
    }
}

// On every set where the function is 0 or 1 the form read back agrees; elsewhere it chose.
TEST(PlaWriterTest, AMinimalFormReadsBackAsTheFunctionOnItsSpecifiedSets) {
    std::mt19937 random(41);
    for (int n = 1; n <= 8; ++n) {
        for (int round = 0; round < (n < 7 ? 12 : 3); ++round) {
            const std::string values = test::RandomSymbols(random, n, n < 7 ? "01-" : "0001111-");
            const bool negate = round % 2 != 0;
            const RunOutcome run = Minimise(TableOf(values), negate);
            if (run.ending != RunEnding::Normal)
                continue;  // a function without a one or a zero is refused
            const PlaReadResult back = ReadPla(MinimalFormPla(run.data, 0, run.data.names));
            ASSERT_TRUE(back.function) << back.error.message;
            ASSERT_EQ(back.function->outputs.size(), 1u);
            const std::string& read = back.function->outputs.front();
            ASSERT_EQ(read.size(), values.size());
            for (std::size_t set = 0; set < values.size(); ++set) {
                EXPECT_NE(read[set], '-') << values << " set " << set;
                if (values[set] != '-') {
                    EXPECT_EQ(read[set], values[set]) << values << " set " << set << " " << negate;
                }
            }
        }
    }
}

}  // namespace
}  // namespace bulex
