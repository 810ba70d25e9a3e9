#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "engine/system/function_system.h"
#include "engine/system/system_cost.h"
#include "engine/system/system_run.h"

namespace bulex {

// A minimised system of functions as a section of the exported page, <section id="system">
// under the heading "Система функций", in the process page's manner (its style, every text
// escaped, void elements closed):
//   the truth table (#system-truth): per set its number, its digits and each output's value
//   under the output's name;
//   the multiple-output prime implicants (#system-primes): the term with the names and as a
//   cube ("01x"), and the outputs it serves; the chosen cover's rows yellow;
//   the cover table (#system-cover): a row per output and set where the output is 1, a column
//   per prime, "V" where the prime covers the row; the core's columns marked "*" in the row
//   "Ядро" (class "core"), the chosen cover's columns yellow as the process page's chosen cover;
//   the result lines (#system-result), and with `negation`, the forms of the negated system,
//   each output's conjunctive form by De Morgan's laws (#system-cnf).
// `forms` and `negation` are of `system` and of NegatedSystem(system). A page that holds the
// section needs SystemStyleRules() in its style. The section reaches `out` in pieces of some
// tens of kilobytes: the cover table of 64 outputs may hold millions of cells.
void WriteSystemHtml(std::ostream& out, const FunctionSystem& system,
                     const SystemMinimisation& forms, SystemCost cost,
                     const std::optional<SystemMinimisation>& negation);

// The rules the section's classes need beyond the process page's style.
std::string SystemStyleRules();

// The section as a whole self-contained page with the process page's head and style.
void WriteSystemPage(std::ostream& out, const FunctionSystem& system,
                     const SystemMinimisation& forms, SystemCost cost,
                     const std::optional<SystemMinimisation>& negation);

}  // namespace bulex
