#include "absorption.h"

#include "index_grouping.h"

namespace bulex {

namespace {

std::size_t Key(Term t) {
    return static_cast<std::size_t>(t.mask) << 8 | t.value;
}

// Strikes, in both gluing tables, every cell that holds one of the absorbed terms. A term's
// copies all lie in the column of its rank: Grid11 keeps the gluing order, Grid21 the grouped
// order.
void StrikeAbsorbedCells(const RunData& data, const std::vector<bool>& absorbed,
                         ProcessTables& tables) {
    for (std::size_t c = 0; c < data.gluingColumns.size(); ++c) {
        const int column = static_cast<int>(c);
        const auto& terms = data.gluingColumns[c];
        for (std::size_t k = 0; k < terms.size(); ++k) {
            if (absorbed[Key(terms[k])])
                tables.Grid11.SetStruck(static_cast<int>(k) + 1, column, true);
        }
        const auto lines = GroupColumn(terms, data.targetValue);
        for (std::size_t k = 0; k < lines.size(); ++k) {
            if (lines[k] && absorbed[Key(*lines[k])]) {
                tables.Grid21.SetStruck(static_cast<int>(k) + 1, column, true);
            }
        }
    }
}

}  // namespace

void AbsorbTerms(RunData& data, ProcessTables& tables, RunHost& host, ProgressBar& bar) {
    std::vector<Term> allTerms = data.initialTerms;
    allTerms.insert(allTerms.end(), data.gluedTerms.begin(), data.gluedTerms.end());

    host.SetStageLabel("Поглощение...");
    bar.SetMaximum(static_cast<int>(allTerms.size()) + 1);
    bar.SetValue(1);

    // Sweeping from the last term down, a term is absorbed exactly when a later term that
    // survives covers it, since only later terms can absorb and they are settled first.
    std::vector<Term> survivors;  // in descending position
    std::vector<bool> absorbed(1u << 16);
    for (std::size_t a = allTerms.size(); a-- > 0;) {
        if (a >= 1)
            bar.Advance();
        const Term term = allTerms[a];
        bool covered = false;
        for (const Term survivor : survivors) {
            if (Covers(survivor, term)) {
                covered = true;
                break;
            }
        }
        if (covered) {
            absorbed[Key(term)] = true;
        } else {
            survivors.push_back(term);
        }
    }
    StrikeAbsorbedCells(data, absorbed, tables);

    data.primeImplicants.assign(survivors.rbegin(), survivors.rend());
    std::string block = "Импл.:\r\n";
    for (const Term t : data.primeImplicants)
        block += TermString(t, data.n) + "\r\n";
    host.AppendLog(block);
}

}  // namespace bulex
