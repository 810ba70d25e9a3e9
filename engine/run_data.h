#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cover_count.h"
#include "term.h"

namespace bulex {

// Member flags over the prime implicants (or, in the search, over the free implicants).
using CoverRow = std::vector<std::uint8_t>;

enum class GluingOutputMode { Short = 0, Full = 1 };

// The minimal conjunctive forms of the function a run minimised, read by De Morgan's laws off
// the minimal disjunctive forms of its negation.
struct ConjunctiveForms {
    std::vector<std::string> items;  // one formula per form: "Fмкнф1=(X3V-X1)•(-X2VX1)"
    int complexity = 0;              // the same for every form
    std::string resultText;  // the forms' lines and "Сложность: N", each ended by CR LF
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
    int minimalComplexity = 0;
    std::vector<std::string> coverItems;  // the formula of each minimal cover
    // Asked for by RunParams::conjunctiveForms; their lines end resultText.
    std::optional<ConjunctiveForms> conjunctiveForms;

    std::string gluingLog;   // the rank blocks, the prime implicants and the search's "k:"
    std::string resultText;  // the lines the result box gets, after a normal end only
};

struct RunParams {
    GluingOutputMode gluingMode = GluingOutputMode::Short;
    bool negate = false;  // minimise the negation: TargetValue "0"
    // Also minimise the other polarity and write the minimal conjunctive forms after the
    // disjunctive ones: a second pass of the same run, its tables not kept.
    bool conjunctiveForms = false;
    // The whole run's memory: gluing, tables, search and listing. Past it the run ends with
    // "Out of memory", or the search leaves its count of the minimal covers unfinished.
    std::size_t memoryBudgetBytes = std::size_t{1} << 30;
    // Functions of many arguments can have hundreds of thousands of minimal forms; this many
    // are listed (0: all), and all are counted.
    std::size_t maxListedCovers = 1000;
    // The work after which the search that keeps every tie gives way to the search for tables
    // of many alike covers (0: at once): both find the same covers; tests try each.
    long tiedSearchWork = 200000;
    // A search still working after this long starts the stop program; a shorter one never
    // shows its window.
    std::chrono::milliseconds stopProgramDelay{500};
};

}  // namespace bulex
