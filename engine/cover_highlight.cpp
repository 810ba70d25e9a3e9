/*
 * Repaints the rows below the header in each table still large enough, so an earlier choice leaves
 * no colour there. Row r stands for implicant r - 1, and Grid12 sets the bounds for all three.
 */
#include "cover_highlight.h"

namespace bulex {

void HighlightCover(ProcessTables& tables, const CoverRow& cover) {
    for (Grid* grid : {&tables.Grid12, &tables.Grid22, &tables.Grid32}) {
        const int rows = tables.Grid12.Rows();
        const int cols = tables.Grid12.Cols();
        if (grid->Rows() < rows || grid->Cols() < cols)
            continue;  // emptied since the run
        for (int r = 1; r < rows; ++r) {
            // A row past the end of `cover` counts as not chosen.
            const bool member = static_cast<std::size_t>(r - 1) < cover.size() &&
                                cover[static_cast<std::size_t>(r - 1)];
            grid->SetBackground(r, 0, member ? kYellow : kDefaultColour);
            for (int c = 1; c < cols; ++c)
                grid->SetBackground(r, c, member ? kYellow : kWhite);
        }
    }
}

}  // namespace bulex
