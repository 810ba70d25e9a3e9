#include "system_stages.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <string>
#include <unordered_map>

#include "grid_model.h"
#include "grid_view.h"
#include "system_grids.h"

namespace bulex::ui {
namespace {

constexpr int kCellPadding = 16;

// The widest line of each column's texts, fixed rows included: the many equal texts of a
// large cover table ("V") are measured once.
std::vector<int> TextWidths(const Grid& grid, const QFontMetrics& metrics) {
    std::unordered_map<std::string, int> measured;
    std::vector<int> widths(static_cast<std::size_t>(grid.Cols()), 0);
    for (int c = 0; c < grid.Cols(); ++c) {
        int& width = widths[static_cast<std::size_t>(c)];
        for (int r = 0; r < grid.Rows(); ++r) {
            const std::string& text = grid.Text(r, c);
            auto [at, added] = measured.try_emplace(text, 0);
            if (added) {
                for (const QString& line : QString::fromStdString(text).split("\r\n"))
                    at->second = std::max(at->second, metrics.horizontalAdvance(line));
            }
            width = std::max(width, at->second);
        }
    }
    return widths;
}

void FitView(GridView* view, const GridModel& model) {
    const Grid& grid = model.Source();
    QHeaderView* top = view->horizontalHeader();
    QHeaderView* left = view->verticalHeader();
    top->setVisible(model.RowOffset() == 1);
    left->setVisible(model.ColOffset() == 1);
    const std::vector<int> widths = TextWidths(grid, view->fontMetrics());
    if (model.ColOffset() == 1 && !widths.empty())
        left->setFixedWidth(widths.front() + kCellPadding);
    for (int c = 0; c < model.columnCount(); ++c)
        top->resizeSection(c,
                           widths[static_cast<std::size_t>(c + model.ColOffset())] + kCellPadding);
}

}  // namespace

SystemStages::SystemStages(QWidget* parent) : QTabWidget(parent) {
    setObjectName("SystemStages");
    addTab(PageOf(Gluing, tr("Зачёркнуты поглощённые конъюнкции: их покрывает большая "
                             "конъюнкция, общая для тех же выходов.")),
           tr("Склеивание"));
    addTab(PageOf(Implicants, tr("Зелёным — ядро, жёлтым — остальные конъюнкции покрытия; жёлтое "
                                 "«V» — выход берёт конъюнкцию в свою форму.")),
           tr("Импликанты"));
    addTab(PageOf(Cover, tr("Зелёный столбец — ядро, зелёная клетка — строка, которую покрывает "
                            "только оно; жёлтый столбец — остальные конъюнкции покрытия, жёлтая "
                            "клетка — выход берёт конъюнкцию в свою форму.")),
           tr("Таблица покрытий"));
    Clear();
}

QWidget* SystemStages::PageOf(Page page, const QString& note) {
    static constexpr std::array<const char*, kPageCount> kNames = {"GluingGrid", "ImplicantGrid",
                                                                   "CoverGrid"};
    auto* frame = new QWidget;
    models_[page] = new GridModel(grids_[page], this);
    views_[page] = new GridView(models_[page], frame);
    views_[page]->setObjectName(kNames[page]);
    auto* label = new QLabel(note, frame);
    label->setWordWrap(true);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(views_[page], 1);
    layout->addWidget(label);
    return frame;
}

void SystemStages::ShowRun(const FunctionSystem& system, const SystemMinimisation& forms) {
    grids_[Gluing] = SystemGluingGrid(system, forms.gluing);
    grids_[Implicants] = SystemImplicantGrid(system, forms);
    grids_[Cover] = SystemCoverGrid(system, forms);
    ResetViews();
}

void SystemStages::Clear() {
    for (Grid& grid : grids_)
        grid = Grid{};
    ResetViews();
}

void SystemStages::ResetViews() {
    for (int page = 0; page < kPageCount; ++page) {
        models_[static_cast<std::size_t>(page)]->Reset();
        FitView(views_[static_cast<std::size_t>(page)], *models_[static_cast<std::size_t>(page)]);
    }
}

}  // namespace bulex::ui
