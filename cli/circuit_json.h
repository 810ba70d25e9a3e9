#pragma once

#include "cli/json_writer.h"
#include "engine/circuit/netlist.h"

namespace bulex::cli {

// Writes the netlist as the value of the report's "circuit" member: basis ("and-or-not", "nand"
// or "nor"), gates in order, each {inputs, kind, name}, and output. An input or the output is an
// argument's name, "-" and the name for an inverted input, or an earlier gate's name ("g1").
void WriteCircuit(JsonWriter& json, const Netlist& netlist);

}  // namespace bulex::cli
