#include "export/circuit_svg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "engine/circuit/circuit_counts.h"
#include "tests/common/xml_tree.h"
#include "tests/engine/circuit/circuit_cases.h"
#include "tests/engine/circuit/system_cases.h"

namespace bulex {
namespace {

using test::XmlNode;

// The values, names and negate go to the minimisation run, basis and invertedInputs to RunCircuit,
// and symbols only to the drawing.
struct SvgCase {
    const char* name;
    std::string values;
    std::vector<std::string> names;
    Basis basis;
    GateSymbols symbols;
    bool invertedInputs;
    bool negate;
};

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique, so
// the name field must keep to that.
std::string CaseName(const testing::TestParamInfo<SvgCase>& info) {
    return info.param.name;
}

// std::stoi throws on text that does not start with a number, so an empty attribute ends the test
// instead of passing as 0.
int Number(const XmlNode& node, const char* attribute) {
    return std::stoi(node.Attribute(attribute));
}

// The counts read off the netlist here, independently of CountCircuit.
CircuitCounts Recount(const Netlist& netlist) {
    CircuitCounts counts;
    counts.gates = static_cast<int>(netlist.gates.size());
    std::vector<int> depth;
    for (const Gate& gate : netlist.gates) {
        std::set<std::string> inputs;
        int deepest = 0;
        for (const Signal s : gate.inputs) {
            inputs.insert(SignalName(netlist, s));
            if (s.source == Signal::Source::Gate)
                deepest = std::max(deepest, depth[s.index]);
        }
        depth.push_back(deepest + 1);
        if (inputs.size() == 1 && gate.kind != GateKind::And && gate.kind != GateKind::Or)
            ++counts.inverters;
        else
            counts.inputs += static_cast<int>(gate.inputs.size());
    }
    for (const NetlistOutput& output : netlist.outputs) {
        if (output.signal.source == Signal::Source::Gate)
            counts.depth = std::max(counts.depth, depth[output.signal.index]);
    }
    return counts;
}

using Line = std::tuple<std::string, int, int, int, int>;  // net, x1, y1, x2, y2

// Every segment of every net where the layout puts it and nothing else drawn as a wire, every
// dot, and one symbol per gate: a box marked as the textbook marks it, or a distinctive shape.
void ExpectDrawsTheLayout(const XmlNode& svg, const Netlist& netlist, const CircuitLayout& layout,
                          GateSymbols symbols) {
    ASSERT_EQ(svg.name, "svg");
    EXPECT_EQ(svg.Attribute("viewBox"),
              "0 0 " + svg.Attribute("width") + " " + svg.Attribute("height"));
    EXPECT_GE(Number(svg, "width"), layout.width);
    EXPECT_TRUE(svg.All("script").empty());

    std::multiset<Line> drawn;
    for (const XmlNode* wire :
         svg.Descendants([](const XmlNode& n) { return n.HasClass("wire"); })) {
        for (const XmlNode* line : wire->All("line")) {
            drawn.insert({wire->Attribute("data-signal"), Number(*line, "x1"), Number(*line, "y1"),
                          Number(*line, "x2"), Number(*line, "y2")});
        }
    }
    std::multiset<Line> laidOut;
    for (const WireGeometry& wire : layout.wires) {
        for (const Segment& s : wire.segments)
            laidOut.insert({SignalName(netlist, wire.signal), s.from.x, s.from.y, s.to.x, s.to.y});
    }
    EXPECT_EQ(drawn, laidOut);
    std::set<std::pair<int, int>> dots;
    for (const XmlNode* dot : svg.Descendants([](const XmlNode& n) { return n.HasClass("dot"); }))
        dots.insert({Number(*dot, "cx"), Number(*dot, "cy")});
    std::set<std::pair<int, int>> laidOutDots;
    for (const Point p : layout.dots)
        laidOutDots.insert({p.x, p.y});
    EXPECT_EQ(dots, laidOutDots);

    const auto gates = svg.Descendants([](const XmlNode& n) { return n.HasClass("gate"); });
    ASSERT_EQ(gates.size(), netlist.gates.size());
    for (const XmlNode* gate : gates) {
        const std::string name = gate->Attribute("data-gate");
        std::size_t index = 0;
        while (index < netlist.gates.size() && GateName(index) != name)
            ++index;
        ASSERT_LT(index, netlist.gates.size()) << name;
        const GateKind kind = netlist.gates[index].kind;
        EXPECT_EQ(gate->All("circle").size(), InvertsOutput(kind) ? 1u : 0u) << name;
        if (symbols == GateSymbols::Gost) {
            ASSERT_EQ(gate->All("rect").size(), 1u) << name;
            EXPECT_EQ(FirstOf(gate->All("text")).Text(),
                      kind == GateKind::And || kind == GateKind::Nand ? "&" : "1");
        } else {
            EXPECT_TRUE(gate->All("rect").empty()) << name;
            EXPECT_TRUE(gate->All("text").empty()) << name;
            EXPECT_EQ(gate->All("path").size(), 1u) << name;
        }
    }
}

// The texts of the elements of class `name`, in document order.
std::vector<std::string> TextsOf(const XmlNode& svg, const std::string& name) {
    std::vector<std::string> texts;
    for (const XmlNode* node : svg.Descendants([&](const XmlNode& n) { return n.HasClass(name); }))
        texts.push_back(node->Text());
    return texts;
}

// Each argument that a gate or an output takes named over its rail.
void ExpectArgumentNames(const std::vector<std::string>& labels, const Netlist& netlist) {
    const auto uses = [&](Signal s, std::size_t j) {
        return s.source != Signal::Source::Gate && s.source != Signal::Source::Constant &&
               s.index == j;
    };
    for (std::size_t j = 0; j < netlist.names.size(); ++j) {
        const bool used = std::any_of(netlist.gates.begin(), netlist.gates.end(),
                                      [&](const Gate& g) {
                                          return std::any_of(g.inputs.begin(), g.inputs.end(),
                                                             [&](Signal s) { return uses(s, j); });
                                      }) ||
                          std::any_of(netlist.outputs.begin(), netlist.outputs.end(),
                                      [&](const NetlistOutput& o) { return uses(o.signal, j); });
        if (used) {
            EXPECT_NE(std::find(labels.begin(), labels.end(), netlist.names[j]), labels.end())
                << netlist.names[j];
        }
    }
}

class CircuitSvgTest : public testing::TestWithParam<SvgCase> {};

TEST_P(CircuitSvgTest, DrawsTheLayoutWithTheCountsOfTheNetlistUnderIt) {
    const SvgCase& c = GetParam();
    const auto run = test::RunWithConjunctiveForms({c.name, c.values, c.names, c.negate});
    const std::optional<Circuit> circuit = RunCircuit(run->data, c.basis, 0, {c.invertedInputs});
    ASSERT_TRUE(circuit);
    const Netlist& netlist = circuit->netlist;
    const CircuitLayout layout = LayOutCircuit(netlist);
    std::string error;
    const std::optional<XmlNode> parsed = test::ParseXml(CircuitSvg(*circuit, c.symbols), &error);
    ASSERT_TRUE(parsed) << error;
    const XmlNode& svg = *parsed;
    ExpectDrawsTheLayout(svg, netlist, layout, c.symbols);

    const std::vector<std::string> labels = TextsOf(svg, "label");
    ExpectArgumentNames(labels, netlist);
    EXPECT_EQ(labels.back(), "F");

    const std::vector<std::string> caption = TextsOf(svg, "caption");
    EXPECT_EQ(caption, CircuitCaption(netlist, Recount(netlist), FormComplexity(circuit->form)));
    if (c.basis == Basis::AndOrNot) {
        EXPECT_NE(caption.at(2).find("— равна сложности формы"), std::string::npos);
    }
}

// Each of the three bases appears once with each symbol set. The names with markup characters and
// Cyrillic letters also show that labels are escaped in the SVG and come back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Circuits, CircuitSvgTest,
    testing::Values(
        SvgCase{"andOrNot3", "10001101", {}, Basis::AndOrNot, GateSymbols::Gost, false, false},
        SvgCase{"nandDistinctive3",
                "11100111",
                {"a&b", "<c>", "перенос"},
                Basis::Nand,
                GateSymbols::Distinctive,
                false,
                false},
        SvgCase{"norNegated5",
                test::SymmetricValues(test::Exactly(5, 2)),
                {},
                Basis::Nor,
                GateSymbols::Gost,
                false,
                true},
        SvgCase{"norDistinctiveInverted5",
                test::RandomValues(5, 7, 45, 10),
                {},
                Basis::Nor,
                GateSymbols::Distinctive,
                true,
                false},
        SvgCase{"nandInverted8",
                test::RandomValues(8, 3, 45, 10),
                {},
                Basis::Nand,
                GateSymbols::Gost,
                true,
                false},
        SvgCase{"andOrNotDistinctive8",
                test::RandomValues(8, 4, 45, 10),
                {},
                Basis::AndOrNot,
                GateSymbols::Distinctive,
                false,
                true}),
    CaseName);

struct SystemSvgCase {
    const char* name;
    const char* system;  // a name among SystemCases()
    Basis basis;
    GateSymbols symbols;
    bool invertedInputs;
};

std::string SystemSvgCaseName(const testing::TestParamInfo<SystemSvgCase>& info) {
    return info.param.name;
}

class SystemCircuitSvgTest : public testing::TestWithParam<SystemSvgCase> {};

// The drawing of a system names every output once, a constant output by its value as well.
TEST_P(SystemCircuitSvgTest, NamesEveryOutput) {
    const SystemSvgCase& c = GetParam();
    const std::vector<test::SystemCase> systems = test::SystemCases();
    const auto named = std::find_if(systems.begin(), systems.end(),
                                    [&](const test::SystemCase& s) { return s.name == c.system; });
    ASSERT_NE(named, systems.end()) << c.system;
    const FunctionSystem& system = named->system;
    const SystemOutcome outcome = test::MinimisedSystem(system);
    ASSERT_TRUE(outcome.forms && outcome.negation);
    const auto circuit =
        SystemCircuit(system, *outcome.forms, &*outcome.negation, c.basis, {c.invertedInputs});
    ASSERT_TRUE(circuit);
    const Netlist& netlist = circuit->netlist;
    std::string error;
    const std::optional<XmlNode> parsed = test::ParseXml(CircuitSvg(*circuit, c.symbols), &error);
    ASSERT_TRUE(parsed) << error;
    ExpectDrawsTheLayout(*parsed, netlist, LayOutCircuit(netlist), c.symbols);

    const std::vector<std::string> labels = TextsOf(*parsed, "label");
    ExpectArgumentNames(labels, netlist);
    for (const std::string& name : system.outputNames)
        EXPECT_EQ(std::count(labels.begin(), labels.end(), name), 1) << name;
    for (const char* value : {"0", "1"}) {
        const auto constants = std::count_if(
            netlist.outputs.begin(), netlist.outputs.end(),
            [&](const NetlistOutput& o) { return SignalName(netlist, o.signal) == value; });
        EXPECT_EQ(std::count(labels.begin(), labels.end(), value), constants) << value;
    }
    EXPECT_EQ(TextsOf(*parsed, "caption"),
              CircuitCaption(netlist, Recount(netlist), circuit->price, CaptionOf::System));
}

INSTANTIATE_TEST_SUITE_P(
    Systems, SystemCircuitSvgTest,
    testing::Values(
        SystemSvgCase{"halfAdderNand", "halfAdder", Basis::Nand, GateSymbols::Gost, false},
        SystemSvgCase{"comparatorNor", "comparator2", Basis::Nor, GateSymbols::Distinctive, false},
        SystemSvgCase{"decoderInverted", "decoder2to4", Basis::AndOrNot, GateSymbols::Gost, true},
        SystemSvgCase{"constantsNor", "constants", Basis::Nor, GateSymbols::Gost, false},
        SystemSvgCase{"twinsNand", "twins", Basis::Nand, GateSymbols::Distinctive, false},
        SystemSvgCase{"sevenSegment", "sevenSegment", Basis::AndOrNot, GateSymbols::Gost, false}),
    SystemSvgCaseName);

}  // namespace
}  // namespace bulex
