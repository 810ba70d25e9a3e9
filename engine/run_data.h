#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cover_count.h"
#include "memory_budget.h"
#include "run_params.h"
#include "search/search_params.h"
#include "term.h"

namespace bulex {

// Member flags over the prime implicants (or, in the search, over the free implicants).
using CoverRow = std::vector<std::uint8_t>;

// What a cover takes as a row of flags over `implicants` prime implicants, in a list that
// was reserved at its length.
inline std::size_t CoverRowBytes(std::size_t implicants) {
    return sizeof(CoverRow) + HeapBlockBytes(implicants);
}

// The minimal conjunctive forms of the function a run minimised, read by De Morgan's laws off
// the minimal disjunctive forms of its negation.
struct ConjunctiveForms {
    std::vector<std::string> items;  // one formula per form: "Fмкнф1=(X3V-X1)•(-X2VX1)"
    int complexity = 0;              // the same for every form
    std::string resultText;  // the forms' lines and "Сложность: N", each ended by CR LF
    // The negation's prime implicants and its listed minimal covers over them: form k's clauses
    // are the negations of the implicants that covers[k] flags, in implicant order.
    std::vector<Term> negationImplicants;
    std::vector<CoverRow> covers;
};

// What a run computed; it stays after the run for the process window and the command-line
// program. Lists are 0-based here; the texts shown to the user number them from 1.
struct RunData {
    int n = 0;
    std::vector<std::string> names;  // the header row at the run's start
    char targetValue = '1';          // '1', or '0' when the negation is minimised
    GluingOutputMode gluingMode = GluingOutputMode::Short;

    std::vector<int> termSets;    // set numbers valued TargetValue or "-", ascending
    std::vector<int> targetSets;  // set numbers valued TargetValue, ascending
    std::vector<Term> initialTerms;
    std::vector<Term> targetTerms;

    // Column c of the gluing table holds the terms of rank n - c; column 0 is initialTerms.
    std::vector<std::vector<Term>> gluingColumns;
    std::vector<Term> gluedTerms;  // every column after the first, in order

    std::vector<Term> primeImplicants;
    // coverMatrix[i][k]: implicant i covers target set k.
    std::vector<std::vector<std::uint8_t>> coverMatrix;

    std::vector<std::uint8_t> implicantOutsideCore;  // per implicant: 1 outside the core
    std::vector<std::uint8_t> setOpen;               // per target set: 1 not covered by the core
    int freeImplicantCount = 0;                      // K
    int openSetCount = 0;                            // R
    std::vector<Term> freeImplicants;
    std::vector<std::vector<std::uint8_t>> reducedMatrix;  // K rows by R flags

    std::optional<double> combinationTotal;  // 2^K - 1 when a search ran
    std::vector<CoverRow> minimalCovers;     // the listed ones, rows of prime-implicant flags
    // All of them, listed or not; nullopt when they could not be counted within the memory
    // budget (the listed ones and their complexity are exact all the same).
    std::optional<CoverCount> minimalCoverCount;
    std::optional<SearchStats> searchStats;  // what settled the search, where one ran
    int minimalComplexity = 0;
    std::vector<std::string> coverItems;  // the formula of each minimal cover
    // Asked for by RunParams::conjunctiveForms; their lines end resultText.
    std::optional<ConjunctiveForms> conjunctiveForms;

    std::string gluingLog;   // the rank blocks, the prime implicants and the search's "k:"
    std::string resultText;  // the lines the result box gets, after a normal end only
};

}  // namespace bulex
