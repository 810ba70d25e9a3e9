#include "engine/circuit/circuit_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <numeric>
#include <set>

#include "engine/circuit/system_circuit.h"
#include "tests/engine/circuit/circuit_cases.h"
#include "tests/engine/circuit/system_cases.h"

namespace bulex {
namespace {

using test::CircuitCase;

// A segment of zero length counts as horizontal.
bool IsHorizontal(const Segment& s) {
    return s.from.y == s.to.y;
}

// A segment may be stored in either direction, so the checks order its ends through Low and High
// before comparing.
int Low(int a, int b) {
    return std::min(a, b);
}
int High(int a, int b) {
    return std::max(a, b);
}

// True when p lies on s, its ends included.
bool OnSegment(Point p, const Segment& s) {
    return p.x >= Low(s.from.x, s.to.x) && p.x <= High(s.from.x, s.to.x) &&
           p.y >= Low(s.from.y, s.to.y) && p.y <= High(s.from.y, s.to.y);
}

bool IsEnd(Point p, const Segment& s) {
    return p == s.from || p == s.to;
}

// Strictly between the ends; corners and T-junctions depend on this difference.
bool Inside(Point p, const Segment& s) {
    return OnSegment(p, s) && !IsEnd(p, s);
}

// True when the segments run side by side over a stretch of positive length at most
// `distance` apart: 0 when one lies along the other.
bool RunAlong(const Segment& a, const Segment& b, int distance) {
    // Perpendicular segments can share a point but not a stretch.
    if (IsHorizontal(a) != IsHorizontal(b))
        return false;
    if (IsHorizontal(a)) {
        // The common stretch runs from the greater low end to the lesser high end. Ranges 0 to 10
        // and 8 to 20 share 8 to 10; with 10 to 20 both bounds are 10, and the strict comparison
        // says no.
        return std::abs(a.from.y - b.from.y) <= distance &&
               High(Low(a.from.x, a.to.x), Low(b.from.x, b.to.x)) <
                   Low(High(a.from.x, a.to.x), High(b.from.x, b.to.x));
    }
    return std::abs(a.from.x - b.from.x) <= distance &&
           High(Low(a.from.y, a.to.y), Low(b.from.y, b.to.y)) <
               Low(High(a.from.y, a.to.y), High(b.from.y, b.to.y));
}

bool Overlap(const Segment& a, const Segment& b) {
    return RunAlong(a, b, 0);
}

// Closer than this, two wires read as one on the page.
constexpr int kLeastSpacing = 6;

// True when the segment enters the open inside of the gate's symbol.
bool EntersGate(const Segment& s, const GateGeometry& g) {
    const int left = Low(s.from.x, s.to.x);
    const int right = High(s.from.x, s.to.x);
    const int top = Low(s.from.y, s.to.y);
    const int bottom = High(s.from.y, s.to.y);
    // Strict comparisons keep the outline itself outside. For a gate from x = 10 to 30, a wire
    // from 0 to 10 at mid-height gives 10 < 10, so ending at an input pin is allowed.
    if (IsHorizontal(s))
        return top > g.y && top < g.y + g.height && High(left, g.x) < Low(right, g.x + g.width);
    return left > g.x && left < g.x + g.width && High(top, g.y) < Low(bottom, g.y + g.height);
}

// How many wire ends meet at p within one net: a segment passing through counts twice.
int Degree(Point p, const std::vector<Segment>& net) {
    // A free end gives 1, a corner of two segments 2, a T-junction 3. A point off the net gives 0.
    int degree = 0;
    for (const Segment& s : net)
        degree += IsEnd(p, s) ? 1 : Inside(p, s) ? 2 : 0;
    return degree;
}

std::vector<Point> Ends(const std::vector<Segment>& net) {
    std::vector<Point> ends;
    for (const Segment& s : net) {
        ends.push_back(s.from);
        ends.push_back(s.to);
    }
    return ends;
}

// Joins segments into groups, each entry of part pointing towards its group's root, and then asks
// whether one group is left.
bool Connected(const std::vector<Segment>& net) {
    std::vector<std::size_t> part(net.size());
    std::iota(part.begin(), part.end(), std::size_t{0});
    const auto root = [&](std::size_t i) {
        while (part[i] != i)
            i = part[i];
        return i;
    };
    for (std::size_t a = 0; a < net.size(); ++a) {
        for (std::size_t b = 0; b < net.size(); ++b) {
            // Both orders of a pair are visited, so a T-junction is found whichever segment ends
            // on the other. Two segments that cross without an end on either are not joined.
            if (OnSegment(net[a].from, net[b]) || OnSegment(net[a].to, net[b]))
                part[root(a)] = root(b);
        }
    }
    // An empty net passes: the loop does not run and root(0) is not asked for.
    for (std::size_t i = 0; i < net.size(); ++i) {
        if (root(i) != root(0))
            return false;
    }
    return true;
}

std::string PointText(Point p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

// Where wires may end: the pins, the rails' tops under the names and the output's end.
struct Terminals {
    std::map<std::pair<int, int>, Signal> pins;  // per point, the signal it takes or gives
    std::set<std::pair<int, int>> open;          // a rail's top or the output's end
};

Terminals TerminalsOf(const Netlist& netlist, const CircuitLayout& layout) {
    Terminals terminals;
    for (const GateGeometry& g : layout.gates) {
        const Gate& gate = netlist.gates[g.gate];
        EXPECT_EQ(g.inputYs.size(), gate.inputs.size());
        for (std::size_t i = 0; i < g.inputYs.size() && i < gate.inputs.size(); ++i)
            terminals.pins[{g.x, g.inputYs[i]}] = gate.inputs[i];
        terminals.pins[{g.x + g.width, g.outputY}] = {Signal::Source::Gate, g.gate};
    }
    for (const LabelGeometry& label : layout.labels) {
        const bool output =
            std::any_of(netlist.outputs.begin(), netlist.outputs.end(),
                        [&](const NetlistOutput& o) { return o.name == label.text; });
        if (output && label.anchor == LabelAnchor::Start)
            terminals.open.insert({label.at.x - 4, label.at.y - layout.fontSize / 2 + 2});
    }
    return terminals;
}

void ExpectSoundGeometry(const Netlist& netlist, const CircuitLayout& layout) {
    const Terminals terminals = TerminalsOf(netlist, layout);
    std::set<std::pair<int, int>> branches;
    for (std::size_t a = 0; a < layout.wires.size(); ++a) {
        const WireGeometry& wire = layout.wires[a];
        const std::string net = SignalName(netlist, wire.signal);
        SCOPED_TRACE("net " + net);
        EXPECT_TRUE(Connected(wire.segments));
        for (const Segment& s : wire.segments) {
            EXPECT_TRUE(s.from.x == s.to.x || s.from.y == s.to.y) << "not orthogonal";
            for (const GateGeometry& g : layout.gates)
                EXPECT_FALSE(EntersGate(s, g))
                    << PointText(s.from) << " through " << GateName(g.gate);
        }
        // No stretch drawn twice, no net touching another, no net crossing itself.
        for (std::size_t b = a; b < layout.wires.size(); ++b) {
            const std::vector<Segment>& other = layout.wires[b].segments;
            for (std::size_t i = 0; i < wire.segments.size(); ++i) {
                for (std::size_t k = (a == b ? i + 1 : 0); k < other.size(); ++k) {
                    const Segment& s = wire.segments[i];
                    const Segment& t = other[k];
                    EXPECT_FALSE(Overlap(s, t))
                        << PointText(s.from) << " along " << PointText(t.from);
                    if (a != b) {
                        EXPECT_FALSE(RunAlong(s, t, kLeastSpacing))
                            << PointText(s.from) << " close to " << PointText(t.from);
                    }
                    if (a == b) {
                        const bool crossing = IsHorizontal(s) != IsHorizontal(t) &&
                                              Inside({IsHorizontal(s) ? t.from.x : s.from.x,
                                                      IsHorizontal(s) ? s.from.y : t.from.y},
                                                     s) &&
                                              Inside({IsHorizontal(s) ? t.from.x : s.from.x,
                                                      IsHorizontal(s) ? s.from.y : t.from.y},
                                                     t);
                        EXPECT_FALSE(crossing) << PointText(s.from) << " crosses its own net";
                    } else {
                        for (const Point p : {s.from, s.to})
                            EXPECT_FALSE(OnSegment(p, t))
                                << PointText(p) << " touches "
                                << SignalName(netlist, layout.wires[b].signal);
                        for (const Point p : {t.from, t.to})
                            EXPECT_FALSE(OnSegment(p, s))
                                << PointText(p) << " touches "
                                << SignalName(netlist, layout.wires[b].signal);
                    }
                }
            }
        }
        // A loose end is a pin of this net, or where the net leaves the drawing.
        int openEnds = 0;
        for (const Point p : Ends(wire.segments)) {
            const int degree = Degree(p, wire.segments);
            if (degree >= 3)
                branches.insert({p.x, p.y});
            if (degree != 1)
                continue;
            const auto pin = terminals.pins.find({p.x, p.y});
            if (pin != terminals.pins.end()) {
                EXPECT_EQ(pin->second, wire.signal) << PointText(p) << " is a pin of another net";
            } else {
                ++openEnds;
                const bool output = terminals.open.count({p.x, p.y}) > 0;
                EXPECT_TRUE(output || wire.signal.source != Signal::Source::Gate)
                    << PointText(p) << " is a loose end";
            }
        }
        const auto outputs =
            std::count_if(netlist.outputs.begin(), netlist.outputs.end(),
                          [&](const NetlistOutput& o) { return o.signal == wire.signal; });
        EXPECT_LE(openEnds, outputs + 1);
    }
    // Each pin is reached by its net.
    for (const auto& [at, signal] : terminals.pins) {
        const auto wire =
            std::find_if(layout.wires.begin(), layout.wires.end(),
                         [&net = signal](const WireGeometry& w) { return w.signal == net; });
        ASSERT_NE(wire, layout.wires.end()) << SignalName(netlist, signal) << " has no wire";
        EXPECT_EQ(Degree({at.first, at.second}, wire->segments), 1)
            << PointText({at.first, at.second}) << " not reached by "
            << SignalName(netlist, signal);
    }
    std::set<std::pair<int, int>> dots;
    for (const Point dot : layout.dots)
        EXPECT_TRUE(dots.insert({dot.x, dot.y}).second) << PointText(dot) << " dotted twice";
    EXPECT_EQ(dots, branches) << "dots and branch points differ";
}

// Gates stand right of the gates they take, and everything within the drawing.
void ExpectColumns(const Netlist& netlist, const CircuitLayout& layout) {
    std::map<std::size_t, const GateGeometry*> symbols;
    for (const GateGeometry& g : layout.gates)
        symbols[g.gate] = &g;
    // Must hold before the lookups below, because operator[] would add a null pointer for a gate
    // that was not drawn.
    ASSERT_EQ(symbols.size(), netlist.gates.size());
    for (const GateGeometry& g : layout.gates) {
        EXPECT_GE(g.x, 0);
        EXPECT_GE(g.y, 0);
        EXPECT_LE(g.x + g.width, layout.width);
        EXPECT_LE(g.y + g.height, layout.height);
        for (const Signal s : netlist.gates[g.gate].inputs) {
            if (s.source == Signal::Source::Gate) {
                // Right edge against left edge, strictly, so a gate and the one it feeds cannot
                // even touch.
                EXPECT_LT(symbols[s.index]->x + symbols[s.index]->width, g.x);
            }
        }
    }
    for (const WireGeometry& wire : layout.wires) {
        // The ends are enough: a straight segment between two points of the drawing stays within
        // it.
        for (const Point p : Ends(wire.segments)) {
            EXPECT_TRUE(p.x >= 0 && p.x <= layout.width && p.y >= 0 && p.y <= layout.height)
                << PointText(p);
        }
    }
}

// The names over the rails, left to right in argument order; an inverted input's overlined.
void ExpectInputNames(const Netlist& netlist, const CircuitLayout& layout) {
    // Starts below zero so that a first name at x = 0 passes.
    int lastX = -1;
    std::size_t lastArgument = 0;
    for (const LabelGeometry& label : layout.labels) {
        // Input names are the labels centred over their rails; labels with other anchors are
        // passed over.
        if (label.anchor != LabelAnchor::Middle)
            continue;
        const auto name = std::find(netlist.names.begin(), netlist.names.end(), label.text);
        ASSERT_NE(name, netlist.names.end()) << label.text;
        const auto argument = static_cast<std::size_t>(name - netlist.names.begin());
        EXPECT_GT(label.at.x, lastX);
        // Equal arguments are allowed, since a plain and an inverted rail can bear the same name.
        // Their x must still grow, as checked above.
        EXPECT_GE(argument, lastArgument);
        lastX = label.at.x;
        lastArgument = argument;
    }
}

class CircuitLayoutTest : public testing::TestWithParam<CircuitCase> {};

TEST_P(CircuitLayoutTest, DrawsEveryWireOrthogonallyApartFromGatesAndOtherWires) {
    const auto run = test::RunWithConjunctiveForms(GetParam());
    ASSERT_EQ(run->ending, RunEnding::Normal);
    for (const test::BuiltCircuit& circuit : test::CircuitsOf(run->data)) {
        // The parts in reverse too: lone literals come last in a run's forms, first here.
        TwoLevelForm reversed = circuit.form;
        std::reverse(reversed.parts.begin(), reversed.parts.end());
        // The reversed form is built with the same basis and options, so the order of the parts is
        // all that changes in the input.
        const Netlist netlists[] = {circuit.netlist,
                                    BuildNetlist(reversed, circuit.netlist.basis, circuit.options)};
        for (const Netlist& netlist : netlists) {
            // The address tells the array's first netlist, the circuit as built, from the reversed
            // one.
            SCOPED_TRACE(circuit.description + (&netlist == netlists ? "" : " reversed"));
            const CircuitLayout layout = LayOutCircuit(netlist);
            ExpectSoundGeometry(netlist, layout);
            ExpectColumns(netlist, layout);
            ExpectInputNames(netlist, layout);
        }
    }
}

// One test for each case, named by CaseName, such as readme and readmeNegated.
INSTANTIATE_TEST_SUITE_P(Functions, CircuitLayoutTest, testing::ValuesIn(test::CircuitCases()),
                         test::CaseName);

// Every output named once, at the end of its own wire, the names one under the other.
void ExpectOutputNames(const Netlist& netlist, const CircuitLayout& layout) {
    std::vector<int> rows;
    for (const NetlistOutput& output : netlist.outputs) {
        SCOPED_TRACE("output " + output.name);
        const auto named = std::count_if(
            layout.labels.begin(), layout.labels.end(), [&](const LabelGeometry& label) {
                return label.text == output.name && label.anchor == LabelAnchor::Start;
            });
        ASSERT_EQ(named, 1);
        const LabelGeometry& label =
            *std::find_if(layout.labels.begin(), layout.labels.end(),
                          [&](const LabelGeometry& l) { return l.text == output.name; });
        const Point end{label.at.x - 4, label.at.y - layout.fontSize / 2 + 2};
        const bool reached =
            std::any_of(layout.wires.begin(), layout.wires.end(), [&](const WireGeometry& w) {
                return w.signal == output.signal &&
                       std::any_of(w.segments.begin(), w.segments.end(),
                                   [&](const Segment& s) { return IsEnd(end, s); });
            });
        EXPECT_TRUE(reached) << PointText(end);
        for (const int row : rows)
            EXPECT_GE(std::abs(row - end.y), layout.fontSize) << "beside another output";
        rows.push_back(end.y);
    }
}

class SystemLayoutTest : public testing::TestWithParam<test::SystemCase> {};

TEST_P(SystemLayoutTest, DrawsEveryOutputNamedAndEveryWireApart) {
    const FunctionSystem& system = GetParam().system;
    const SystemOutcome outcome = test::MinimisedSystem(system);
    ASSERT_TRUE(outcome.forms && outcome.negation);
    for (const Basis basis : {Basis::AndOrNot, Basis::Nand, Basis::Nor}) {
        for (const bool invertedInputs : {false, true}) {
            SCOPED_TRACE(std::string(BasisKey(basis)) + (invertedInputs ? " inverted" : ""));
            const auto circuit =
                SystemCircuit(system, *outcome.forms, &*outcome.negation, basis, {invertedInputs});
            ASSERT_TRUE(circuit);
            const CircuitLayout layout = LayOutCircuit(circuit->netlist);
            ExpectSoundGeometry(circuit->netlist, layout);
            ExpectColumns(circuit->netlist, layout);
            ExpectInputNames(circuit->netlist, layout);
            ExpectOutputNames(circuit->netlist, layout);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Systems, SystemLayoutTest, testing::ValuesIn(test::SystemCases()),
                         test::SystemCaseName);

// The checks themselves catch what they are for.
TEST(CircuitGeometryCheckTest, FindsAWireThroughAGateAndWiresOnOneSegment) {
    // A square from 10 to 30 both ways. EntersGate reads position and size alone, so the other
    // fields keep their defaults.
    GateGeometry gate;
    gate.x = 10;
    gate.y = 10;
    gate.width = 20;
    gate.height = 20;
    EXPECT_TRUE(EntersGate({{0, 20}, {40, 20}}, gate));
    EXPECT_FALSE(EntersGate({{0, 20}, {10, 20}}, gate));  // ends on the edge, at a pin
    EXPECT_FALSE(EntersGate({{0, 10}, {40, 10}}, gate));  // along the edge
    EXPECT_TRUE(Overlap({{0, 5}, {10, 5}}, {{8, 5}, {20, 5}}));
    // The segments meet at x = 10 and share no stretch, as two pieces of one straight wire do.
    EXPECT_FALSE(Overlap({{0, 5}, {10, 5}}, {{10, 5}, {20, 5}}));
    EXPECT_EQ(Degree({5, 5}, {{{0, 5}, {10, 5}}, {{5, 5}, {5, 9}}}), 3);
    // A corner gives 2, which ExpectSoundGeometry takes neither for a branch nor for a loose end.
    EXPECT_EQ(Degree({10, 5}, {{{0, 5}, {10, 5}}, {{10, 5}, {10, 9}}}), 2);
}

}  // namespace
}  // namespace bulex
