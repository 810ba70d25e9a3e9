#pragma once

// The least costs of a system as 0-1 programs in LP format, written from the costs'
// definitions over the reference primes (only those that hold some row).
//
// Price: x_t takes term t, y_t_o gives it to output o (where it serves o on a 1-set), w_o
// marks an output that takes one lone term of two or more literals:
//   minimise  sum_t lit2(t) x_t + sum_o (sum_t y_t_o - w_o)
//   each row (o, s):  sum of y_t_o over the terms t holding s  >= 1
//   y_t_o <= x_t  (only where lit2(t) > 0: x_t costs nothing else)
//   w_o <= sum of y_t_o over the terms of two or more literals
//   sum_t y_t_o + (K_o - 1) w_o <= K_o  (w_o = 1 leaves o one term; K_o its candidates)
// with lit2(t) the literals of t when two or more, else 0. An output of k terms then costs k,
// less 1 when it is one term of two or more literals: its definition.
//
// Terms: the fewest terms covering every row, then, with at most that many, the fewest
// literals: two programs.

#include <optional>
#include <string>
#include <vector>

#include "engine/system/function_system.h"
#include "system_reference.h"
#include "tests/support/cbc_solver.h"

namespace bulex::test {

// The rows and, per row, the primes that hold it.
struct ReferenceTable {
    std::vector<ReferenceImplicant> primes;
    std::vector<SystemRow> rows;
    std::vector<std::vector<std::size_t>> holders;
};

inline ReferenceTable ReferenceTableOf(const FunctionSystem& system) {
    ReferenceTable table{ReferencePrimes(system), ReferenceRows(system), {}};
    for (const SystemRow& row : table.rows) {
        std::vector<std::size_t> holders;
        for (std::size_t p = 0; p < table.primes.size(); ++p) {
            if ((table.primes[p].outputs & OutputBit(row.output)) != 0 &&
                CoversSet(table.primes[p].term, row.set))
                holders.push_back(p);
        }
        table.holders.push_back(std::move(holders));
    }
    return table;
}

inline std::string TermVariable(std::size_t p) {
    return "x" + std::to_string(p);
}
inline std::string GivenVariable(std::size_t p, int output) {
    return "y" + std::to_string(p) + "_" + std::to_string(output);
}
inline std::string LoneVariable(int output) {
    return "w" + std::to_string(output);
}

inline int Lit2(Term t) {
    return LiteralsOf(t) >= 2 ? LiteralsOf(t) : 0;
}

// Both need some row: a system without one costs 0.
inline std::string PriceModel(const FunctionSystem& system, const ReferenceTable& table) {
    const std::size_t primeCount = table.primes.size();
    // given[p][o]: term p may go to output o.
    std::vector<std::vector<bool>> given(primeCount,
                                         std::vector<bool>(system.outputs.size(), false));
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        for (const std::size_t p : table.holders[r])
            given[p][static_cast<std::size_t>(table.rows[r].output)] = true;
    }
    LpSum objective;
    LpBinaries binaries;
    std::string constraints;
    for (std::size_t p = 0; p < primeCount; ++p) {
        const int lit2 = Lit2(table.primes[p].term);
        if (lit2 > 0) {
            objective.Add(lit2, TermVariable(p));
            binaries.Add(TermVariable(p));
        }
        for (int o = 0; o < system.OutputCount(); ++o) {
            if (!given[p][static_cast<std::size_t>(o)])
                continue;
            objective.Add(1, GivenVariable(p, o));
            binaries.Add(GivenVariable(p, o));
            if (lit2 > 0) {
                constraints += " u" + std::to_string(p) + "_" + std::to_string(o) + ": + 1 " +
                               GivenVariable(p, o) + " - 1 " + TermVariable(p) + " <= 0\n";
            }
        }
    }
    for (int o = 0; o < system.OutputCount(); ++o) {
        LpSum all, notLarge;
        long candidates = 0;
        for (std::size_t p = 0; p < primeCount; ++p) {
            if (!given[p][static_cast<std::size_t>(o)])
                continue;
            ++candidates;
            all.Add(1, GivenVariable(p, o));
            if (Lit2(table.primes[p].term) > 0)
                notLarge.Add(-1, GivenVariable(p, o));
        }
        if (notLarge.Empty())
            continue;
        objective.Add(-1, LoneVariable(o));
        binaries.Add(LoneVariable(o));
        constraints +=
            " b" + std::to_string(o) + ": + 1 " + LoneVariable(o) + notLarge.Text() + " <= 0\n";
        if (candidates > 1) {
            constraints += " l" + std::to_string(o) + ":" + all.Text() + " + " +
                           std::to_string(candidates - 1) + " " + LoneVariable(o) +
                           " <= " + std::to_string(candidates) + "\n";
        }
    }
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        LpSum held;
        for (const std::size_t p : table.holders[r])
            held.Add(1, GivenVariable(p, table.rows[r].output));
        constraints += " r" + std::to_string(r) + ":" + held.Text() + " >= 1\n";
    }
    return "Minimize\n obj:" + objective.Text() + "\nSubject To\n" + constraints + "Binary\n" +
           binaries.Text() + "\nEnd\n";
}

// The fewest terms, or with `maxTerms` the fewest literals of at most that many terms.
inline std::string TermsModel(const ReferenceTable& table, std::optional<long> maxTerms) {
    LpSum objective, count;
    LpBinaries binaries;
    for (std::size_t p = 0; p < table.primes.size(); ++p) {
        objective.Add(maxTerms ? LiteralsOf(table.primes[p].term) : 1, TermVariable(p));
        count.Add(1, TermVariable(p));
        binaries.Add(TermVariable(p));
    }
    std::string constraints;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        LpSum held;
        for (const std::size_t p : table.holders[r])
            held.Add(1, TermVariable(p));
        constraints += " r" + std::to_string(r) + ":" + held.Text() + " >= 1\n";
    }
    if (maxTerms)
        constraints += " n:" + count.Text() + " <= " + std::to_string(*maxTerms) + "\n";
    // Literals of none but the constant term: an objective of no terms is no LP text.
    const std::string objectiveText =
        objective.Empty() ? " 0 " + TermVariable(0) : objective.Text();
    return "Minimize\n obj:" + objectiveText + "\nSubject To\n" + constraints + "Binary\n" +
           binaries.Text() + "\nEnd\n";
}

}  // namespace bulex::test
