/*
 * Sorts the input sets of a truth table by their value cell, either just counting them or filling
 * the run's lists. A set with the target value goes into both the term and the target lists, while
 * one marked "-" joins the term lists, so it can serve in terms without being a target. Set
 * numbers and terms are appended together, which keeps each pair of lists matched by index.
 */
#include "function_lists.h"

namespace bulex {

namespace {

bool IsTarget(const std::string& value, char targetValue) {
    return value.size() == 1 && value[0] == targetValue;
}

bool IsTermSet(const std::string& value, char targetValue) {
    return IsTarget(value, targetValue) || value == "-";
}

// The argument digits are read from the table's cells, as the user sees them; a fresh table
// holds each set's own digits there.
Term TermOfRow(const TruthTable& table, int row) {
    const int n = table.ArgumentCount();
    // All n arguments are fixed at first: n = 3 gives mask 7, and n = 8 gives 255, the most a byte
    // holds.
    Term term{static_cast<std::uint8_t>((1u << n) - 1), 0};
    for (int j = 1; j <= n; ++j) {
        // Any cell text other than exactly "1" leaves the bit at 0.
        if (table.Text(row, j) == "1")
            term.value |= ArgumentBit(n, j);
    }
    return term;
}

}  // namespace

SetCounts CountSets(const TruthTable& table, char targetValue) {
    SetCounts counts;
    const int sets = 1 << table.ArgumentCount();
    for (int set = 0; set < sets; ++set) {
        const std::string& value = table.Value(set);
        if (IsTermSet(value, targetValue))
            ++counts.termSetCount;
        if (IsTarget(value, targetValue))
            ++counts.targetSetCount;
    }
    return counts;
}

void BuildFunctionLists(const TruthTable& table, RunData& data) {
    data.n = table.ArgumentCount();
    data.names = table.HeaderNames();
    // The lists are appended to below, so results of an earlier run must go first.
    data.termSets.clear();
    data.targetSets.clear();
    data.initialTerms.clear();
    data.targetTerms.clear();
    const int sets = 1 << data.n;
    for (int set = 0; set < sets; ++set) {
        const std::string& value = table.Value(set);
        if (IsTermSet(value, data.targetValue)) {
            data.termSets.push_back(set);
            // Set s is read from table row s + 1.
            data.initialTerms.push_back(TermOfRow(table, set + 1));
        }
        if (IsTarget(value, data.targetValue)) {
            data.targetSets.push_back(set);
            data.targetTerms.push_back(TermOfRow(table, set + 1));
        }
    }
}

}  // namespace bulex
