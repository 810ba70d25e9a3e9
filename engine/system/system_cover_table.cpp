#include "system_cover_table.h"

namespace bulex {

bool SystemCoverTable::CoversRow(int column, const SystemRow& row) const {
    const SystemImplicant& prime = primes[static_cast<std::size_t>(column)];
    return (prime.outputs & OutputBit(row.output)) != 0 && CoversSet(prime.term, row.set);
}

SystemCoverTable BuildSystemCoverTable(const FunctionSystem& system) {
    SystemCoverTable table;
    table.n = system.n;
    table.outputCount = system.OutputCount();
    table.primes = SystemPrimeImplicants(system);
    const int columns = static_cast<int>(table.primes.size());
    for (int o = 0; o < table.outputCount; ++o) {
        const std::string& column = system.outputs[static_cast<std::size_t>(o)];
        for (int set = 0; set < (1 << system.n); ++set) {
            if (column[static_cast<std::size_t>(set)] != '1')
                continue;
            const SystemRow row{o, set};
            std::vector<int> candidates;
            for (int c = 0; c < columns; ++c) {
                if (table.CoversRow(c, row))
                    candidates.push_back(c);
            }
            table.rows.push_back(row);
            table.candidates.push_back(std::move(candidates));
        }
    }
    std::vector<int> firstAloneRow(static_cast<std::size_t>(columns), -1);
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        if (table.candidates[r].size() == 1) {
            int& first = firstAloneRow[static_cast<std::size_t>(table.candidates[r][0])];
            if (first < 0)
                first = static_cast<int>(r);
        }
    }
    for (int c = 0; c < columns; ++c) {
        if (firstAloneRow[static_cast<std::size_t>(c)] >= 0) {
            table.core.push_back(c);
            table.coreRows.push_back(firstAloneRow[static_cast<std::size_t>(c)]);
        }
    }
    return table;
}

}  // namespace bulex
