#include "system_covers.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>

namespace bulex {
namespace {

std::size_t At(int i) {
    return static_cast<std::size_t>(i);
}

}  // namespace

SystemTableIndex::SystemTableIndex(const SystemCoverQuestion& question)
    : rowsOf(At(question.outputCount)), uses(At(question.outputCount)) {
    for (std::size_t r = 0; r < question.rowOutputs.size(); ++r) {
        const int o = question.rowOutputs[r];
        rowsOf[At(o)].push_back(static_cast<int>(r));
        for (const int c : question.candidates[r])
            uses[At(o)].push_back(c);
    }
    for (std::vector<int>& columns : uses) {
        std::sort(columns.begin(), columns.end());
        columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
    }
}

std::vector<std::vector<int>> AssignOutputs(const SystemCoverQuestion& question,
                                            const SystemTableIndex& index,
                                            const std::vector<int>& chosen) {
    std::vector<std::vector<int>> outputColumns(At(question.outputCount));
    for (int o = 0; o < question.outputCount; ++o) {
        const std::vector<int>& rows = index.rowsOf[At(o)];
        const std::vector<int>& uses = index.uses[At(o)];
        std::vector<int> taken;
        for (const int c : chosen) {
            if (std::binary_search(uses.begin(), uses.end(), c))
                taken.push_back(c);
        }
        std::vector<int> coverCount(rows.size(), 0);
        const auto covers = [&](int c, std::size_t i) {
            const std::vector<int>& candidates = question.candidates[At(rows[i])];
            return std::binary_search(candidates.begin(), candidates.end(), c);
        };
        for (const int c : taken) {
            for (std::size_t i = 0; i < rows.size(); ++i)
                coverCount[i] += covers(c, i) ? 1 : 0;
        }
        for (std::size_t t = taken.size(); t-- > 0;) {
            bool needed = false;
            for (std::size_t i = 0; i < rows.size() && !needed; ++i)
                needed = covers(taken[t], i) && coverCount[i] == 1;
            if (needed)
                continue;
            for (std::size_t i = 0; i < rows.size(); ++i)
                coverCount[i] -= covers(taken[t], i) ? 1 : 0;
            taken.erase(taken.begin() + static_cast<std::ptrdiff_t>(t));
        }
        outputColumns[At(o)] = std::move(taken);
    }
    return outputColumns;
}

SystemCoverPick PickOf(const SystemCoverQuestion& question,
                       std::vector<std::vector<int>> outputColumns) {
    SystemCoverPick pick;
    for (std::vector<int>& taken : outputColumns) {
        std::sort(taken.begin(), taken.end());
        taken.erase(std::unique(taken.begin(), taken.end()), taken.end());
        pick.columns.insert(pick.columns.end(), taken.begin(), taken.end());
    }
    std::sort(pick.columns.begin(), pick.columns.end());
    pick.columns.erase(std::unique(pick.columns.begin(), pick.columns.end()), pick.columns.end());
    for (std::vector<int>& taken : outputColumns) {
        for (int& c : taken)
            c = static_cast<int>(std::lower_bound(pick.columns.begin(), pick.columns.end(), c) -
                                 pick.columns.begin());
    }
    pick.outputTerms = std::move(outputColumns);
    std::vector<Term> terms;
    for (const int c : pick.columns)
        terms.push_back(question.columnTerms[At(c)]);
    pick.measures = MeasureSystem(terms, pick.outputTerms);
    return pick;
}

std::vector<int> GreedyColumns(const SystemCoverQuestion& question) {
    const std::size_t columns = question.columnTerms.size();
    std::vector<std::vector<int>> rowsOfColumn(columns);
    for (std::size_t r = 0; r < question.candidates.size(); ++r) {
        for (const int c : question.candidates[r])
            rowsOfColumn[At(c)].push_back(static_cast<int>(r));
    }
    std::vector<std::uint8_t> covered(question.candidates.size(), 0);
    std::size_t left = question.candidates.size();
    std::vector<int> chosen;
    while (left > 0) {
        int best = -1;
        double bestRatio = 0;
        for (std::size_t c = 0; c < columns; ++c) {
            int fresh = 0;
            for (const int r : rowsOfColumn[c])
                fresh += covered[At(r)] ? 0 : 1;
            const double ratio = fresh / (1.0 + LiteralCount(question.columnTerms[c]));
            if (fresh > 0 && ratio > bestRatio) {
                best = static_cast<int>(c);
                bestRatio = ratio;
            }
        }
        assert(best >= 0);
        chosen.push_back(best);
        for (const int r : rowsOfColumn[At(best)]) {
            left -= covered[At(r)] ? 0u : 1u;
            covered[At(r)] = 1;
        }
    }
    return chosen;
}

}  // namespace bulex
