#pragma once

#include <QWidget>
#include <array>
#include <memory>
#include <string_view>

#include "engine/process_tables.h"
#include "grid_model.h"
#include "grid_view.h"

class QComboBox;
class QPushButton;
class QTabWidget;

namespace bulex::ui {

class CoverList;
class Document;

// frmProcess: the last run's gluing and cover tables on three pages, and the list of the
// minimal covers. It shows the engine's grids in place; the document owns them. "Закрыть" and
// Escape hide it.
class ProcessWindow : public QWidget {
    Q_OBJECT

public:
    explicit ProcessWindow(const ProcessTables& tables, QWidget* parent = nullptr);
    ~ProcessWindow() override;

    // Shows `document`'s tables, which must be `tables`, after each run and cover chosen, and
    // its covers in the list, where a choice is the document's.
    void Follow(Document& document);

    // The views' gluing and cover tables, view after view as ProcessTables::Views lists them.
    static constexpr int kGridCount = 2 * static_cast<int>(ProcessTables::Views().size());
    GridView* View(int i) const { return views_[static_cast<std::size_t>(i)]; }
    const GridModel& Model(int i) const { return *models_[static_cast<std::size_t>(i)]; }

    QTabWidget* TabStrip1() const { return TabStrip1_; }
    QComboBox* Combo1() const { return Combo1_; }
    QPushButton* CmdOK() const { return cmdOK_; }

    // After a run or a table rebuild: every view takes its grid's new shape and layout.
    void ResetTables();
    // After a highlighting: the cover views repaint their colours.
    void RefreshCovers();

private:
    // Grid number `i` of `grid`, named `name`, on the page `frame` at `topTwips`.
    void AddGrid(int i, const Grid& grid, std::string_view name, QWidget* frame, int topTwips);

    std::array<GridModel*, kGridCount> models_{};
    std::array<GridView*, kGridCount> views_{};
    QTabWidget* TabStrip1_ = nullptr;
    QComboBox* Combo1_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    std::unique_ptr<CoverList> coverList_;
};

}  // namespace bulex::ui
