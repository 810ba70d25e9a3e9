#include "engine/system/system_run.h"

#include <gtest/gtest.h>

#include "engine/system/system_text.h"
#include "tests/support/recording_host.h"

namespace bulex {
namespace {

FunctionSystem System(int n, std::vector<std::string> outputs) {
    FunctionSystem system;
    system.n = n;
    for (int j = n; j >= 1; --j)
        system.names.push_back("X" + std::to_string(j));
    system.outputNames = NumberedOutputNames(static_cast<int>(outputs.size()));
    system.outputs = std::move(outputs);
    return system;
}

SystemOutcome Minimise(const FunctionSystem& system, SystemCost cost = SystemCost::Price) {
    test::RecordingHost host;
    SystemRunParams params;
    params.search.cost = cost;
    return RunSystemMinimisation(system, params, host);
}

// The value of output o of the minimised system on every set: a form that differs from its
// column where the column is not "-" is a wrong result.
void ExpectFormsMatch(const FunctionSystem& system, const SystemMinimisation& forms) {
    for (int o = 0; o < system.OutputCount(); ++o) {
        const std::vector<Term> terms = forms.OutputTerms(o);
        for (int set = 0; set < (1 << system.n); ++set) {
            const char wanted =
                system.outputs[static_cast<std::size_t>(o)][static_cast<std::size_t>(set)];
            if (wanted == '-')
                continue;
            bool value = false;
            for (const Term t : terms)
                value = value || CoversSet(t, set);
            EXPECT_EQ(value, wanted == '1') << "output " << o + 1 << ", set " << set;
        }
    }
}

// The text of each output and the cost line, on systems whose least price a course works out
// by hand.
TEST(SystemRunTest, WritesEachOutputsFormTheSharedTermsAndTheCost) {
    struct Case {
        const char* name;
        FunctionSystem system;
        SystemCost cost;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"half adder: nothing to share", System(2, {"0110", "0001"}), SystemCost::Price,
         "F1=(-X2•X1)V(X2•-X1)\r\nF2=(X2•X1)\r\n"
         "Конъюнкций: 3, букв: 6, цена: 8. Минимум по цене доказан.\r\n"},
        // F1 = X2 + X1 alone costs 2; sharing X2•X1 would cost more, so only the price rule
        // keeps F1 apart, and the terms rule shares nothing either: 3 terms in both.
        {"or and and", System(2, {"0111", "0001"}), SystemCost::Price,
         "F1=(X1)V(X2)\r\nF2=(X2•X1)\r\n"
         "Конъюнкций: 3, букв: 4, цена: 4. Минимум по цене доказан.\r\n"},
        // Apart, F1 = X3•X2 V X2•X1 and F2 of two minterms cost 14; F1 taking F2's minterm
        // -X3•X2•X1 in place of X2•X1 saves that gate's two letters.
        {"a minterm shared rather than a larger term", System(3, {"00010011", "00010100"}),
         SystemCost::Price,
         "F1=(X3•X2)V(-X3•X2•X1)\r\nF2=(-X3•X2•X1)V(X3•-X2•X1)\r\n"
         "Общие конъюнкции: (-X3•X2•X1) — F1, F2\r\n"
         "Конъюнкций: 3, букв: 8, цена: 12. Минимум по цене доказан.\r\n"},
        {"constants and a lone letter", System(2, {"0000", "1111", "0101"}), SystemCost::Terms,
         "F1=0\r\nF2=1\r\nF3=(X1)\r\n"
         "Конъюнкций: 2, букв: 1, цена: 2. Минимум по числу конъюнкций доказан.\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SystemOutcome outcome = Minimise(c.system, c.cost);
        ASSERT_TRUE(outcome.Normal());
        ExpectFormsMatch(c.system, *outcome.forms);
        EXPECT_EQ(outcome.resultText, c.text);
    }
}

// The shared term is listed with its outputs, and counted once in the price.
TEST(SystemRunTest, MarksATermThatSeveralOutputsTake) {
    // F1 = X2•X1 V X3, F2 = X2•X1 V -X3•-X1: X2•X1 serves both.
    const FunctionSystem system = System(3, {"00011111", "10010001"});
    const SystemOutcome outcome = Minimise(system);
    ASSERT_TRUE(outcome.Normal());
    ExpectFormsMatch(system, *outcome.forms);
    EXPECT_NE(outcome.resultText.find("Общие конъюнкции: (X2•X1) — F1, F2\r\n"), std::string::npos)
        << outcome.resultText;
}

// The core holds the primes that alone cover some row, each with the first such row.
TEST(SystemRunTest, TheCoreIsWhatAloneCoversARow) {
    const SystemCoverTable table = BuildSystemCoverTable(System(2, {"0111", "0001"}));
    // Primes: X1 (F1), X2 (F1), X2•X1 (F1, F2); rows: F1 on 1, 2, 3 and F2 on 3.
    ASSERT_EQ(table.primes.size(), 3u);
    EXPECT_EQ(table.rows.size(), 4u);
    EXPECT_EQ(table.core, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(table.coreRows, (std::vector<int>{0, 1, 3}));
}

// A system the run cannot take reaches the user as one message, and nothing is kept.
TEST(SystemRunTest, RefusesASystemWithAReason) {
    struct Case {
        FunctionSystem system;
        const char* message;
    };
    FunctionSystem twice = System(1, {"01", "10"});
    twice.outputNames = {"S", "S"};
    const std::vector<Case> cases = {
        {System(2, {"0110", "01"}), "Столбец выхода 2 содержит 2 значений, а должен — 4."},
        {System(1, {}), "В системе нет ни одного выхода."},
        {System(1, std::vector<std::string>(65, "01")),
         "В системе выходов — 65, а можно не более 64."},
        {twice, "Имя «S» носят несколько выходов."},
    };
    for (const Case& c : cases) {
        test::RecordingHost host;
        const SystemOutcome outcome = RunSystemMinimisation(c.system, {}, host);
        EXPECT_EQ(outcome.ending, RunEnding::Abandoned);
        EXPECT_TRUE(outcome.refused);
        EXPECT_FALSE(outcome.forms);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0], c.message);
    }
}

// A stop request read from the status file abandons the run without a message.
TEST(SystemRunTest, AStopRequestAbandonsTheRun) {
    test::RecordingHost host;
    host.statusDefault = std::string("cancel");
    const SystemOutcome outcome =
        RunSystemMinimisation(System(3, {"01101001", "00010111"}), {}, host);
    EXPECT_EQ(outcome.ending, RunEnding::Abandoned);
    EXPECT_FALSE(outcome.refused);
    EXPECT_TRUE(host.messages.empty());
}

}  // namespace
}  // namespace bulex
