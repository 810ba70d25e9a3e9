/*
 * Picks the kind of form the basis can be built from and pairs that form with its netlist.
 */
#include "run_circuit.h"

namespace bulex {

std::optional<Circuit> RunCircuit(const RunData& run, Basis basis, std::size_t formIndex,
                                  const NetlistOptions& options) {
    std::optional<TwoLevelForm> form =
        basis == Basis::Nor ? ConjunctiveFormOf(run, formIndex) : DisjunctiveFormOf(run, formIndex);
    if (!form)
        return std::nullopt;
    // Built before the form is moved into the result.
    Netlist netlist = BuildNetlist(*form, basis, options);
    return Circuit{std::move(*form), std::move(netlist)};
}

}  // namespace bulex
