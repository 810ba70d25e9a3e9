#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bulex {

// A product term over up to eight arguments. Argument j (1-based) of n is bit n - j, so
// argument 1 is the most significant bit of the set number.
struct Term {
    std::uint8_t mask = 0;   // 1 where the argument occurs in the term
    std::uint8_t value = 0;  // the argument's value where mask is 1; 0 elsewhere

    friend bool operator==(Term, Term) = default;
};

inline std::uint8_t ArgumentBit(int n, int j) {
    return static_cast<std::uint8_t>(1u << (n - j));
}

// The minterm of set number `set` among n arguments.
inline Term SetTerm(int n, int set) {
    return Term{static_cast<std::uint8_t>((1u << n) - 1), static_cast<std::uint8_t>(set)};
}

// Number of literals (positions other than "x").
int LiteralCount(Term t);

// True when every set of b is a set of a: a's fixed positions are fixed alike in b.
inline bool Covers(Term a, Term b) {
    return (a.mask & ~b.mask) == 0 && ((a.value ^ b.value) & a.mask) == 0;
}

// True when the term holds the input set numbered `set`.
inline bool CoversSet(Term t, int set) {
    return ((t.value ^ set) & t.mask) == 0;
}

// The n symbols "1", "0", "x" joined, argument 1 first: "01x1".
std::string TermString(Term t, int n);
// Appends TermString(t, n) to `out`.
void AppendTermString(std::string& out, Term t, int n);

// The term written with the argument names, literals joined by "•", negation as a leading "-":
// "-X3•X1". names[0] names argument 1. A term without literals gives the empty text.
std::string TermText(Term t, const std::vector<std::string>& names);

// The negation of the term as a clause, by De Morgan's laws: every literal negated, joined by
// "V": "X3V-X1" for -X3•X1. names[0] names argument 1.
std::string NegatedTermClause(Term t, const std::vector<std::string>& names);

}  // namespace bulex
