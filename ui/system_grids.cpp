#include "system_grids.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/system/system_text.h"

namespace bulex::ui {
namespace {

std::size_t At(int i) {
    return static_cast<std::size_t>(i);
}

void SetShape(Grid& grid, int rows, int cols, int fixedCols) {
    grid.SetCols(cols);
    grid.SetRows(rows);
    grid.SetFixedRows(1);
    grid.SetFixedCols(fixedCols);
    for (int c = 0; c < cols; ++c)
        grid.SetColAlignment(c, kAlignCentre);
}

// Per output, per prime (column of the table): whether the output's form takes it.
std::vector<std::vector<bool>> FormsTake(const SystemMinimisation& forms) {
    const SystemCover& cover = forms.cover;
    std::vector<std::vector<bool>> takes(At(forms.table.outputCount),
                                         std::vector<bool>(forms.table.primes.size(), false));
    for (std::size_t o = 0; o < cover.outputTerms.size() && o < takes.size(); ++o) {
        for (const int position : cover.outputTerms[o])
            takes[o][At(cover.columns[At(position)])] = true;
    }
    return takes;
}

// The colour of prime `column`'s header: the core's, the rest of the cover's, or none.
Rgb PrimeHeaderColour(const SystemMinimisation& forms, int column) {
    if (std::ranges::binary_search(forms.table.core, column))
        return kCoreColour;
    if (std::ranges::binary_search(forms.cover.columns, column))
        return kYellow;
    return kDefaultColour;
}

}  // namespace

Grid SystemGluingGrid(const FunctionSystem& system, const SystemGluing& gluing) {
    Grid grid;
    const int cols = static_cast<int>(gluing.columns.size());
    std::size_t longest = 0;
    for (const auto& column : gluing.columns)
        longest = std::max(longest, column.size());
    if (cols == 0)
        return grid;
    SetShape(grid, static_cast<int>(longest) + 1, cols, 0);
    for (int c = 0; c < cols; ++c) {
        // The same heading as the single function's gluing tables.
        grid.SetText(0, c,
                     QCoreApplication::translate("ResultLines", "%1-й ранг")
                         .arg(system.n - c)
                         .toStdString());
        const auto& terms = gluing.columns[At(c)];
        for (std::size_t k = 0; k < terms.size(); ++k) {
            const int row = static_cast<int>(k) + 1;
            grid.SetText(row, c,
                         TermString(terms[k].term, system.n) + ": " +
                             SystemOutputNames(system, terms[k].outputs));
            const bool prime = k < gluing.prime[At(c)].size() && gluing.prime[At(c)][k] != 0;
            grid.SetStruck(row, c, !prime);
        }
    }
    return grid;
}

Grid SystemImplicantGrid(const FunctionSystem& system, const SystemMinimisation& forms) {
    Grid grid;
    const std::vector<SystemImplicant>& primes = forms.table.primes;
    const int outputs = system.OutputCount();
    SetShape(grid, static_cast<int>(primes.size()) + 1, outputs + 2, 1);
    grid.SetText(0, 0, QCoreApplication::translate("SystemGrids", "Импликанта").toStdString());
    grid.SetText(0, 1, QCoreApplication::translate("SystemGrids", "Код").toStdString());
    for (int o = 0; o < outputs; ++o)
        grid.SetText(0, o + 2, system.outputNames[At(o)]);
    const std::vector<std::vector<bool>> takes = FormsTake(forms);
    for (int p = 0; p < static_cast<int>(primes.size()); ++p) {
        const SystemImplicant& prime = primes[At(p)];
        const int row = p + 1;
        grid.SetText(row, 0, SystemTermText(prime.term, system.names));
        grid.SetBackground(row, 0, PrimeHeaderColour(forms, p));
        grid.SetText(row, 1, TermString(prime.term, system.n));
        for (int o = 0; o < outputs; ++o) {
            if ((prime.outputs & OutputBit(o)) == 0)
                continue;
            grid.SetText(row, o + 2, "V");
            if (takes[At(o)][At(p)])
                grid.SetBackground(row, o + 2, kYellow);
        }
    }
    return grid;
}

Grid SystemCoverGrid(const FunctionSystem& system, const SystemMinimisation& forms) {
    Grid grid;
    const SystemCoverTable& table = forms.table;
    const int rows = static_cast<int>(table.rows.size());
    const int cols = static_cast<int>(table.primes.size());
    SetShape(grid, rows + 1, cols + 1, 1);
    grid.ReserveCells(rows + 1, cols + 1);  // "V" marks and colours reach most cells
    for (int c = 0; c < cols; ++c) {
        const SystemImplicant& prime = table.primes[At(c)];
        grid.SetText(
            0, c + 1,
            TermString(prime.term, system.n) + "\r\n" + SystemOutputNames(system, prime.outputs));
        grid.SetBackground(0, c + 1, PrimeHeaderColour(forms, c));
    }
    const std::vector<std::vector<bool>> takes = FormsTake(forms);
    for (int r = 0; r < rows; ++r) {
        const SystemRow& pair = table.rows[At(r)];
        grid.SetText(r + 1, 0,
                     system.outputNames[At(pair.output)] + ": " +
                         TermString(SetTerm(system.n, pair.set), system.n) + " (#" +
                         std::to_string(pair.set) + ")");
        for (const int c : table.candidates[At(r)]) {
            grid.SetText(r + 1, c + 1, "V");
            if (takes[At(pair.output)][At(c)])
                grid.SetBackground(r + 1, c + 1, kYellow);
        }
    }
    for (std::size_t i = 0; i < table.core.size() && i < table.coreRows.size(); ++i)
        grid.SetBackground(table.coreRows[i] + 1, table.core[i] + 1, kCoreColour);
    return grid;
}

}  // namespace bulex::ui
