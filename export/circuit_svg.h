#pragma once

#include <string>
#include <vector>

#include "engine/circuit/circuit_layout.h"
#include "engine/circuit/run_circuit.h"
#include "engine/circuit/system_circuit.h"

namespace bulex {

enum class GateSymbols {
    Gost,  // rectangles marked "&" and "1", inversion circles: as Russian textbooks draw them
    Distinctive,  // the US shapes
};

// Which circuit of a run is drawn, and how: its basis, its inputs and its symbols.
struct CircuitChoice {
    Basis basis = Basis::AndOrNot;
    NetlistOptions netlist;
    GateSymbols symbols = GateSymbols::Gost;
};

// The drawing as one self-contained SVG element (valid XML, no scripts, no external references):
// every wire segment, dot, gate and label of `layout` where the layout puts it (each output
// named at its end), and the `caption` lines under it. Each gate's group carries data-gate="*g3",
// each net's data-signal with the signal's name.
std::string CircuitSvg(const Netlist& netlist, const CircuitLayout& layout,
                       const std::vector<std::string>& caption,
                       GateSymbols symbols = GateSymbols::Gost);

// The circuit laid out, with its counts under it.
std::string CircuitSvg(const Circuit& circuit, GateSymbols symbols = GateSymbols::Gost);

// The circuit of a system laid out, every output named, with its counts under it.
std::string CircuitSvg(const SystemCircuitOf& circuit, GateSymbols symbols = GateSymbols::Gost);

// A circuit's drawing for a view that sets its caption as text of its own: CircuitSvg's drawing
// without the caption, and the caption's lines.
struct CircuitDrawing {
    std::string svg;
    std::vector<std::string> caption;
};

CircuitDrawing DrawCircuit(const Circuit& circuit, GateSymbols symbols = GateSymbols::Gost);
CircuitDrawing DrawCircuit(const SystemCircuitOf& circuit, GateSymbols symbols = GateSymbols::Gost);

}  // namespace bulex
