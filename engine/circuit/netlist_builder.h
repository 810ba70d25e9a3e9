#pragma once

#include <string_view>

#include "netlist.h"
#include "two_level_form.h"

namespace bulex {

struct NetlistOptions {
    // The arguments come in both polarities, as exercises may allow: a negated literal takes
    // the inverted input instead of an inverter.
    bool invertedInputs = false;
};

// The name of a single form's output.
inline constexpr std::string_view kFormOutputName = "F";

// The two-level circuit of `form` in `basis`, its one output named "F" computing F (so a form of
// the negation gets its output inverted):
// - И, ИЛИ, НЕ: one inverter per argument used negated, shared; one AND gate per part of two or
//   more literals (an OR gate for a clause), one OR gate joining the parts (AND for clauses); a
//   part of one literal goes straight to the joining gate, and a one-part form has none;
// - И-НЕ (disjunctive forms) and ИЛИ-НЕ (conjunctive forms): the same by De Morgan's laws, every
//   gate a NAND (NOR), a lone literal entering the joining gate complemented, inverters NAND
//   (NOR) gates with tied inputs.
// Gates come inverters of arguments first, in argument order, then the parts' gates in part
// order, then the joining gate and an output inverter; no gate is left unused. A constant form
// (no parts, or a part without literals) gives the constant signal, no gate.
Netlist BuildNetlist(const TwoLevelForm& form, Basis basis, const NetlistOptions& options = {});

}  // namespace bulex
