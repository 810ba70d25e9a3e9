#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bulex {

// From a PLA file; the window takes at most kMaxWindowSystemOutputs.
inline constexpr int kMaxSystemOutputs = 64;
inline constexpr int kMaxWindowSystemOutputs = 16;

// Outputs 0..63 of a system as the bits of one word: bit o is output o.
using OutputSet = std::uint64_t;

inline OutputSet OutputBit(int output) {
    return OutputSet{1} << output;
}

// Several functions of the same n arguments, minimised together.
struct FunctionSystem {
    int n = 0;                             // 1..8
    std::vector<std::string> names;        // names[0] names argument 1
    std::vector<std::string> outputNames;  // one per output
    // Per output, 2^n values '0', '1' or '-', set 0 first; argument 1 is the high bit.
    std::vector<std::string> outputs;

    int OutputCount() const { return static_cast<int>(outputs.size()); }
};

// Why `system` cannot be minimised, in Russian, or nullopt when it can: n outside 1..8, no
// outputs or more than `maxOutputs`, a column of another length than 2^n or with another
// symbol, names of another number than n or outputs, a name used twice.
std::optional<std::string> SystemFault(const FunctionSystem& system,
                                       int maxOutputs = kMaxSystemOutputs);

// "F1" ... "Fm": the names of outputs that have none of their own.
std::vector<std::string> NumberedOutputNames(int outputs);

// The same system with every output negated ('0' and '1' swapped, '-' kept): its minimal
// disjunctive forms are, by De Morgan's laws, the outputs' minimal conjunctive forms.
FunctionSystem NegatedSystem(FunctionSystem system);

}  // namespace bulex
