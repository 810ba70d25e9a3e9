#pragma once

#include <string>
#include <vector>

#include "netlist.h"
#include "netlist_builder.h"
#include "two_level_form.h"

namespace bulex {

// The two-level circuit of a system of forms, output o computing forms[o] under the name
// outputNames[o]: the network BuildNetlist builds for one form, its gates shared among the
// outputs. All the forms are of one kind over the same names.
// - One inverter per argument used negated, whichever outputs use it;
// - one gate per distinct part of two or more literals, feeding every output whose form holds
//   it; per output of several parts one joining gate; an output of one part is that part's gate
//   (in И-НЕ and ИЛИ-НЕ its one inverter, whichever outputs take it), or its lone literal (a
//   wire or the argument's inverter in every basis);
// - an output that is a constant is a constant signal: a disjunctive form of no parts is 0 and
//   one holding a part of no literals is 1, a conjunctive form the other way round.
// Gates come inverters of arguments first, in argument order, then output by output the gates of
// its parts not built before, its joining gate and an output inverter; no gate is left unused.
// A system of one form, named "F", gives BuildNetlist's netlist of that form.
Netlist BuildSystemNetlist(const std::vector<TwoLevelForm>& forms,
                           const std::vector<std::string>& outputNames, Basis basis,
                           const NetlistOptions& options = {});

}  // namespace bulex
