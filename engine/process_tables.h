#pragma once

#include <array>
#include <string_view>

#include "grid.h"

#include "i18n/translation.h"

namespace bulex {

struct ProcessTables;

// One page of the process window: a way of minimising with its gluing table and its cover
// table, named as the window names its controls.
struct ProcessView {
    std::string_view key;      // a Latin name for pages and reports: "quine"
    std::string_view caption;  // the page's caption: "Квайна"
    Grid ProcessTables::*gluing;
    std::string_view gluingName;  // "Grid11"
    Grid ProcessTables::*cover;
    std::string_view coverName;  // "Grid12"
    bool fromGluing;             // both tables are drawn from the gluing stage's terms
};

// The six tables of the process window: per view a gluing table and a cover table.
struct ProcessTables {
    Grid Grid11;  // Quine: gluing, term texts
    Grid Grid12;  // Quine: cover table, term texts
    Grid Grid21;  // Quine–McCluskey: gluing grouped by index, term strings
    Grid Grid22;  // Quine–McCluskey: cover table, term strings
    Grid grid31;  // undetermined coefficients: coefficient table
    Grid Grid32;  // undetermined coefficients: cover table, laid out as Grid12

    // The three views in the window's order of pages.
    static constexpr std::array<ProcessView, 3> Views();

    void Clear() { ClearViews(false); }
    // Empties the tables of the views drawn from the gluing, which a run starts without.
    void ClearGluingViews() { ClearViews(true); }

private:
    void ClearViews(bool gluingOnly) {
        for (const ProcessView& view : Views()) {
            if (gluingOnly && !view.fromGluing)
                continue;
            for (Grid* grid : {&(this->*view.gluing), &(this->*view.cover)}) {
                grid->SetRows(0);
                grid->SetCols(0);
            }
        }
    }
};

constexpr std::array<ProcessView, 3> ProcessTables::Views() {
    return {{
        {"quine", BULEX_TR_NOOP("ProcessViews", "Квайна"), &ProcessTables::Grid11, "Grid11",
         &ProcessTables::Grid12, "Grid12", true},
        {"quine-mccluskey", BULEX_TR_NOOP("ProcessViews", "Квайна-Мак-Класки"),
         &ProcessTables::Grid21, "Grid21", &ProcessTables::Grid22, "Grid22", true},
        {"coefficients", BULEX_TR_NOOP("ProcessViews", "Неопределённых коэффициентов"),
         &ProcessTables::grid31, "grid31", &ProcessTables::Grid32, "Grid32", false},
    }};
}

}  // namespace bulex
