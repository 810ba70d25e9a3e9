#include "system_netlist.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <map>
#include <optional>

namespace bulex {
namespace {

// The gates the parts and their join are made of.
struct TwoLevelKinds {
    GateKind part;
    GateKind join;
    bool inverting;  // each level complements: a NAND-NAND or NOR-NOR network
};

TwoLevelKinds KindsOf(FormKind form, Basis basis) {
    const bool disjunctive = form == FormKind::Disjunctive;
    switch (basis) {
        case Basis::AndOrNot:
            return disjunctive ? TwoLevelKinds{GateKind::And, GateKind::Or, false}
                               : TwoLevelKinds{GateKind::Or, GateKind::And, false};
        case Basis::Nand:
            assert(disjunctive && "NAND-NAND is built from a disjunctive form.");
            return {GateKind::Nand, GateKind::Nand, true};
        case Basis::Nor:
            assert(!disjunctive && "NOR-NOR is built from a conjunctive form.");
            return {GateKind::Nor, GateKind::Nor, true};
    }
    return {};
}

Gate InverterGate(Basis basis, Signal input) {
    switch (basis) {
        case Basis::AndOrNot:
            return {GateKind::Not, {input}};
        case Basis::Nand:
            return {GateKind::Nand, {input, input}};
        case Basis::Nor:
            return {GateKind::Nor, {input, input}};
    }
    return {};
}

// The value of a form that is a constant: a disjunction of no parts is 0, one holding a part of
// no literals is 1; a conjunction the other way round.
std::optional<bool> ConstantOf(const TwoLevelForm& form) {
    const bool disjunctive = form.kind == FormKind::Disjunctive;
    if (form.parts.empty())
        return !disjunctive;
    if (std::any_of(form.parts.begin(), form.parts.end(), [](Term t) { return t.mask == 0; }))
        return disjunctive;
    return std::nullopt;
}

// The gates that the outputs depend on, inverters of arguments first in argument order, the
// others in their order; gate references renumbered.
Netlist Compacted(Netlist netlist) {
    const std::size_t count = netlist.gates.size();
    std::vector<std::uint8_t> used(count, 0);
    const auto mark = [&](Signal s) {
        if (s.source == Signal::Source::Gate)
            used[s.index] = 1;
    };
    for (const NetlistOutput& output : netlist.outputs)
        mark(output.signal);
    for (std::size_t g = count; g-- > 0;) {
        if (used[g]) {
            for (const Signal s : netlist.gates[g].inputs)
                mark(s);
        }
    }
    std::vector<std::size_t> order;
    for (std::size_t g = 0; g < count; ++g) {
        if (used[g])
            order.push_back(g);
    }
    // Argument inverters depend on arguments alone, so moving them first keeps the order
    // topological.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const Gate& ga = netlist.gates[a];
        const Gate& gb = netlist.gates[b];
        const bool ia = IsArgumentInverter(ga);
        const bool ib = IsArgumentInverter(gb);
        if (ia != ib)
            return ia;
        return ia && ga.inputs.front().index < gb.inputs.front().index;
    });
    std::vector<std::size_t> renumbered(count, 0);
    for (std::size_t k = 0; k < order.size(); ++k)
        renumbered[order[k]] = k;
    const auto renumber = [&](Signal s) {
        if (s.source == Signal::Source::Gate)
            s.index = renumbered[s.index];
        return s;
    };
    std::vector<Gate> gates;
    gates.reserve(order.size());
    for (const std::size_t g : order) {
        Gate gate = std::move(netlist.gates[g]);
        std::transform(gate.inputs.begin(), gate.inputs.end(), gate.inputs.begin(), renumber);
        gates.push_back(std::move(gate));
    }
    netlist.gates = std::move(gates);
    for (NetlistOutput& output : netlist.outputs)
        output.signal = renumber(output.signal);
    return netlist;
}

class SystemNetlistBuilder {
public:
    SystemNetlistBuilder(const TwoLevelForm& first, Basis basis, const NetlistOptions& options)
        : kinds_(KindsOf(first.kind, basis)), options_(options) {
        netlist_.basis = basis;
        netlist_.names = first.names;
    }

    Netlist Build(const std::vector<TwoLevelForm>& forms,
                  const std::vector<std::string>& outputNames) {
        for (std::size_t o = 0; o < forms.size(); ++o) {
            assert(forms[o].kind == forms.front().kind && forms[o].names == netlist_.names &&
                   "The forms of a system are of one kind over the same arguments.");
            netlist_.outputs.push_back({outputNames[o], OutputSignal(forms[o])});
        }
        return Compacted(std::move(netlist_));
    }

private:
    Signal OutputSignal(const TwoLevelForm& form) {
        if (const std::optional<bool> constant = ConstantOf(form))
            return {Signal::Source::Constant, *constant != form.negated ? 1u : 0u};
        std::vector<Signal> joined;
        for (const Term part : form.parts)
            joined.push_back(PartSignal(part));
        // Without a joining gate an inverting network still owes the complement it would add.
        Signal output = joined.front();
        bool invert = kinds_.inverting;
        if (joined.size() > 1) {
            output = Add({kinds_.join, std::move(joined)});
            invert = false;
        }
        if (form.negated)
            invert = !invert;
        return invert ? Complement(output) : output;
    }

    // What the joining gate takes for `part`: the gate of its literals, built once for every
    // output, or its lone literal, complemented where the levels invert.
    Signal PartSignal(Term part) {
        const auto built = partGates_.find(PartKey(part));
        if (built != partGates_.end())
            return built->second;
        std::vector<Signal> literals;
        const int n = static_cast<int>(netlist_.names.size());
        for (int j = 1; j <= n; ++j) {
            const auto bit = ArgumentBit(n, j);
            if (part.mask & bit)
                literals.push_back(Literal(static_cast<std::size_t>(j - 1), part.value & bit));
        }
        assert(!literals.empty() && "A part holds at least one literal.");
        if (literals.size() == 1)
            return kinds_.inverting ? Complement(literals.front()) : literals.front();
        const Signal gate = Add({kinds_.part, std::move(literals)});
        partGates_.emplace(PartKey(part), gate);
        return gate;
    }

    static unsigned PartKey(Term part) { return unsigned{part.mask} << 8 | part.value; }

    Signal Literal(std::size_t argument, bool direct) {
        const Signal signal{Signal::Source::Argument, argument};
        return direct ? signal : Complement(signal);
    }

    // The complement of `s`, reusing what is there: an argument's shared inverter or inverted
    // input, an inverter's own input, a gate's inverter built before.
    Signal Complement(Signal s) {
        switch (s.source) {
            case Signal::Source::InvertedArgument:
                return {Signal::Source::Argument, s.index};
            case Signal::Source::Argument:
                return ArgumentComplement(s.index);
            case Signal::Source::Gate:
                break;
            case Signal::Source::Constant:
                return {Signal::Source::Constant, 1 - s.index};
        }
        const Gate& gate = netlist_.gates[s.index];
        if (IsInverter(gate))
            return gate.inputs.front();
        const auto [complement, added] = gateComplements_.try_emplace(s.index);
        if (added)
            complement->second = Add(InverterGate(netlist_.basis, s));
        return complement->second;
    }

    Signal ArgumentComplement(std::size_t argument) {
        if (options_.invertedInputs)
            return {Signal::Source::InvertedArgument, argument};
        std::optional<Signal>& shared = argumentComplements_[argument];
        if (!shared)
            shared = Add(InverterGate(netlist_.basis, {Signal::Source::Argument, argument}));
        return *shared;
    }

    Signal Add(Gate gate) {
        netlist_.gates.push_back(std::move(gate));
        return {Signal::Source::Gate, netlist_.gates.size() - 1};
    }

    const TwoLevelKinds kinds_;
    const NetlistOptions options_;
    Netlist netlist_;
    std::array<std::optional<Signal>, 8> argumentComplements_;
    std::map<unsigned, Signal> partGates_;           // per part of several literals: its gate
    std::map<std::size_t, Signal> gateComplements_;  // per gate: its inverter
};

}  // namespace

Netlist BuildSystemNetlist(const std::vector<TwoLevelForm>& forms,
                           const std::vector<std::string>& outputNames, Basis basis,
                           const NetlistOptions& options) {
    assert(!forms.empty() && forms.size() == outputNames.size());
    return SystemNetlistBuilder(forms.front(), basis, options).Build(forms, outputNames);
}

}  // namespace bulex
