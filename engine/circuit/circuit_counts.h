#pragma once

#include <string>
#include <vector>

#include "netlist.h"

namespace bulex {

// The price of a circuit as a course counts it, over all its outputs.
struct CircuitCounts {
    int gates = 0;
    int inverters = 0;  // of the gates, those that only complement one signal
    // The inputs of every gate but the inverters: Quine's price, which in the basis И, ИЛИ, НЕ
    // equals the complexity of the form drawn (a form of one literal has no gate: price 0).
    int inputs = 0;
    int depth = 0;  // gates on the longest path from an input to an output
};

CircuitCounts CountCircuit(const Netlist& netlist);

// What a circuit draws, and so what its caption sets its price beside: a single minimal form
// (its complexity) or a system's outputs (the system's price, SystemCost::Price).
enum class CaptionOf { Form, System };

// The lines under the drawing: the basis, the gates, the price (and that it equals
// `complexity`, the form's or the system's, where it does) and the depth.
std::vector<std::string> CircuitCaption(const Netlist& netlist, const CircuitCounts& counts,
                                        int complexity, CaptionOf of = CaptionOf::Form);

}  // namespace bulex
