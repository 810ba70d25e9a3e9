#pragma once

#include "engine/search/covering_mip.h"
#include "engine/search/system_cover_mip.h"

namespace bulex {

// The solver module's functions, which the executable reaches through this table alone: the
// module is loaded on first use, so that a run that never asks the integer-programming solver
// does not load COIN-OR's libraries with their LAPACK, BLAS and OpenMP. A function added to a
// solver header gets a member here, its entry in solver_module_entry.cpp and one forwarding
// line in solver_forwarding.cpp.
struct SolverEntry {
    decltype(&SolveCoveringMip) solveCoveringMip;
    decltype(&KeepCoveringProgram) keepCoveringProgram;
    decltype(&SolveSystemProgram) solveSystemProgram;
};

}  // namespace bulex

// The one symbol the module exports, looked up by name after it is loaded.
extern "C" const bulex::SolverEntry* BulexSolverEntry();
inline constexpr const char* kSolverEntrySymbol = "BulexSolverEntry";
