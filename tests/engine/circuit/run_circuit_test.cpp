#include "engine/circuit/run_circuit.h"

#include <gtest/gtest.h>

#include "tests/common/test_case_name.h"
#include "tests/engine/circuit/netlist_reading.h"
#include "tests/support/recording_host.h"

namespace bulex {
namespace {

struct DrawnCase {
    const char* label;
    const char* values;
    bool negate;
    bool conjunctiveForms;  // the run was asked for them
    Basis basis;
    std::size_t chosenCover;
    bool invertedInputs;
    const char* formula;  // empty where there is no circuit
    const char* netlist;  // or the note in its place
    NoCircuit missing;
};

void PrintTo(const DrawnCase& c, std::ostream* os) {
    *os << c.label;
}

class DrawnCircuitTest : public testing::TestWithParam<DrawnCase> {};

// The window, the page and the command line draw what this gives: the chosen cover's circuit,
// in ИЛИ-НЕ the first conjunctive form's whichever cover is chosen, and else the note.
TEST_P(DrawnCircuitTest, IsTheChosenFormsCircuitOrTheNote) {
    const DrawnCase& c = GetParam();
    RunParams params;
    params.negate = c.negate;
    params.conjunctiveForms = c.conjunctiveForms;
    const auto run = test::Minimise(c.values, params);
    ASSERT_EQ(run->ending, RunEnding::Normal);
    const DrawnCircuit drawn =
        DrawnCircuitOf(run->data, c.basis, c.chosenCover, {c.invertedInputs});
    EXPECT_EQ(drawn.missing, c.missing);
    EXPECT_EQ(drawn.formula, c.formula);
    if (c.missing == NoCircuit::None) {
        ASSERT_TRUE(drawn.circuit);
        EXPECT_EQ(drawn.circuit->netlist.basis, c.basis);
        EXPECT_EQ(test::NetlistText(drawn.circuit->netlist), c.netlist);
        EXPECT_EQ(drawn.note, "");
    } else {
        EXPECT_FALSE(drawn.circuit);
        EXPECT_EQ(drawn.note, c.netlist);
    }
}

constexpr const char* kNoDnf = "Схемы нет: в этом прогоне не получена минимальная ДНФ.";
constexpr const char* kNoCnf = "Схемы нет: в этом прогоне не получена минимальная КНФ.";

// F = 1 on the sets 0, 1, 2, 5, 6, 7: Fмднф1=(-X3•-X1)V(-X2•X1)V(X3•X2),
// Fмднф2=(-X3•-X2)V(X2•-X1)V(X3•X1), Fмкнф1=(X3V-X2V-X1)•(-X3VX2VX1).
INSTANTIATE_TEST_SUITE_P(
    Runs, DrawnCircuitTest,
    testing::Values(
        DrawnCase{"AND OR NOT second cover", "11100111", false, false, Basis::AndOrNot, 1, false,
                  "Fмднф2=(-X3•-X2)V(X2•-X1)V(X3•X1)",
                  "*g1=not(X3) *g2=not(X2) *g3=not(X1) *g4=and(*g1,*g2) *g5=and(X2,*g3) "
                  "*g6=and(X3,X1) *g7=or(*g4,*g5,*g6) F=*g7",
                  NoCircuit::None},
        DrawnCase{"NAND first cover inverted inputs", "11100111", false, false, Basis::Nand, 0,
                  true, "Fмднф1=(-X3•-X1)V(-X2•X1)V(X3•X2)",
                  "*g1=nand(-X3,-X1) *g2=nand(-X2,X1) *g3=nand(X3,X2) *g4=nand(*g1,*g2,*g3) F=*g4",
                  NoCircuit::None},
        DrawnCase{"NOR first conjunctive form whichever cover", "11100111", false, true, Basis::Nor,
                  1, false, "Fмкнф1=(X3V-X2V-X1)•(-X3VX2VX1)",
                  "*g1=nor(X3,X3) *g2=nor(X2,X2) *g3=nor(X1,X1) *g4=nor(X3,*g2,*g3) "
                  "*g5=nor(*g1,X2,X1) *g6=nor(*g4,*g5) F=*g6",
                  NoCircuit::None},
        // The output inverter turns the negation's form into F.
        DrawnCase{"NOR of the negation", "11100111", true, true, Basis::Nor, 0, false,
                  "-Fмкнф1=-((X3VX1)•(X2V-X1)•(-X3V-X2))",
                  "*g1=nor(X3,X3) *g2=nor(X2,X2) *g3=nor(X1,X1) *g4=nor(X3,X1) *g5=nor(X2,*g3) "
                  "*g6=nor(*g1,*g2) *g7=nor(*g4,*g5,*g6) *g8=nor(*g7,*g7) F=*g8",
                  NoCircuit::None},
        DrawnCase{"NAND of the negation", "0-011101", true, false, Basis::Nand, 0, false,
                  "-Fмднф1=-((-X3•-X1)V(X2•-X1))",
                  "*g1=nand(X3,X3) *g2=nand(X1,X1) *g3=nand(*g1,*g2) *g4=nand(X2,*g2) "
                  "*g5=nand(*g3,*g4) *g6=nand(*g5,*g5) F=*g6",
                  NoCircuit::None},
        DrawnCase{"NOR without conjunctive forms", "11100111", false, false, Basis::Nor, 0, false,
                  "", kNoCnf, NoCircuit::ConjunctiveFormsNotAsked},
        DrawnCase{"NAND past the covers", "11100111", false, true, Basis::Nand, 2, false, "",
                  kNoDnf, NoCircuit::NoForm}),
    test::ByLabel());

// A run that gave no minimal form, as one stopped before its result.
TEST(DrawnCircuitTest, ARunWithoutFormsGivesTheNoteOfItsBasis) {
    RunData run;
    run.conjunctiveForms.emplace();
    EXPECT_EQ(DrawnCircuitOf(run, Basis::AndOrNot, 0).note, kNoDnf);
    EXPECT_EQ(DrawnCircuitOf(run, Basis::Nor, 0).note, kNoCnf);
    EXPECT_EQ(DrawnCircuitOf(run, Basis::Nor, 0).missing, NoCircuit::NoForm);
}

}  // namespace
}  // namespace bulex
