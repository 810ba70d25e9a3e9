#pragma once

#include <ostream>

#include "engine/circuit/netlist.h"
#include "engine/system/system_run.h"

namespace bulex::cli {

// Writes a minimised system as one JSON object, laid out as the single run's report is, its
// members in ascending order: arguments, circuit (with `circuit` only), core (1-based numbers
// of the core's primes), names, outputNames, primeImplicantOutputs (per prime, the 1-based
// numbers of the outputs it serves), primeImplicants (strings of 0, 1, x, argument 1 first),
// result (the result lines), and system: cost ("price" or "terms"), literalCount,
// lowerBound (null when optimal), optimal (true only when proved), outputs ([{name, terms}],
// terms the 0-based indices into system.terms), price, termCount, terms (the cover's distinct
// terms as strings).
void WriteSystemReport(std::ostream& out, const SystemOutcome& outcome, SystemCost cost,
                       const Netlist* circuit = nullptr);

}  // namespace bulex::cli
