#include "circuit_counts.h"

#include <algorithm>

namespace bulex {

CircuitCounts CountCircuit(const Netlist& netlist) {
    CircuitCounts counts;
    counts.gates = static_cast<int>(netlist.gates.size());
    std::vector<int> depth(netlist.gates.size(), 0);
    const auto depthOf = [&](Signal s) {
        return s.source == Signal::Source::Gate ? depth[s.index] : 0;
    };
    for (std::size_t g = 0; g < netlist.gates.size(); ++g) {
        const Gate& gate = netlist.gates[g];
        if (IsInverter(gate))
            ++counts.inverters;
        else
            counts.inputs += static_cast<int>(gate.inputs.size());
        int deepest = 0;
        for (const Signal s : gate.inputs)
            deepest = std::max(deepest, depthOf(s));
        depth[g] = deepest + 1;
    }
    for (const NetlistOutput& output : netlist.outputs)
        counts.depth = std::max(counts.depth, depthOf(output.signal));
    return counts;
}

std::vector<std::string> CircuitCaption(const Netlist& netlist, const CircuitCounts& counts,
                                        int complexity, CaptionOf of) {
    std::vector<std::string> lines;
    lines.push_back("Базис: " + std::string(BasisTitle(netlist.basis)));
    std::string gates = "Элементов: " + std::to_string(counts.gates);
    if (counts.inverters > 0)
        gates += ", из них инверторов: " + std::to_string(counts.inverters);
    lines.push_back(std::move(gates));
    std::string price =
        "Цена по Квайну (входы элементов без инверторов): " + std::to_string(counts.inputs);
    if (counts.inputs == complexity)
        price += of == CaptionOf::System ? " — равна цене системы" : " — равна сложности формы";
    lines.push_back(std::move(price));
    lines.push_back("Глубина: " + std::to_string(counts.depth));
    return lines;
}

}  // namespace bulex
