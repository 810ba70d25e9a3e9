#include "netlist.h"

#include "i18n/translation.h"

#include <algorithm>
#include <array>

namespace bulex {
namespace {

// In the order of Basis: BasisKey indexes it by the enum's value and BasisOfKey casts a position
// back, so "nand" at 1 stands for Basis::Nand.
constexpr std::array<std::string_view, 3> kBasisKeys = {"and-or-not", "nand", "nor"};

}  // namespace

std::string_view BasisTitle(Basis basis) {
    switch (basis) {
        case Basis::AndOrNot:
            return BULEX_TR("Circuit", "И, ИЛИ, НЕ");
        case Basis::Nand:
            return BULEX_TR("Circuit", "И-НЕ");
        case Basis::Nor:
            return BULEX_TR("Circuit", "ИЛИ-НЕ");
    }
    return {};
}

std::string_view BasisKey(Basis basis) {
    return kBasisKeys[static_cast<std::size_t>(basis)];
}

std::optional<Basis> BasisOfKey(std::string_view key) {
    const auto found = std::find(kBasisKeys.begin(), kBasisKeys.end(), key);
    if (found == kBasisKeys.end())
        return std::nullopt;
    return static_cast<Basis>(found - kBasisKeys.begin());
}

std::string_view GateKindKey(GateKind kind) {
    // In the order of GateKind, whose value is the index.
    static constexpr std::array<std::string_view, 5> kKeys = {"not", "and", "or", "nand", "nor"};
    return kKeys[static_cast<std::size_t>(kind)];
}

bool IsInverter(const Gate& gate) {
    if (gate.kind == GateKind::Not)
        return true;
    // Tied AND or OR gates stop here, since they repeat their input instead of complementing it;
    // the empty check keeps front() below valid.
    if (!InvertsOutput(gate.kind) || gate.inputs.empty())
        return false;
    return std::all_of(gate.inputs.begin(), gate.inputs.end(),
                       [&](Signal s) { return s == gate.inputs.front(); });
}

bool IsArgumentInverter(const Gate& gate) {
    return IsInverter(gate) && gate.inputs.front().source == Signal::Source::Argument;
}

bool InvertsOutput(GateKind kind) {
    return kind == GateKind::Not || kind == GateKind::Nand || kind == GateKind::Nor;
}

std::string GateName(std::size_t index) {
    return "*g" + std::to_string(index + 1);
}

std::string SignalName(const Netlist& netlist, Signal signal) {
    switch (signal.source) {
        case Signal::Source::Argument:
            return netlist.names[signal.index];
        case Signal::Source::InvertedArgument:
            return "-" + netlist.names[signal.index];
        case Signal::Source::Gate:
            return GateName(signal.index);
        case Signal::Source::Constant:
            return std::to_string(signal.index);
    }
    return {};
}

}  // namespace bulex
