#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bulex {

// The gate sets a course builds its circuits in.
enum class Basis { AndOrNot, Nand, Nor };

enum class GateKind { Not, And, Or, Nand, Nor };

// What a gate input or an output of the circuit is connected to.
struct Signal {
    enum class Source : std::uint8_t {
        Argument,          // argument number index + 1
        InvertedArgument,  // its complement, where inputs come in both polarities
        Gate,              // the output of gates[index]
        Constant,          // the value index, 0 or 1: an output only, never a gate's input
    };
    Source source = Source::Argument;
    std::size_t index = 0;

    friend bool operator==(Signal, Signal) = default;
};

struct Gate {
    GateKind kind = GateKind::Not;
    std::vector<Signal> inputs;  // arguments and earlier gates only
};

// An output of the circuit: the function it computes, by name, and the signal carrying it.
struct NetlistOutput {
    std::string name;
    Signal signal;
};

// A network of gates over the arguments, in topological order.
struct Netlist {
    Basis basis = Basis::AndOrNot;
    std::vector<std::string> names;  // names[0] names argument 1
    std::vector<Gate> gates;
    std::vector<NetlistOutput> outputs;  // at least one; a single form's is named "F"
};

// "И, ИЛИ, НЕ", "И-НЕ", "ИЛИ-НЕ": the basis as the user reads it.
std::string_view BasisTitle(Basis basis);
// "and-or-not", "nand", "nor": the basis as the command line and JSON spell it.
std::string_view BasisKey(Basis basis);
std::optional<Basis> BasisOfKey(std::string_view key);
// "not", "and", "or", "nand", "nor".
std::string_view GateKindKey(GateKind kind);

// True for a gate whose output is the complement of its one input: a NOT gate, or a NAND or NOR
// gate whose inputs are all tied to one signal.
bool IsInverter(const Gate& gate);

// True for an inverter of an argument itself, not of its complement or of a gate.
bool IsArgumentInverter(const Gate& gate);

// True for the kinds whose symbol ends in an inversion circle.
bool InvertsOutput(GateKind kind);

// "*g1" for gate 0: gates are numbered from 1 as the user sees them. The star, a sign of the
// formula notation, keeps gates apart from every argument a form can be read back over.
std::string GateName(std::size_t index);

// The signal as a netlist names it: an argument's name, "-" and the name for its complement,
// the gate's name, or "0" and "1" for the constants. Where no name holds a sign of the
// notation and none is 0 or 1 (see NameFault), no two signals share a name.
std::string SignalName(const Netlist& netlist, Signal signal);

}  // namespace bulex
