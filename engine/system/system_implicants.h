#pragma once

#include <vector>

#include "engine/term.h"
#include "function_system.h"

namespace bulex {

// A term with every output of which it is an implicant (it holds no set where that output is
// 0). A multiple-output prime implicant is such a term that no larger term serves the same
// outputs.
struct SystemImplicant {
    Term term;
    OutputSet outputs = 0;

    friend bool operator==(const SystemImplicant&, const SystemImplicant&) = default;
};

// The gluing of the system rank by rank, as the course draws it: column c holds the terms of
// n - c literals that serve at least one output (column 0 the sets where some output is 1 or
// "-"), each tagged with its outputs; `prime` flags, per column, the terms that no larger term
// serving the same outputs absorbs.
struct SystemGluing {
    std::vector<std::vector<SystemImplicant>> columns;
    std::vector<std::vector<std::uint8_t>> prime;
};

SystemGluing GlueSystem(const FunctionSystem& system);

// The multiple-output prime implicants that serve some output on a set where it is 1, in the
// order every table and result of the system uses: fewer literals first, then by the term's
// set numbers, its first set first.
std::vector<SystemImplicant> SystemPrimeImplicants(const FunctionSystem& system);

}  // namespace bulex
