#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "netlist.h"

namespace bulex {

// Coordinates in pixels, y downwards.
struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(Point, Point) = default;
};

// A straight piece of wire, horizontal or vertical.
struct Segment {
    Point from;
    Point to;
};

// One net: the signal and every piece of wire that carries it.
struct WireGeometry {
    Signal signal;
    std::vector<Segment> segments;
};

struct GateGeometry {
    std::size_t gate = 0;  // index into the netlist's gates
    GateKind kind = GateKind::Not;
    bool tiedInputs = false;  // an inverter made of a NAND or NOR gate
    // The whole symbol, its inversion circle included: inputs enter the left edge, the output
    // leaves the right edge.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int bodyWidth = 0;         // the box; an inversion circle fills the rest of the width
    std::vector<int> inputYs;  // one pin per input, top to bottom in input order
    int outputY = 0;
};

enum class LabelAnchor { Middle, Start };

struct LabelGeometry {
    Point at;  // the text's baseline, at its middle or its start
    std::string text;
    LabelAnchor anchor = LabelAnchor::Middle;
    bool overline = false;  // an inverted input
    int width = 0;          // estimated, for the overline
};

// Where a circuit's drawing puts everything: the data that both an SVG and a painter draw.
struct CircuitLayout {
    int width = 0;
    int height = 0;
    int fontSize = 0;
    int circleRadius = 0;  // of an inversion circle
    int dotRadius = 0;     // of a junction dot
    std::vector<GateGeometry> gates;
    std::vector<WireGeometry> wires;
    std::vector<Point> dots;  // where a wire branches
    std::vector<LabelGeometry> labels;
};

// The drawing of a two-level netlist as textbooks draw it: each argument's name over its
// vertical rail on the left, its inverter (where it has one) at the top between the rail and
// the inverted rail it feeds; the other gates in columns by depth, each column in the order the
// next one takes their outputs, a lone literal of the joining gate passing the first column
// between its gates. Each output's wire ends on the right under its name: from a gate of the
// last column straight across, from anywhere else (a rail, an earlier column, a second output
// of one gate) in a row of its own below the gates, in the order of the outputs; a constant
// output is a short wire from its value. Wires run orthogonally, each column's wires to the next
// in tracks of their own, with a dot where one branches; none crosses a gate or runs along
// another.
CircuitLayout LayOutCircuit(const Netlist& netlist);

}  // namespace bulex
