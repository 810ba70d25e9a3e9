#pragma once

// A netlist evaluated gate by gate, as the circuit tests check what it computes.

#include <algorithm>
#include <vector>

#include "engine/circuit/netlist.h"

namespace bulex::test {

// The value of every output of `netlist` on input set `set`, in the order of the outputs;
// argument 1 is the set number's high bit.
inline std::vector<bool> SimulateOutputs(const Netlist& netlist, unsigned set) {
    const std::size_t n = netlist.names.size();
    std::vector<bool> values;
    const auto value = [&](Signal s) -> bool {
        switch (s.source) {
            case Signal::Source::Argument:
                return (set >> (n - 1 - s.index)) & 1u;
            case Signal::Source::InvertedArgument:
                return !((set >> (n - 1 - s.index)) & 1u);
            case Signal::Source::Gate:
                return values.at(s.index);
            case Signal::Source::Constant:
                return s.index == 1;
        }
        return false;
    };
    for (const Gate& gate : netlist.gates) {
        const bool all = std::all_of(gate.inputs.begin(), gate.inputs.end(), value);
        const bool any = std::any_of(gate.inputs.begin(), gate.inputs.end(), value);
        switch (gate.kind) {
            case GateKind::Not:
                values.push_back(!value(gate.inputs.at(0)));
                break;
            case GateKind::And:
                values.push_back(all);
                break;
            case GateKind::Or:
                values.push_back(any);
                break;
            case GateKind::Nand:
                values.push_back(!all);
                break;
            case GateKind::Nor:
                values.push_back(!any);
                break;
        }
    }
    std::vector<bool> outputs;
    for (const NetlistOutput& output : netlist.outputs)
        outputs.push_back(value(output.signal));
    return outputs;
}

}  // namespace bulex::test
