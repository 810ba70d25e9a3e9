#pragma once

#include <stdexcept>
#include <string>

#include "solver_entry.h"

namespace bulex {

// The solver module could not be loaded: an installation that lacks it, or one of the
// libraries it needs. The run that needed it fails with this; every other run goes on.
class SolverModuleMissing : public std::runtime_error {
public:
    explicit SolverModuleMissing(const std::string& reason) : std::runtime_error(reason) {}
};

// The solver module's table, loaded on the first call from its fixed place beside the
// executable (never from the environment or the current directory). Throws
// SolverModuleMissing, on this call and every later one, when it cannot be loaded.
const SolverEntry& LoadedSolver();

// Where the module is looked for: the executable's own folder joined with the module's path
// relative to it, as the build and the installation lay them out.
std::string SolverModulePath();

}  // namespace bulex
