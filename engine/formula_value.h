#pragma once

#include <bitset>
#include <string>

#include "formula.h"

namespace bulex {

// One flag per input set of up to eight arguments: flag s belongs to set number s.
using SetFlags = std::bitset<256>;

// The sets of n arguments (1..8) on which the formula is 1. The formula's argument index a is
// argument a + 1 of n, bit n - 1 - a of the set number; every index must be below n.
SetFlags FormulaTrueSets(const Formula& formula, int n);

// The value column of a function of n arguments, set 0 first: "-" on the `dontCare` sets,
// else "1" on the `trueSets` and "0" elsewhere.
std::string ValueColumn(const SetFlags& trueSets, const SetFlags& dontCare, int n);

}  // namespace bulex
