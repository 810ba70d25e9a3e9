#pragma once

#include <string>
#include <vector>

#include "function_system.h"
#include "system_run.h"

namespace bulex {

// The result box's lines for a minimised system, each ended by CR LF:
//   "S=(-X1•X2)V(X1•-X2)" per output under its name, as the single form is written ("0" and
//   "1" for the constants);
//   "Общие конъюнкции: (X1•X2) — S, C" where some term serves several outputs;
//   "Конъюнкций: 3, букв: 6, цена: 8. Минимум доказан." or, where it is not proved,
//   "... Исчерпан предел времени: это лучшее найденное, минимум по цене не доказан; нижняя
//   граница цены: 7.".
std::string SystemResultText(const FunctionSystem& system, const SystemMinimisation& forms,
                             SystemCost cost);

// The form of output `output` as its line writes it, without the name: "(-X1•X2)V(X1•-X2)".
std::string SystemOutputForm(const FunctionSystem& system, const SystemMinimisation& forms,
                             int output);

// "S, C": the names of the outputs in `outputs`, output 1 first; empty for none.
std::string SystemOutputNames(const FunctionSystem& system, OutputSet outputs);

// The term with the argument names as the forms write it, "-X3•X1"; "1" for the term without
// letters.
std::string SystemTermText(Term term, const std::vector<std::string>& names);

// Output `output`'s conjunctive form read off `negation`, the negated system minimised, as the
// single run's conjunctive forms write their clauses: each term of the negated output negated
// by De Morgan's laws, "(X3V-X1)•(-X2VX1)"; "1" where the negated output has no terms, "0"
// where it takes the term without letters. Without the name, as SystemOutputForm.
std::string SystemConjunctiveForm(const FunctionSystem& system, const SystemMinimisation& negation,
                                  int output);

}  // namespace bulex
