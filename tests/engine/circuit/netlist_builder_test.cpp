#include "engine/circuit/netlist_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/circuit/circuit_counts.h"
#include "engine/circuit/run_circuit.h"
#include "tests/engine/circuit/circuit_cases.h"
#include "tests/engine/circuit/netlist_reading.h"
#include "tests/engine/circuit/netlist_simulation.h"

namespace bulex {
namespace {

using test::BelongsToBasis;
using test::CircuitCase;
using test::NetlistText;

// The netlist's value on input set `set`.
bool Simulate(const Netlist& netlist, unsigned set) {
    return test::SimulateOutputs(netlist, set).front();
}

struct LiteralCase {
    const char* values;
    bool negate;
    Basis basis;
    bool conjunctive;
    bool invertedInputs;
    const char* expected;
};

class NetlistOfFormTest : public testing::TestWithParam<LiteralCase> {};

TEST_P(NetlistOfFormTest, IsTheTextbookNetwork) {
    const LiteralCase& c = GetParam();
    const auto run = test::RunWithConjunctiveForms({"", c.values, {}, c.negate});
    const std::optional<TwoLevelForm> form =
        c.conjunctive ? ConjunctiveFormOf(run->data, 0) : DisjunctiveFormOf(run->data, 0);
    ASSERT_TRUE(form);
    EXPECT_EQ(NetlistText(BuildNetlist(*form, c.basis, {c.invertedInputs})), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, NetlistOfFormTest,
    testing::Values(
        // (-X2•-X1)V(X3•X1): shared inverters first, a gate per term, the join.
        LiteralCase{
            "10001101", false, Basis::AndOrNot, false, false,
            "*g1=not(X2) *g2=not(X1) *g3=and(*g1,*g2) *g4=and(X3,X1) *g5=or(*g3,*g4) F=*g5"},
        LiteralCase{
            "10001101", false, Basis::Nand, false, false,
            "*g1=nand(X2,X2) *g2=nand(X1,X1) *g3=nand(*g1,*g2) *g4=nand(X3,X1) *g5=nand(*g3,*g4) "
            "F=*g5"},
        LiteralCase{"10001101", false, Basis::Nand, false, true,
                    "*g1=nand(-X2,-X1) *g2=nand(X3,X1) *g3=nand(*g1,*g2) F=*g3"},
        // (X3V-X1)•(-X2VX1)
        LiteralCase{
            "10001101", false, Basis::Nor, true, false,
            "*g1=nor(X2,X2) *g2=nor(X1,X1) *g3=nor(X3,*g2) *g4=nor(*g1,X1) *g5=nor(*g3,*g4) F=*g5"},
        LiteralCase{"10001101", false, Basis::AndOrNot, true, false,
                    "*g1=not(X2) *g2=not(X1) *g3=or(X3,*g2) *g4=or(*g1,X1) *g5=and(*g3,*g4) F=*g5"},
        // -F = (-X3•X1)V(X2•-X1): F is its complement.
        LiteralCase{
            "10001101", true, Basis::AndOrNot, false, false,
            "*g1=not(X3) *g2=not(X1) *g3=and(*g1,X1) *g4=and(X2,*g2) *g5=or(*g3,*g4) *g6=not(*g5) "
            "F=*g6"},
        // (X2•X1)V(X3): the lone literal goes straight to the join, complemented in NAND.
        LiteralCase{"00011111", false, Basis::AndOrNot, false, false,
                    "*g1=and(X2,X1) *g2=or(*g1,X3) F=*g2"},
        LiteralCase{"00011111", false, Basis::Nand, false, false,
                    "*g1=nand(X3,X3) *g2=nand(X2,X1) *g3=nand(*g2,*g1) F=*g3"},
        // -F = (-X2V-X1)•(-X3): the inverter a lone -X3 would need cancels.
        LiteralCase{"00011111", true, Basis::Nor, true, false,
                    "*g1=nor(X2,X2) *g2=nor(X1,X1) *g3=nor(*g1,*g2) *g4=nor(*g3,X3) "
                    "*g5=nor(*g4,*g4) F=*g5"},
        // One term: no join; NAND owes the complement.
        LiteralCase{"00000010", false, Basis::AndOrNot, false, false,
                    "*g1=not(X1) *g2=and(X3,X2,*g1) F=*g2"},
        LiteralCase{"00000010", false, Basis::Nand, false, false,
                    "*g1=nand(X1,X1) *g2=nand(X3,X2,*g1) *g3=nand(*g2,*g2) F=*g3"},
        // (X3)•(X2)•(-X1): clauses of one literal each.
        LiteralCase{"00000010", false, Basis::Nor, true, false,
                    "*g1=nor(X3,X3) *g2=nor(X2,X2) *g3=nor(*g1,*g2,X1) F=*g3"},
        // -F = (-X3)V(-X2)V(X1)
        LiteralCase{"00000010", true, Basis::Nand, false, false,
                    "*g1=nand(X1,X1) *g2=nand(X3,X2,*g1) *g3=nand(*g2,*g2) F=*g3"},
        // One literal: a wire, or one inverter; a doubled complement cancels.
        LiteralCase{"0011", false, Basis::AndOrNot, false, false, "F=X2"},
        LiteralCase{"0011", false, Basis::Nand, false, false, "F=X2"},
        LiteralCase{"0011", true, Basis::AndOrNot, false, false, "F=X2"},
        LiteralCase{"10", false, Basis::AndOrNot, false, false, "*g1=not(X1) F=*g1"},
        LiteralCase{"10", false, Basis::Nand, false, false, "*g1=nand(X1,X1) F=*g1"},
        LiteralCase{"10", false, Basis::Nand, false, true, "F=-X1"}));

// Every gate of the basis, inputs from arguments and earlier gates only, none unused and none
// built twice (so each argument has one inverter, shared).
void ExpectWellFormed(const Netlist& netlist) {
    std::vector<int> uses(netlist.gates.size(), 0);
    std::set<std::pair<GateKind, std::vector<std::string>>> seen;
    for (std::size_t g = 0; g < netlist.gates.size(); ++g) {
        const Gate& gate = netlist.gates[g];
        EXPECT_TRUE(BelongsToBasis(gate.kind, netlist.basis)) << GateName(g);
        std::vector<std::string> inputs;
        for (const Signal s : gate.inputs) {
            if (s.source == Signal::Source::Gate) {
                EXPECT_LT(s.index, g) << GateName(g);
                ++uses[s.index];
            } else {
                EXPECT_LT(s.index, netlist.names.size());
            }
            inputs.push_back(SignalName(netlist, s));
        }
        EXPECT_TRUE(seen.insert({gate.kind, inputs}).second) << GateName(g) << " built twice";
    }
    if (netlist.outputs.front().signal.source == Signal::Source::Gate)
        ++uses.at(netlist.outputs.front().signal.index);
    for (std::size_t g = 0; g < uses.size(); ++g)
        EXPECT_GT(uses[g], 0) << GateName(g) << " unused";
}

class CircuitOfRunTest : public testing::TestWithParam<CircuitCase> {};

TEST_P(CircuitOfRunTest, ComputesTheFunctionAtItsPrice) {
    const CircuitCase& c = GetParam();
    const auto run = test::RunWithConjunctiveForms(c);
    ASSERT_EQ(run->ending, RunEnding::Normal);
    ASSERT_TRUE(run->data.conjunctiveForms);
    const std::vector<test::BuiltCircuit> circuits = test::CircuitsOf(run->data);
    ASSERT_FALSE(circuits.empty());
    for (const test::BuiltCircuit& circuit : circuits) {
        SCOPED_TRACE(circuit.description + ": " + NetlistText(circuit.netlist));
        ExpectWellFormed(circuit.netlist);
        for (unsigned set = 0; set < c.values.size(); ++set) {
            const char value = c.values[set];
            if (value != '-') {
                ASSERT_EQ(Simulate(circuit.netlist, set), value == '1') << "set " << set;
            }
        }
        // Every gate but the inverters takes a literal or a part of the form: its price is the
        // form's complexity, but for a lone literal, which needs no gate with inputs.
        const int complexity = FormComplexity(circuit.form);
        const bool loneLiteral =
            circuit.form.parts.size() == 1 && LiteralCount(circuit.form.parts.front()) == 1;
        EXPECT_EQ(CountCircuit(circuit.netlist).inputs, loneLiteral ? 0 : complexity);
        const int formComplexity = circuit.form.kind == FormKind::Disjunctive
                                       ? run->data.minimalComplexity
                                       : run->data.conjunctiveForms->complexity;
        EXPECT_EQ(complexity, formComplexity);
    }
}

INSTANTIATE_TEST_SUITE_P(Functions, CircuitOfRunTest, testing::ValuesIn(test::CircuitCases()),
                         test::CaseName);

TEST(RunCircuitTest, TakesTheChosenCoverAndTheConjunctiveFormForNor) {
    RunParams params;
    params.conjunctiveForms = true;
    // Fмднф1=(-X3•-X1)V(-X2•X1)V(X3•X2), Fмднф2=(-X3•-X2)V(X2•-X1)V(X3•X1)
    const auto run = test::Minimise("11100111", params);
    ASSERT_EQ(run->data.minimalCovers.size(), 2u);
    const auto second = RunCircuit(run->data, Basis::AndOrNot, 1);
    ASSERT_TRUE(second);
    EXPECT_EQ(NetlistText(second->netlist),
              "*g1=not(X3) *g2=not(X2) *g3=not(X1) *g4=and(*g1,*g2) *g5=and(X2,*g3) *g6=and(X3,X1) "
              "*g7=or(*g4,*g5,*g6) F=*g7");
    const auto nor = RunCircuit(run->data, Basis::Nor, 0);
    ASSERT_TRUE(nor);
    EXPECT_EQ(nor->form.kind, FormKind::Conjunctive);
    EXPECT_FALSE(RunCircuit(run->data, Basis::Nand, 2));

    const auto withoutCnf = test::Minimise("11100111");
    EXPECT_TRUE(RunCircuit(withoutCnf->data, Basis::Nand, 0));
    EXPECT_FALSE(RunCircuit(withoutCnf->data, Basis::Nor, 0));
}

TEST(CircuitCaptionTest, StatesTheCountsAndWhenThePriceIsTheComplexity) {
    Netlist netlist;
    netlist.basis = Basis::AndOrNot;
    EXPECT_EQ(CircuitCaption(netlist, {5, 2, 6, 3}, 6),
              (std::vector<std::string>{"Базис: И, ИЛИ, НЕ", "Элементов: 5, из них инверторов: 2",
                                        "Цена по Квайну (входы элементов без инверторов): 6 — "
                                        "равна сложности формы",
                                        "Глубина: 3"}));
    netlist.basis = Basis::Nor;
    EXPECT_EQ(CircuitCaption(netlist, {0, 0, 0, 0}, 1),
              (std::vector<std::string>{"Базис: ИЛИ-НЕ", "Элементов: 0",
                                        "Цена по Квайну (входы элементов без инверторов): 0",
                                        "Глубина: 0"}));
    // A system's circuit sets its price beside the system's.
    netlist.basis = Basis::Nand;
    EXPECT_EQ(CircuitCaption(netlist, {7, 0, 12, 2}, 12, CaptionOf::System),
              (std::vector<std::string>{"Базис: И-НЕ", "Элементов: 7",
                                        "Цена по Квайну (входы элементов без инверторов): 12 — "
                                        "равна цене системы",
                                        "Глубина: 2"}));
    EXPECT_EQ(CircuitCaption(netlist, {7, 0, 12, 2}, 11, CaptionOf::System).at(2),
              "Цена по Квайну (входы элементов без инверторов): 12");
}

}  // namespace
}  // namespace bulex
