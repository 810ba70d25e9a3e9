#include "solver_entry.h"

extern "C" __attribute__((visibility("default"))) const bulex::SolverEntry* BulexSolverEntry() {
    static constexpr bulex::SolverEntry kEntry{
        &bulex::SolveCoveringMip,
        &bulex::KeepCoveringProgram,
        &bulex::SolveSystemProgram,
    };
    return &kEntry;
}
