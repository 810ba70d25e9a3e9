/*
 * Turns a two-level form into a netlist of gates in the chosen basis. Build makes a signal for
 * each part, joins the signals when there are several, settles whether the result still needs
 * inverting and passes the netlist to Compacted. Gates are appended as they are needed, so a
 * gate's inputs refer to earlier gates; Compacted relies on this when it drops unused gates and
 * renumbers the rest. The inverter of an argument is shared by the whole network.
 */
#include "netlist_builder.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <optional>

namespace bulex {
namespace {

// The gates the parts and their join are made of.
struct TwoLevelKinds {
    GateKind part;
    GateKind join;
    bool inverting;  // each level complements: a NAND-NAND or NOR-NOR network
};

// NAND-NAND equals an OR of ANDs and NOR-NOR an AND of ORs, so each of these two bases takes one
// kind of form.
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

// Tied inputs give the complement, NAND(x, x) = NOR(x, x) = NOT x, and IsInverter recognises the
// result.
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

// The gates that `output` depends on, inverters of arguments first in argument order, the others
// in their order; gate references renumbered.
Netlist Compacted(Netlist netlist) {
    const std::size_t count = netlist.gates.size();
    std::vector<std::uint8_t> used(count, 0);
    const auto mark = [&](Signal s) {
        if (s.source == Signal::Source::Gate)
            used[s.index] = 1;
    };
    mark(netlist.output);
    // Backwards, because inputs refer to earlier gates: when a gate is reached, whatever could use
    // it has already been visited.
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
    // Maps old indices to new ones. For x1·¬x2 + ¬x1·x2 with AND, OR and NOT, the gates are added
    // as NOT x2, AND, NOT x1, AND, OR; the order becomes 2, 0, 1, 3, 4, so old gate 0 is now 1 and
    // old gate 2 is now 0.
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
    netlist.output = renumber(netlist.output);
    return netlist;
}

class NetlistBuilder {
public:
    NetlistBuilder(const TwoLevelForm& form, Basis basis, const NetlistOptions& options)
        : form_(form), kinds_(KindsOf(form.kind, basis)), options_(options) {
        netlist_.basis = basis;
        netlist_.names = form.names;
    }

    Netlist Build() {
        assert(!form_.parts.empty());
        std::vector<Signal> joined;
        for (const Term part : form_.parts)
            joined.push_back(PartSignal(part));
        // Without a joining gate an inverting network still owes the complement it would add.
        Signal output = joined.front();
        bool invert = kinds_.inverting;
        if (joined.size() > 1) {
            output = Add({kinds_.join, std::move(joined)});
            invert = false;
        }
        if (form_.negated)
            invert = !invert;
        // For the single part x1·x2 in NAND, the part's gate yields ¬(x1·x2): a plain form gets an
        // inverter here, while a negated form is already right.
        netlist_.output = invert ? Complement(output) : output;
        // This moves the netlist out, so a builder is good for one Build.
        return Compacted(std::move(netlist_));
    }

private:
    // What the joining gate takes for `part`: the gate of its literals, or its lone literal,
    // complemented where the levels invert.
    Signal PartSignal(Term part) {
        std::vector<Signal> literals;
        const int n = static_cast<int>(form_.names.size());
        for (int j = 1; j <= n; ++j) {
            const auto bit = ArgumentBit(n, j);
            // The mask bit tells whether the argument occurs in the part, the value bit whether it
            // occurs directly or negated.
            if (part.mask & bit)
                literals.push_back(Literal(static_cast<std::size_t>(j - 1), part.value & bit));
        }
        assert(!literals.empty() && "A part holds at least one literal.");
        if (literals.size() > 1)
            return Add({kinds_.part, std::move(literals)});
        // NAND(NAND(x1, x2), ¬x3) = x1·x2 + x3, so a lone x3 enters complemented. For a lone ¬x3
        // without inverted inputs, Literal has already added an inverter and Complement returns
        // its input x3; Compacted drops that inverter if nothing else uses it.
        return kinds_.inverting ? Complement(literals.front()) : literals.front();
    }

    Signal Literal(std::size_t argument, bool direct) {
        const Signal signal{Signal::Source::Argument, argument};
        return direct ? signal : Complement(signal);
    }

    // The complement of `s`, reusing what is there: an argument's shared inverter or inverted
    // input, an inverter's own input.
    Signal Complement(Signal s) {
        switch (s.source) {
            case Signal::Source::InvertedArgument:
                return {Signal::Source::Argument, s.index};
            case Signal::Source::Argument:
                return ArgumentComplement(s.index);
            case Signal::Source::Gate:
                break;
        }
        // Refers into the gate vector, which Add may reallocate, so it must not be read after an
        // Add.
        const Gate& gate = netlist_.gates[s.index];
        if (IsInverter(gate))
            return gate.inputs.front();
        return Add(InverterGate(netlist_.basis, s));
    }

    Signal ArgumentComplement(std::size_t argument) {
        if (options_.invertedInputs)
            return {Signal::Source::InvertedArgument, argument};
        // The first request adds the inverter and later ones get the same signal. The argument
        // index must be below 8, the size of the array.
        std::optional<Signal>& shared = argumentComplements_[argument];
        if (!shared)
            shared = Add(InverterGate(netlist_.basis, {Signal::Source::Argument, argument}));
        return *shared;
    }

    Signal Add(Gate gate) {
        netlist_.gates.push_back(std::move(gate));
        return {Signal::Source::Gate, netlist_.gates.size() - 1};
    }

    // Held by reference, so the form must outlive the builder.
    const TwoLevelForm& form_;
    const TwoLevelKinds kinds_;
    const NetlistOptions options_;
    Netlist netlist_;
    std::array<std::optional<Signal>, 8> argumentComplements_;
};

}  // namespace

Netlist BuildNetlist(const TwoLevelForm& form, Basis basis, const NetlistOptions& options) {
    return NetlistBuilder(form, basis, options).Build();
}

}  // namespace bulex
