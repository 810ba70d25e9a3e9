#include "engine/circuit/system_netlist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/circuit/circuit_counts.h"
#include "engine/circuit/run_circuit.h"
#include "engine/circuit/system_circuit.h"
#include "tests/engine/circuit/circuit_cases.h"
#include "tests/engine/circuit/netlist_reading.h"
#include "tests/engine/circuit/netlist_simulation.h"
#include "tests/engine/circuit/system_cases.h"

namespace bulex {
namespace {

using test::BelongsToBasis;
using test::NetlistText;
using test::SystemCase;

// What the signal computes as an expression, each gate's inputs in name order: the same for two
// netlists that differ only in the order of their gates.
std::string Expression(const Netlist& netlist, Signal s) {
    if (s.source != Signal::Source::Gate)
        return SignalName(netlist, s);
    const Gate& gate = netlist.gates[s.index];
    std::vector<std::string> inputs;
    for (const Signal input : gate.inputs)
        inputs.push_back(Expression(netlist, input));
    std::sort(inputs.begin(), inputs.end());
    std::string text = std::string(GateKindKey(gate.kind)) + "(";
    for (const std::string& input : inputs)
        text += input + ",";
    return text + ")";
}

TwoLevelForm Form(FormKind kind, std::vector<std::string> terms) {
    TwoLevelForm form{kind, {"a", "b", "c"}, {}, false};
    for (const std::string& term : terms)
        form.parts.push_back(test::TermOf(term));
    return form;
}

TwoLevelForm Dnf(std::vector<std::string> terms) {
    return Form(FormKind::Disjunctive, std::move(terms));
}

struct SharingCase {
    const char* name;
    std::vector<TwoLevelForm> forms;
    std::vector<std::string> outputNames;
    Basis basis;
    bool invertedInputs;
    const char* expected;
};

std::string SharingCaseName(const testing::TestParamInfo<SharingCase>& info) {
    return info.param.name;
}

class SystemNetlistOfFormsTest : public testing::TestWithParam<SharingCase> {};

TEST_P(SystemNetlistOfFormsTest, SharesEveryGateItCan) {
    const SharingCase& c = GetParam();
    EXPECT_EQ(NetlistText(BuildSystemNetlist(c.forms, c.outputNames, c.basis, {c.invertedInputs})),
              c.expected);
}

// S=(a•-b)V(-a•b), C=(a•b), D=(a•b)V(c): a•b is one gate, C's and a part of D's.
const std::vector<TwoLevelForm> kShared = {Dnf({"10x", "01x"}), Dnf({"11x"}), Dnf({"11x", "xx1"})};

INSTANTIATE_TEST_SUITE_P(
    Systems, SystemNetlistOfFormsTest,
    testing::Values(
        SharingCase{
            "sharedTerm",
            kShared,
            {"S", "C", "D"},
            Basis::AndOrNot,
            false,
            "*g1=not(a) *g2=not(b) *g3=and(a,*g2) *g4=and(*g1,b) *g5=or(*g3,*g4) *g6=and(a,b) "
            "*g7=or(*g6,c) S=*g5 C=*g6 D=*g7"},
        // The lone c enters D's join through c's inverter; C owes the complement of its gate.
        SharingCase{"sharedTermNand",
                    kShared,
                    {"S", "C", "D"},
                    Basis::Nand,
                    false,
                    "*g1=nand(a,a) *g2=nand(b,b) *g3=nand(c,c) *g4=nand(a,*g2) *g5=nand(*g1,b) "
                    "*g6=nand(*g4,*g5) *g7=nand(a,b) *g8=nand(*g7,*g7) *g9=nand(*g7,*g3) S=*g6 "
                    "C=*g8 D=*g9"},
        SharingCase{
            "sharedTermInvertedInputs",
            kShared,
            {"S", "C", "D"},
            Basis::AndOrNot,
            true,
            "*g1=and(a,-b) *g2=and(-a,b) *g3=or(*g1,*g2) *g4=and(a,b) *g5=or(*g4,c) S=*g3 C=*g4 "
            "D=*g5"},
        // Two outputs of one term: one gate and one inverter of it.
        SharingCase{"twinOutputs",
                    {Dnf({"11x"}), Dnf({"11x"})},
                    {"C", "E"},
                    Basis::Nand,
                    false,
                    "*g1=nand(a,b) *g2=nand(*g1,*g1) C=*g2 E=*g2"},
        // Constants need no gate; a lone negated literal is the argument's inverter.
        SharingCase{"constantsAndLiterals",
                    {Dnf({}), Dnf({"xxx"}), Dnf({"0xx"}), Dnf({"x1x"})},
                    {"Z", "O", "L", "B"},
                    Basis::AndOrNot,
                    false,
                    "*g1=not(a) Z=0 O=1 L=*g1 B=b"},
        SharingCase{"constantsAndLiteralsNand",
                    {Dnf({}), Dnf({"xxx"}), Dnf({"0xx"}), Dnf({"x1x"})},
                    {"Z", "O", "L", "B"},
                    Basis::Nand,
                    true,
                    "Z=0 O=1 L=-a B=b"},
        // Clauses: no clause is 1, an empty clause 0; (a V b) shared by two outputs.
        SharingCase{
            "clausesNor",
            {Form(FormKind::Conjunctive, {}), Form(FormKind::Conjunctive, {"xxx"}),
             Form(FormKind::Conjunctive, {"11x", "0x1"}), Form(FormKind::Conjunctive, {"11x"})},
            {"O", "Z", "P", "Q"},
            Basis::Nor,
            false,
            "*g1=nor(a,a) *g2=nor(a,b) *g3=nor(*g1,c) *g4=nor(*g2,*g3) *g5=nor(*g2,*g2) O=1 Z=0 "
            "P=*g4 "
            "Q=*g5"}),
    SharingCaseName);

// Every gate of the basis, taking arguments and earlier gates only, none unused, one inverter
// per argument; constants only as outputs.
void ExpectWellFormed(const Netlist& netlist) {
    std::vector<int> uses(netlist.gates.size(), 0);
    std::set<std::size_t> inverted;
    for (std::size_t g = 0; g < netlist.gates.size(); ++g) {
        const Gate& gate = netlist.gates[g];
        EXPECT_TRUE(BelongsToBasis(gate.kind, netlist.basis)) << GateName(g);
        if (IsArgumentInverter(gate)) {
            EXPECT_TRUE(inverted.insert(gate.inputs.front().index).second)
                << GateName(g) << " inverts an argument inverted before";
        }
        for (const Signal s : gate.inputs) {
            EXPECT_NE(s.source, Signal::Source::Constant) << GateName(g);
            if (s.source == Signal::Source::Gate) {
                EXPECT_LT(s.index, g) << GateName(g);
                ++uses[s.index];
            } else {
                EXPECT_LT(s.index, netlist.names.size());
            }
        }
    }
    for (const NetlistOutput& output : netlist.outputs) {
        if (output.signal.source == Signal::Source::Gate)
            ++uses.at(output.signal.index);
        if (output.signal.source == Signal::Source::Constant) {
            EXPECT_LE(output.signal.index, 1u);
        }
    }
    for (std::size_t g = 0; g < uses.size(); ++g)
        EXPECT_GT(uses[g], 0) << GateName(g) << " unused";
}

// A part shared by several outputs is one gate: the gates of several inputs, inverters aside,
// are one per distinct part of two or more literals and one per output joining several parts.
void ExpectSharedParts(const SystemCircuitOf& circuit) {
    std::set<std::pair<int, int>> parts;
    std::size_t joins = 0;
    for (const TwoLevelForm& form : circuit.forms) {
        for (const Term part : form.parts) {
            if (LiteralCount(part) >= 2)
                parts.insert({part.mask, part.value});
        }
        if (form.parts.size() >= 2)
            ++joins;
    }
    const auto gates = std::count_if(circuit.netlist.gates.begin(), circuit.netlist.gates.end(),
                                     [](const Gate& gate) { return !IsInverter(gate); });
    EXPECT_EQ(static_cast<std::size_t>(gates), parts.size() + joins);
}

// Quine's price of the system's forms, less what the circuit spends no gate input on: an output
// of one part of fewer than two literals is a wire.
int GateInputsOf(const SystemCircuitOf& circuit) {
    int wires = 0;
    for (const TwoLevelForm& form : circuit.forms)
        wires += form.parts.size() == 1 && LiteralCount(form.parts.front()) < 2 ? 1 : 0;
    return circuit.price - wires;
}

class SystemCircuitTest : public testing::TestWithParam<SystemCase> {};

// In every basis, inputs direct or in both polarities, the circuit computes each output wherever
// its column is not "-", at the price of the forms it draws.
TEST_P(SystemCircuitTest, ComputesEveryOutputAtThePriceOfItsForms) {
    const FunctionSystem& system = GetParam().system;
    const SystemOutcome outcome = test::MinimisedSystem(system);
    ASSERT_TRUE(outcome.Normal());
    ASSERT_TRUE(outcome.forms && outcome.negation);
    for (const Basis basis : {Basis::AndOrNot, Basis::Nand, Basis::Nor}) {
        for (const bool invertedInputs : {false, true}) {
            const std::optional<SystemCircuitOf> circuit =
                SystemCircuit(system, *outcome.forms, &*outcome.negation, basis, {invertedInputs});
            ASSERT_TRUE(circuit);
            const Netlist& netlist = circuit->netlist;
            SCOPED_TRACE(std::string(BasisKey(basis)) + (invertedInputs ? " inverted: " : ": ") +
                         NetlistText(netlist));
            ExpectWellFormed(netlist);
            ExpectSharedParts(*circuit);
            ASSERT_EQ(netlist.outputs.size(), system.outputs.size());
            for (std::size_t o = 0; o < netlist.outputs.size(); ++o)
                EXPECT_EQ(netlist.outputs[o].name, system.outputNames[o]);
            const unsigned sets = 1u << system.n;
            for (unsigned set = 0; set < sets; ++set) {
                const std::vector<bool> values = test::SimulateOutputs(netlist, set);
                for (std::size_t o = 0; o < values.size(); ++o) {
                    const char value = system.outputs[o][set];
                    if (value != '-') {
                        EXPECT_EQ(values[o], value == '1')
                            << system.outputNames[o] << " on set " << set;
                    }
                }
            }
            EXPECT_EQ(CountCircuit(netlist).inputs, GateInputsOf(*circuit));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Systems, SystemCircuitTest, testing::ValuesIn(test::SystemCases()),
                         test::SystemCaseName);

TEST(SystemCircuitTest, NorNeedsTheNegation) {
    const FunctionSystem system = test::SystemCases().front().system;
    const SystemOutcome outcome = test::MinimisedSystem(system);
    ASSERT_TRUE(outcome.forms);
    EXPECT_FALSE(SystemCircuit(system, *outcome.forms, nullptr, Basis::Nor));
    EXPECT_TRUE(SystemCircuit(system, *outcome.forms, nullptr, Basis::Nand));
}

// The system's cover by hand: S=(a•-b)V(-a•b) and C=(a•b) over the columns in prime order.
TEST(SystemCircuitTest, ReadsEachOutputsTermsOffTheCover) {
    const FunctionSystem system = test::SystemOf({"a", "b"}, {"S", "C"}, {"0110", "0001"});
    SystemMinimisation forms;
    forms.table.primes = {{test::TermOf("01"), OutputBit(0)},
                          {test::TermOf("10"), OutputBit(0)},
                          {test::TermOf("11"), OutputBit(1)}};
    forms.cover.columns = {0, 1, 2};
    forms.cover.outputTerms = {{0, 1}, {2}};
    forms.cover.measures.price = 8;
    // The negation: -S=(-a•-b)V(a•b), -C=(-a)V(-b); so C=(a)•(b), S=(aVb)•(-aV-b).
    SystemMinimisation negation;
    negation.table.primes = {{test::TermOf("0x"), OutputBit(1)},
                             {test::TermOf("x0"), OutputBit(1)},
                             {test::TermOf("00"), OutputBit(0)},
                             {test::TermOf("11"), OutputBit(0)}};
    negation.cover.columns = {0, 1, 2, 3};
    negation.cover.outputTerms = {{2, 3}, {0, 1}};
    negation.cover.measures.price = 8;
    const auto dnf = SystemCircuit(system, forms, &negation, Basis::AndOrNot);
    ASSERT_TRUE(dnf);
    EXPECT_EQ(NetlistText(dnf->netlist),
              "*g1=not(a) *g2=not(b) *g3=and(*g1,b) *g4=and(a,*g2) *g5=or(*g3,*g4) *g6=and(a,b) "
              "S=*g5 C=*g6");
    EXPECT_EQ(dnf->price, 8);
    const auto nor = SystemCircuit(system, forms, &negation, Basis::Nor);
    ASSERT_TRUE(nor);
    EXPECT_EQ(
        NetlistText(nor->netlist),
        "*g1=nor(a,a) *g2=nor(b,b) *g3=nor(a,b) *g4=nor(*g1,*g2) *g5=nor(*g3,*g4) *g6=nor(*g1,*g2) "
        "S=*g5 C=*g6");
}

// A system of one function is the single circuit: where the system's least form is one the
// single run listed, the same gates; wherever else, the same price.
TEST(SystemCircuitTest, OfOneOutputIsTheSingleCircuit) {
    for (const test::CircuitCase& c : test::CircuitCases()) {
        if (c.negate || c.values.size() > 64)
            continue;
        SCOPED_TRACE(c.name);
        const auto run = test::RunWithConjunctiveForms(c);
        ASSERT_EQ(run->ending, RunEnding::Normal);
        const FunctionSystem system = test::SystemOf(run->data.names, {"F"}, {c.values});
        const SystemOutcome outcome = test::MinimisedSystem(system);
        ASSERT_TRUE(outcome.forms && outcome.negation);
        for (const Basis basis : {Basis::AndOrNot, Basis::Nand, Basis::Nor}) {
            const auto ofSystem = SystemCircuit(system, *outcome.forms, &*outcome.negation, basis);
            ASSERT_TRUE(ofSystem);
            const Netlist& netlist = ofSystem->netlist;
            bool listed = false;
            for (std::size_t k = 0; const auto single = RunCircuit(run->data, basis, k); ++k) {
                const auto sorted = [](std::vector<Term> parts) {
                    std::sort(parts.begin(), parts.end(), [](Term a, Term b) {
                        return std::pair(a.mask, a.value) < std::pair(b.mask, b.value);
                    });
                    return parts;
                };
                if (sorted(single->form.parts) != sorted(ofSystem->forms.front().parts))
                    continue;
                listed = true;
                EXPECT_EQ(netlist.gates.size(), single->netlist.gates.size());
                EXPECT_EQ(Expression(netlist, netlist.outputs.front().signal),
                          Expression(single->netlist, single->netlist.outputs.front().signal))
                    << BasisKey(basis);
                EXPECT_EQ(netlist.outputs.front().name, single->netlist.outputs.front().name);
            }
            const auto first = RunCircuit(run->data, basis, 0);
            ASSERT_TRUE(first);
            EXPECT_EQ(CountCircuit(netlist).inputs, CountCircuit(first->netlist).inputs)
                << BasisKey(basis) << (listed ? " listed" : " not listed");
        }
    }
}

}  // namespace
}  // namespace bulex
