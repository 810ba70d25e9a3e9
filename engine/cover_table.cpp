/*
 * Lays out the two cover grids and works out which prime implicant covers which target set.
 * BuildCoverTable shapes both grids, writes headers and labels, and sets the widths last;
 * MarkCoverTable fills data.coverMatrix and, with drawing on, the marks in three grids. Counted
 * from 0, implicant i sits in row i + 1 and target k in column k + 1, since row 0 and column 0
 * hold the labels. The layout therefore has to come before the marks.
 */
#include "cover_table.h"

#include <algorithm>

#include "utf8_text.h"

namespace bulex {

namespace {

constexpr int kHeaderRowHeight = 480;

void SetShape(Grid& grid, int rows, int cols) {
    grid.SetCols(cols);
    grid.SetRows(rows);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    grid.SetRowHeight(0, kHeaderRowHeight);
    grid.ReserveCells(rows, cols);  // marking and highlighting reach every cell
}

// Every column centred at `bodyWidth`, then column 0 widened to its longest label.
void SetColumnLayout(Grid& grid, int bodyWidth, int twipsPerCharacter) {
    for (int c = 0; c < grid.Cols(); ++c) {
        grid.SetColAlignment(c, kAlignCentre);
        grid.SetColWidth(c, bodyWidth);
    }
    int longest = 0;
    for (int r = 1; r < grid.Rows(); ++r)
        longest = std::max(longest, CharacterCount(grid.Text(r, 0)));
    // With 140 per character, a longest label of 3 characters gives 420 and is raised to 480,
    // while 10 characters give 1400.
    grid.SetColWidth(0, std::max(twipsPerCharacter * longest, 480));
}

}  // namespace

void BuildCoverTable(const RunData& data, ProcessTables& tables, const StageContext& context) {
    StopCheck& stop = context.stop;
    const int n = data.n;
    const int implicants = static_cast<int>(data.primeImplicants.size());
    const int targets = static_cast<int>(data.targetTerms.size());
    SetShape(tables.Grid12, implicants + 1, targets + 1);
    SetShape(tables.Grid22, implicants + 1, targets + 1);
    for (int k = 1; k <= targets; ++k) {
        const Term set = data.targetTerms[static_cast<std::size_t>(k - 1)];
        const std::string number =
            "\r\n#" + std::to_string(data.targetSets[static_cast<std::size_t>(k - 1)]);
        tables.Grid12.SetText(0, k, TermText(set, data.names) + number);
        tables.Grid22.SetText(0, k, TermString(set, n) + number);
    }
    for (int i = 1; i <= implicants; ++i) {
        stop.Poll();
        const Term implicant = data.primeImplicants[static_cast<std::size_t>(i - 1)];
        tables.Grid12.SetText(i, 0, TermText(implicant, data.names));
        tables.Grid22.SetText(i, 0, TermString(implicant, n));
    }
    // Widths come after the texts because column 0 is measured from its labels. With n = 3 the
    // columns of Grid22 would be 450 wide, so they get 480.
    SetColumnLayout(tables.Grid12, 400 * n, 140);
    SetColumnLayout(tables.Grid22, std::max(150 * n, 480), 150);
}

void MarkCoverTable(RunData& data, ProcessTables& tables, const StageContext& context) {
    StopCheck& stop = context.stop;
    const bool draw = context.params.drawTables;
    const std::size_t targets = data.targetTerms.size();
    // Starts from all zeros, so no mark of an earlier run survives; the matrix is filled even with
    // drawing off.
    data.coverMatrix.assign(data.primeImplicants.size(), std::vector<std::uint8_t>(targets, 0));
    for (std::size_t i = 0; i < data.primeImplicants.size(); ++i) {
        for (std::size_t k = 0; k < targets; ++k) {
            stop.Poll();
            if (!Covers(data.primeImplicants[i], data.targetTerms[k]))
                continue;
            data.coverMatrix[i][k] = 1;
            if (!draw)
                continue;
            const int row = static_cast<int>(i) + 1;
            const int col = static_cast<int>(k) + 1;
            // BuildCoverTable does not shape Grid32, so its rows and columns must already match
            // the other two.
            for (Grid* grid : {&tables.Grid12, &tables.Grid22, &tables.Grid32}) {
                grid->SetText(row, col, "V");
            }
        }
    }
}

}  // namespace bulex
