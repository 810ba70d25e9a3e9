/*
 * Lays out the table of the core step and splits the prime implicants into the core and the rest.
 * FindCore works in two phases: it first marks the essential implicants and closes the target sets
 * they cover, then cuts the reduced problem out of what is still open. The marking must be
 * complete before the first reduced row is cut, or rows would differ in their columns.
 */
#include "core.h"

namespace bulex {

void LayOutGrid32(ProcessTables& tables) {
    const Grid& source = tables.Grid12;
    Grid& grid = tables.Grid32;
    grid.SetRows(0);  // nothing of an earlier run may survive
    grid.SetCols(source.Cols());
    grid.SetRows(source.Rows());
    grid.SetFixedCols(source.FixedCols());
    grid.SetFixedRows(source.FixedRows());
    if (grid.Rows() == 0 || grid.Cols() == 0)
        return;
    grid.ReserveCells(grid.Rows(), grid.Cols());  // as Grid12: every cell is reached
    if (const auto height = source.RowHeight(0))
        grid.SetRowHeight(0, *height);
    for (int c = 0; c < source.Cols(); ++c) {
        if (const auto width = source.ColWidth(c))
            grid.SetColWidth(c, *width);
        if (const auto alignment = source.ColAlignment(c))
            grid.SetColAlignment(c, *alignment);
        grid.SetText(0, c, source.Text(0, c));
    }
    for (int r = 1; r < source.Rows(); ++r)
        grid.SetText(r, 0, source.Text(r, 0));
}

void FindCore(RunData& data) {
    const std::size_t implicants = data.primeImplicants.size();
    const std::size_t targets = data.targetTerms.size();
    data.implicantOutsideCore.assign(implicants, 1);
    data.setOpen.assign(targets, 1);

    // Sets already closed are tested too, so the core does not depend on the order of the targets.
    for (std::size_t k = 0; k < targets; ++k) {
        int coverCount = 0;
        std::size_t highest = 0;
        for (std::size_t i = 0; i < implicants; ++i) {
            if (data.coverMatrix[i][k]) {
                ++coverCount;
                // Read only when coverCount ends at 1, where it is the sole implicant covering the
                // set.
                highest = i;
            }
        }
        if (coverCount != 1)
            continue;
        data.implicantOutsideCore[highest] = 0;
        for (std::size_t k2 = 0; k2 < targets; ++k2) {
            if (data.coverMatrix[highest][k2])
                data.setOpen[k2] = 0;
        }
    }

    data.freeImplicants.clear();
    data.reducedMatrix.clear();
    data.openSetCount = 0;
    for (const auto open : data.setOpen)
        data.openSetCount += open;
    // freeImplicants and reducedMatrix grow together, so one index serves both. With setOpen 0, 1,
    // 1 a matrix row 1, 0, 1 shrinks to 0, 1; a row left with no ones is kept.
    for (std::size_t i = 0; i < implicants; ++i) {
        if (!data.implicantOutsideCore[i])
            continue;
        std::vector<std::uint8_t> row;
        for (std::size_t k = 0; k < targets; ++k) {
            if (data.setOpen[k])
                row.push_back(data.coverMatrix[i][k]);
        }
        data.freeImplicants.push_back(data.primeImplicants[i]);
        data.reducedMatrix.push_back(std::move(row));
    }
    data.freeImplicantCount = static_cast<int>(data.freeImplicants.size());
}

}  // namespace bulex
