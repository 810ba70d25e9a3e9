#pragma once

#include <QTabWidget>
#include <array>

#include "engine/grid.h"
#include "engine/system/function_system.h"
#include "engine/system/system_run.h"

class QLabel;

namespace bulex::ui {

class GridModel;
class GridView;

// The stages of the last minimised system on three pages, as the process window shows one
// function's: the gluing rank by rank, the multiple-output primes with the outputs each serves,
// and the cover table with the core and the chosen cover in colour (SystemGluingGrid,
// SystemImplicantGrid, SystemCoverGrid). It keeps its own copies of the grids.
class SystemStages : public QTabWidget {
    Q_OBJECT

public:
    enum Page { Gluing, Implicants, Cover, kPageCount };

    explicit SystemStages(QWidget* parent = nullptr);

    void ShowRun(const FunctionSystem& system, const SystemMinimisation& forms);
    // Empty pages: no run of the system yet, or one under way.
    void Clear();

    GridView* View(Page page) const { return views_[page]; }
    const GridModel& Model(Page page) const { return *models_[page]; }

private:
    QWidget* PageOf(Page page, const QString& note);
    // Every view takes its grid's new shape, its columns as wide as their texts.
    void ResetViews();

    std::array<Grid, kPageCount> grids_;
    std::array<GridModel*, kPageCount> models_{};
    std::array<GridView*, kPageCount> views_{};
};

}  // namespace bulex::ui
