#pragma once

// References for systems of functions that share nothing with the engine but Term and
// FunctionSystem: the multiple-output primes by trying all 3^n terms, the cover table's rows
// from the columns, both costs computed from their definitions, and the checks that a
// minimised system's forms are the system's functions.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/system/function_system.h"
#include "engine/system/system_run.h"
#include "engine/term.h"
#include "tests/support/system_families.h"

namespace bulex::test {

// A system as a failing test shows it: its name and columns.
inline void PrintTo(const NamedSystem& s, std::ostream* out) {
    *out << s.name << " {";
    for (const std::string& column : s.system.outputs)
        *out << " " << column;
    *out << " }";
}

inline int LiteralsOf(Term t) {
    return std::popcount(static_cast<unsigned>(t.mask));
}

inline char Cell(const FunctionSystem& system, int output, int set) {
    return system.outputs[static_cast<std::size_t>(output)][static_cast<std::size_t>(set)];
}

inline OutputSet AllOutputs(const FunctionSystem& system) {
    return system.OutputCount() == 64 ? ~OutputSet{0} : OutputBit(system.OutputCount()) - 1;
}

// Per set, the outputs that take `value` on it.
inline std::vector<OutputSet> OutputsValued(const FunctionSystem& system, char value) {
    std::vector<OutputSet> valued(std::size_t{1} << system.n, 0);
    for (int o = 0; o < system.OutputCount(); ++o) {
        for (int set = 0; set < (1 << system.n); ++set) {
            if (Cell(system, o, set) == value)
                valued[static_cast<std::size_t>(set)] |= OutputBit(o);
        }
    }
    return valued;
}

// Calls visit(set) for every set the term holds.
template <typename Visit>
void ForEachSet(Term t, int n, Visit visit) {
    const unsigned free = ((1u << n) - 1) & ~static_cast<unsigned>(t.mask);
    for (unsigned sub = free;; sub = (sub - 1) & free) {
        visit(static_cast<int>(t.value | sub));
        if (sub == 0)
            return;
    }
}

// Every term of n arguments, each once.
inline std::vector<Term> AllTerms(int n) {
    std::vector<Term> terms;
    const unsigned all = (1u << n) - 1;
    for (unsigned mask = 0; mask <= all; ++mask) {
        for (unsigned value = mask;; value = (value - 1) & mask) {
            terms.push_back(
                Term{static_cast<std::uint8_t>(mask), static_cast<std::uint8_t>(value)});
            if (value == 0)
                break;
        }
    }
    return terms;
}

struct ReferenceImplicant {
    Term term;
    OutputSet outputs = 0;  // every output of which the term is an implicant
};

// The outputs of which `t` is an implicant: none of its sets is 0 for them.
inline OutputSet ServedOutputs(const FunctionSystem& system, const std::vector<OutputSet>& zeros,
                               Term t) {
    OutputSet hit = 0;
    ForEachSet(t, system.n, [&](int set) { hit |= zeros[static_cast<std::size_t>(set)]; });
    return AllOutputs(system) & ~hit;
}

// The sets of a term, ascending: the key of the order every table of the system uses.
inline std::vector<int> SetsOf(Term t, int n) {
    std::vector<int> sets;
    ForEachSet(t, n, [&](int set) { sets.push_back(set); });
    std::sort(sets.begin(), sets.end());
    return sets;
}

// The multiple-output primes that serve some output on a set where it is 1, by trying all 3^n
// terms: a term is prime when dropping any one of its literals loses an output (a larger term
// serves fewer outputs, so one literal decides). Fewer literals first, then by the term's
// sets, the first set first.
inline std::vector<ReferenceImplicant> ReferencePrimes(const FunctionSystem& system) {
    const std::vector<OutputSet> zeros = OutputsValued(system, '0');
    const std::vector<OutputSet> ones = OutputsValued(system, '1');
    std::vector<ReferenceImplicant> primes;
    for (const Term t : AllTerms(system.n)) {
        const OutputSet served = ServedOutputs(system, zeros, t);
        OutputSet onSomeOne = 0;
        ForEachSet(t, system.n, [&](int set) { onSomeOne |= ones[static_cast<std::size_t>(set)]; });
        if ((served & onSomeOne) == 0)
            continue;
        bool prime = true;
        for (unsigned rest = t.mask; prime && rest != 0; rest &= rest - 1) {
            const auto bit = static_cast<std::uint8_t>(rest & (0u - rest));
            const Term larger{static_cast<std::uint8_t>(t.mask & ~bit),
                              static_cast<std::uint8_t>(t.value & ~bit)};
            prime = ServedOutputs(system, zeros, larger) != served;
        }
        if (prime)
            primes.push_back({t, served});
    }
    std::vector<std::pair<std::tuple<int, std::vector<int>>, ReferenceImplicant>> keyed;
    for (const ReferenceImplicant& p : primes)
        keyed.push_back({{LiteralsOf(p.term), SetsOf(p.term, system.n)}, p});
    std::sort(keyed.begin(), keyed.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    primes.clear();
    for (const auto& [key, p] : keyed)
        primes.push_back(p);
    return primes;
}

// The cover table's rows: (output, set) where the output is 1, output by output.
inline std::vector<SystemRow> ReferenceRows(const FunctionSystem& system) {
    std::vector<SystemRow> rows;
    for (int o = 0; o < system.OutputCount(); ++o) {
        for (int set = 0; set < (1 << system.n); ++set) {
            if (Cell(system, o, set) == '1')
                rows.push_back({o, set});
        }
    }
    return rows;
}

struct ReferenceMeasures {
    int terms = 0;
    int literals = 0;
    int price = 0;

    friend bool operator==(const ReferenceMeasures&, const ReferenceMeasures&) = default;
};

// Both costs of a system of forms, from their definitions: the distinct terms and their
// literals; the price counts the literals of each distinct term of two or more once, and per
// output its number of terms when it has several, 1 for a lone term of fewer than two.
inline ReferenceMeasures MeasuresOf(const std::vector<std::vector<Term>>& outputTerms) {
    std::vector<Term> distinct;
    ReferenceMeasures measures;
    for (const std::vector<Term>& terms : outputTerms) {
        for (const Term t : terms) {
            if (std::find(distinct.begin(), distinct.end(), t) == distinct.end())
                distinct.push_back(t);
        }
        if (terms.size() > 1)
            measures.price += static_cast<int>(terms.size());
        else if (terms.size() == 1 && LiteralsOf(terms.front()) < 2)
            measures.price += 1;
    }
    for (const Term t : distinct) {
        measures.literals += LiteralsOf(t);
        if (LiteralsOf(t) >= 2)
            measures.price += LiteralsOf(t);
    }
    measures.terms = static_cast<int>(distinct.size());
    return measures;
}

inline std::vector<std::vector<Term>> OutputForms(const SystemMinimisation& forms, int outputs) {
    std::vector<std::vector<Term>> terms;
    for (int o = 0; o < outputs; ++o)
        terms.push_back(forms.OutputTerms(o));
    return terms;
}

inline std::ostream& operator<<(std::ostream& out, const ReferenceMeasures& m) {
    return out << "{terms " << m.terms << ", literals " << m.literals << ", price " << m.price
               << "}";
}

// Every output's form equals its column wherever the column is not '-' (`negated`: the
// column negated), its terms are implicants, and the cover's measures are its own.
inline void ExpectFormsAreTheSystem(const FunctionSystem& system, const SystemMinimisation& forms,
                                    bool negated = false) {
    for (int o = 0; o < system.OutputCount(); ++o) {
        const std::vector<Term> terms = forms.OutputTerms(o);
        for (int set = 0; set < (1 << system.n); ++set) {
            const char cell = Cell(system, o, set);
            if (cell == '-')
                continue;
            const bool value =
                std::any_of(terms.begin(), terms.end(), [&](Term t) { return CoversSet(t, set); });
            EXPECT_EQ(value, (cell == '1') != negated)
                << system.outputNames[static_cast<std::size_t>(o)] << " on set " << set;
        }
    }
    const SystemMeasures& m = forms.cover.measures;
    EXPECT_EQ((ReferenceMeasures{m.termCount, m.literalCount, m.price}),
              MeasuresOf(OutputForms(forms, system.OutputCount())));
    EXPECT_EQ(forms.Terms().size(), forms.cover.columns.size());
}

}  // namespace bulex::test
