#include "circuit_counts.h"

#include "i18n/translation.h"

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
    lines.push_back(WithArguments(BULEX_TR("Circuit", "Базис: %1"), {BasisTitle(netlist.basis)}));
    const std::string gates = std::to_string(counts.gates);
    lines.push_back(counts.inverters > 0
                        ? WithArguments(BULEX_TR("Circuit", "Элементов: %1, из них инверторов: %2"),
                                        {gates, std::to_string(counts.inverters)})
                        : WithArguments(BULEX_TR("Circuit", "Элементов: %1"), {gates}));
    const std::string inputs = std::to_string(counts.inputs);
    const char* price = BULEX_TR("Circuit", "Цена по Квайну (входы элементов без инверторов): %1");
    if (counts.inputs == complexity)
        price =
            of == CaptionOf::System
                ? BULEX_TR(
                      "Circuit",
                      "Цена по Квайну (входы элементов без инверторов): %1 — равна цене системы")
                : BULEX_TR("Circuit",
                           "Цена по Квайну (входы элементов без инверторов): %1 — равна сложности "
                           "формы");
    lines.push_back(WithArguments(price, {inputs}));
    lines.push_back(
        WithArguments(BULEX_TR("Circuit", "Глубина: %1"), {std::to_string(counts.depth)}));
    return lines;
}

}  // namespace bulex
