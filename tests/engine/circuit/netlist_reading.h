#pragma once

// A netlist read as the circuit tests check it: spelt out in one line, and whether a gate's
// kind is one of its basis.

#include <string>

#include "engine/circuit/netlist.h"

namespace bulex::test {

// The netlist in one line, its gates in order and then its outputs by name:
// "*g1=not(b) *g2=and(a,*g1) S=*g2 C=a"; a single form's output is "F".
inline std::string NetlistText(const Netlist& netlist) {
    std::string text;
    for (std::size_t g = 0; g < netlist.gates.size(); ++g) {
        text += GateName(g) + "=" + std::string(GateKindKey(netlist.gates[g].kind)) + "(";
        for (std::size_t i = 0; i < netlist.gates[g].inputs.size(); ++i)
            text += (i > 0 ? "," : "") + SignalName(netlist, netlist.gates[g].inputs[i]);
        text += ") ";
    }
    for (std::size_t o = 0; o < netlist.outputs.size(); ++o) {
        text += (o > 0 ? " " : "") + netlist.outputs[o].name + "=" +
                SignalName(netlist, netlist.outputs[o].signal);
    }
    return text;
}

inline bool BelongsToBasis(GateKind kind, Basis basis) {
    switch (basis) {
        case Basis::AndOrNot:
            return kind == GateKind::Not || kind == GateKind::And || kind == GateKind::Or;
        case Basis::Nand:
            return kind == GateKind::Nand;
        case Basis::Nor:
            return kind == GateKind::Nor;
    }
    return false;
}

}  // namespace bulex::test
