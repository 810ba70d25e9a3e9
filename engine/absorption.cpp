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
                         ProcessTables& tables, StopCheck& stop) {
    for (std::size_t c = 0; c < data.gluingColumns.size(); ++c) {
        const int column = static_cast<int>(c);
        const auto& terms = data.gluingColumns[c];
        auto groupedLine = GroupedLayout(terms, data.targetValue).first;
        for (std::size_t k = 0; k < terms.size(); ++k) {
            stop.Poll();
            const auto group = static_cast<std::size_t>(GroupNumber(terms[k], data.targetValue));
            const std::size_t line = groupedLine[group]++;
            if (!absorbed[Key(terms[k])])
                continue;
            tables.Grid11.SetStruck(static_cast<int>(k) + 1, column, true);
            tables.Grid21.SetStruck(static_cast<int>(line) + 1, column, true);
        }
    }
}

}  // namespace

void AbsorbTerms(RunData& data, ProcessTables& tables, const StageContext& context) {
    RunHost& host = context.host;
    ProgressBar& bar = context.bar;
    StopCheck& stop = context.stop;
    // AllTerms: the initial terms, then the glued ones, read in place.
    const std::size_t initial = data.initialTerms.size();
    const std::size_t total = initial + data.gluedTerms.size();
    const auto termAt = [&](std::size_t a) {
        return a < initial ? data.initialTerms[a] : data.gluedTerms[a - initial];
    };

    host.SetStageLabel("Поглощение...");
    bar.SetMaximum(static_cast<int>(total) + 1);
    bar.SetValue(1);

    // Sweeping from the last term down, a term is absorbed exactly when a later term that
    // survives covers it, since only later terms can absorb and they are settled first. A
    // repeat of a term already met is absorbed (by that copy, or by what absorbed it), so only
    // the first meeting of each distinct term is compared: the work is the list's length plus
    // distinct terms times survivors, however many repeats full output keeps.
    std::vector<Term> survivors;  // in descending position
    std::vector<bool> met(1u << 16);
    std::vector<bool> absorbed(1u << 16);
    for (std::size_t a = total; a-- > 0;) {
        if (a >= 1)
            bar.Advance();
        stop.Poll();
        const Term term = termAt(a);
        const std::size_t key = Key(term);
        if (met[key]) {
            absorbed[key] = true;
            continue;
        }
        met[key] = true;
        bool covered = false;
        for (const Term survivor : survivors) {
            if (Covers(survivor, term)) {
                covered = true;
                break;
            }
        }
        if (covered) {
            absorbed[key] = true;
        } else {
            survivors.push_back(term);
        }
    }
    if (context.params.drawTables)
        StrikeAbsorbedCells(data, absorbed, tables, stop);

    data.primeImplicants.assign(survivors.rbegin(), survivors.rend());
    std::string block = "Импл.:\r\n";
    for (const Term t : data.primeImplicants)
        block += TermString(t, data.n) + "\r\n";
    data.gluingLog += block;
}

}  // namespace bulex
