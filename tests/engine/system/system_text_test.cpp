#include "engine/system/system_text.h"

#include <gtest/gtest.h>

#include "tests/support/recording_host.h"

namespace bulex {
namespace {

using test::TermOf;

FunctionSystem SystemOf(std::vector<std::string> outputs) {
    FunctionSystem system;
    system.n = 3;
    system.names = {"X3", "X2", "X1"};
    system.outputNames = NumberedOutputNames(static_cast<int>(outputs.size()));
    system.outputs = std::move(outputs);
    return system;
}

// The negated system minimised, the conjunctive forms asked for.
SystemMinimisation MinimisedNegation(const FunctionSystem& system) {
    test::RecordingHost host;
    SystemRunParams params;
    params.conjunctiveForms = true;
    SystemOutcome outcome = RunSystemMinimisation(system, params, host);
    EXPECT_TRUE(outcome.Normal());
    EXPECT_TRUE(outcome.negation);
    return outcome.negation ? std::move(*outcome.negation) : SystemMinimisation{};
}

// The single run's only minimal conjunctive form, without its "Fмкнф1=".
std::string SingleRunsConjunctiveForm(const char* values) {
    RunParams params;
    params.conjunctiveForms = true;
    const auto run = test::Minimise(values, params);
    EXPECT_EQ(run->ending, RunEnding::Normal);
    if (!run->data.conjunctiveForms || run->data.conjunctiveForms->items.size() != 1)
        return "<not one conjunctive form>";
    const std::string& item = run->data.conjunctiveForms->items.front();
    return item.substr(item.find('=') + 1);
}

// A system of one function writes the conjunctive form as the single run writes it, clause for
// clause; the outputs of a system each their own.
TEST(SystemTextTest, ConjunctiveFormsAreWrittenAsTheSingleRunWritesThem) {
    const struct {
        const char* values;
        const char* form;
    } cases[] = {
        {"10001101", "(X3V-X1)•(-X2VX1)"},
        {"01010101", "(X1)"},
        {"00000010", "(X3)•(X2)•(-X1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.values);
        const FunctionSystem system = SystemOf({c.values});
        EXPECT_EQ(SystemConjunctiveForm(system, MinimisedNegation(system), 0), c.form);
        EXPECT_EQ(SingleRunsConjunctiveForm(c.values), c.form);
    }
    const FunctionSystem both = SystemOf({"10001101", "01010101"});
    const SystemMinimisation negation = MinimisedNegation(both);
    EXPECT_EQ(SystemConjunctiveForm(both, negation, 0), "(X3V-X1)•(-X2VX1)");
    EXPECT_EQ(SystemConjunctiveForm(both, negation, 1), "(X1)");
}

// A negated output without terms is 0, so the output is 1; one that takes the term without
// letters is 1, so the output is 0. The clauses follow the negation's columns, each output
// taking only its own.
TEST(SystemTextTest, ConstantsAndSharedClausesOfAHandMadeNegation) {
    const FunctionSystem system = SystemOf({"11111111", "00000000", "01110111", "01111111"});
    SystemMinimisation negation;
    negation.table.primes = {{TermOf("xxx"), OutputBit(1)},
                             {TermOf("x00"), OutputBit(2) | OutputBit(3)},
                             {TermOf("0x0"), OutputBit(2)}};
    negation.cover.columns = {0, 1, 2};
    negation.cover.outputTerms = {{}, {0}, {1, 2}, {1}};
    EXPECT_EQ(SystemConjunctiveForm(system, negation, 0), "1");
    EXPECT_EQ(SystemConjunctiveForm(system, negation, 1), "0");
    EXPECT_EQ(SystemConjunctiveForm(system, negation, 2), "(X2VX1)•(X3VX1)");
    EXPECT_EQ(SystemConjunctiveForm(system, negation, 3), "(X2VX1)");
}

TEST(SystemTextTest, OutputNamesAreListedInOutputOrder) {
    FunctionSystem system = SystemOf(std::vector<std::string>(64, "00000001"));
    system.outputNames.front() = "S";
    EXPECT_EQ(SystemOutputNames(system, 0), "");
    EXPECT_EQ(SystemOutputNames(system, OutputBit(0)), "S");
    EXPECT_EQ(SystemOutputNames(system, OutputBit(63) | OutputBit(2) | OutputBit(0)), "S, F3, F64");
}

TEST(SystemTextTest, TheTermWithoutLettersIsWrittenAsOne) {
    const std::vector<std::string> names = {"a", "b", "c"};
    EXPECT_EQ(SystemTermText(TermOf("xxx"), names), "1");
    EXPECT_EQ(SystemTermText(TermOf("0x1"), names), "-a•c");
}

}  // namespace
}  // namespace bulex
