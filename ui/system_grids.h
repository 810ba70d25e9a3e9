#pragma once

#include "engine/grid.h"
#include "engine/rgb.h"
#include "engine/system/function_system.h"
#include "engine/system/system_run.h"

namespace bulex::ui {

// The stages of a minimised system as grids for GridModel, drawn as the process window draws
// one function's: plain engine data, no Qt. Every grid has a fixed header row; those with a
// fixed column say so below.

// The core: the cover table's core columns, and in each the cell of the row it alone covers.
inline constexpr Rgb kCoreColour{0xA5, 0xE0, 0xA5};

// The gluing rank by rank: column c headed "<n - c>-й ранг", one term a cell written as its
// 01x string and its outputs' names ("01x: S, C"); terms that are not primes struck through.
Grid SystemGluingGrid(const FunctionSystem& system, const SystemGluing& gluing);

// The multiple-output primes in the table's order: the term written with the names in the
// fixed column, then its 01x string and a column per output with "V" where it serves that
// output. Row headers: the core's green, the chosen cover's other terms yellow; a "V" is
// yellow where the output's form takes the term.
Grid SystemImplicantGrid(const FunctionSystem& system, const SystemMinimisation& forms);

// The cover table: a row per (output, set) pair headed "S: 011 (#3)", a column per prime
// headed by its 01x string over its outputs' names, "V" where the column covers the row.
// The core's column headers are green, the chosen cover's other column headers yellow; a
// cell is yellow where the row's output takes the column in its form, and green where a core
// column is the only one to cover the row.
Grid SystemCoverGrid(const FunctionSystem& system, const SystemMinimisation& forms);

}  // namespace bulex::ui
