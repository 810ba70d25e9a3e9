#pragma once

#include "cli/json_writer.h"
#include "engine/circuit/netlist.h"

namespace bulex::cli {

// Writes the netlist as the value of the report's "circuit" member: basis ("and-or-not", "nand"
// or "nor"), gates in order, each {inputs, kind, name}, and the output: of one function "output",
// of a system "outputs", each {name, signal} in the order of the outputs. An input or an output's
// signal is an argument's name, "-" and the name for an inverted input, or an earlier gate's
// name ("*g1", apart from every argument name); an output's is "0" or "1" where it is a
// constant.
void WriteCircuit(JsonWriter& json, const Netlist& netlist);

}  // namespace bulex::cli
