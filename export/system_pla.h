#pragma once

#include <string>

#include "engine/system/function_system.h"
#include "engine/system/system_run.h"

namespace bulex {

// A system of functions as one multi-output PLA file, written as pla_writer.h writes its files:
// UTF-8, LF line ends, .ilb of the argument names and .ob of the output names where every one
// reads back as one.

// The system's value columns as minterms, .type fd: one cube per set on which some output is 1
// or "-", its output plane 1, - or 0 as each output is there; a set where every output is 0 is
// left to the OFF-set. It reads back as the same system, don't-cares included.
std::string SystemTablePla(const FunctionSystem& system);

// The minimised system as its distinct terms, .type f: one cube per term of forms.Terms(), in
// column order, its output plane 1 for each output whose form takes it and 0 (saying nothing)
// for the rest. Read back, each output's ON-set is exactly the union of its terms and the rest
// its OFF-set: the forms fixed every don't-care. An output constant 1 takes the term of no
// letters ("--"), an output constant 0 no term. The first line, a comment, gives the measures.
std::string SystemPla(const FunctionSystem& system, const SystemMinimisation& forms);

}  // namespace bulex
