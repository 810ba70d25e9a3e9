#pragma once

#include "grid.h"

namespace bulex {

// The six tables of the process window: per view a gluing table and a cover table.
struct ProcessTables {
    Grid Grid11;  // Quine: gluing, term texts
    Grid Grid12;  // Quine: cover table, term texts
    Grid Grid21;  // Quine–McCluskey: gluing grouped by index, term strings
    Grid Grid22;  // Quine–McCluskey: cover table, term strings
    Grid grid31;  // undetermined coefficients: coefficient table
    Grid Grid32;  // undetermined coefficients: cover table, laid out as Grid12

    void Clear() {
        for (Grid* grid : {&Grid11, &Grid12, &Grid21, &Grid22, &grid31, &Grid32}) {
            grid->SetRows(0);
            grid->SetCols(0);
        }
    }
};

}  // namespace bulex
