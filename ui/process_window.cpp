#include "process_window.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

#include "common/fonts.h"
#include "common/twips.h"
#include "cover_list.h"
#include "document.h"
#include "escape_hides.h"
#include "fixed_window.h"
#include "grid_view.h"

namespace bulex::ui {
namespace {

constexpr int kWidthTwips = 11280;
constexpr int kHeightTwips = 7920;
// What a column or row without its own width or height gets.
constexpr int kDefaultColWidthTwips = 960;

// The grid's widths, heights and header visibility, applied to the view of its model.
void ApplyLayout(QTableView* view, const GridModel& model) {
    const Grid& grid = model.Source();
    QHeaderView* top = view->horizontalHeader();
    QHeaderView* left = view->verticalHeader();
    // An offset of 1 means the grid's row or column 0 is served as the header; otherwise that
    // header is hidden and the grid starts in the body.
    top->setVisible(model.RowOffset() == 1);
    left->setVisible(model.ColOffset() == 1);
    const int lineHeight = view->fontMetrics().height() + 4;

    if (model.ColOffset() == 1)
        left->setFixedWidth(Twips(grid.ColWidth(0).value_or(kDefaultColWidthTwips)));
    // Model column plus offset gives the grid column: with offset 1, model column 0 takes the
    // width of grid column 1.
    for (int c = 0; c < model.columnCount(); ++c) {
        const int width = grid.ColWidth(c + model.ColOffset()).value_or(kDefaultColWidthTwips);
        top->resizeSection(c, Twips(width));
    }
    // The grid's own height counts only when it exceeds one text line, so the header text is not
    // cut off.
    if (model.RowOffset() == 1)
        top->setFixedHeight(
            std::max(lineHeight, grid.RowHeight(0) ? Twips(*grid.RowHeight(0)) : 0));
    // Only the few rows with a height of their own are touched; the rest take the default.
    for (int r = 0; r < model.rowCount(); ++r) {
        if (const std::optional<int> height = grid.RowHeight(r + model.RowOffset()))
            left->resizeSection(r, std::max(Twips(*height), lineHeight));
    }
}

}  // namespace

ProcessWindow::ProcessWindow(const ProcessTables& tables, QWidget* parent) : QWidget(parent) {
    setObjectName("frmProcess");
    MakeFixedWindow(this, tr("Процесс вычислений"), kWidthTwips, kHeightTwips, true);

    TabStrip1_ = Place(new QTabWidget(this), TwipsRect(120, 120, 11055, 6735));
    TabStrip1_->setObjectName("TabStrip1");
    int page = 0;
    for (const ProcessView& view : ProcessTables::Views()) {
        auto* frame = new QWidget;
        frame->setObjectName(QString("Frame%1").arg(page + 1));
        Place(new QLabel(tr("Склеивание:"), frame), TwipsRect(120, 120, 1335, 255));
        Place(new QLabel(tr("Таблица покрытий:"), frame), TwipsRect(120, 3120, 2055, 255));
        AddGrid(2 * page, tables.*view.gluing, view.gluingName, frame, 360);
        AddGrid(2 * page + 1, tables.*view.cover, view.coverName, frame, 3360);
        // The captions are the engine's, marked in its context.
        TabStrip1_->addTab(
            frame, QCoreApplication::translate("ProcessViews", std::string(view.caption).c_str()));
        ++page;
    }

    Combo1_ = Place(new QComboBox(this), TwipsRect(120, 6960, 9495, 360));
    Combo1_->setObjectName("Combo1");
    Combo1_->setFont(CourierNew(9.75, true));
    Combo1_->setEnabled(false);
    cmdOK_ = Place(new QPushButton(tr("Закрыть"), this), TwipsRect(9720, 6960, 1455, 375));
    cmdOK_->setObjectName("cmdOK");
    // Only hidden: the tables, the list and the page stay for the next showing.
    connect(cmdOK_, &QPushButton::clicked, this, &QWidget::hide);
    HideOnEscape(this);

    ResetTables();
}

ProcessWindow::~ProcessWindow() = default;

void ProcessWindow::Follow(Document& document) {
    connect(&document, &Document::runChanged, this, &ProcessWindow::ResetTables);
    connect(&document, &Document::chosenCoverChanged, this, &ProcessWindow::RefreshCovers);
    coverList_ = std::make_unique<CoverList>(Combo1_, document);
    ResetTables();
}

void ProcessWindow::AddGrid(int i, const Grid& grid, std::string_view name, QWidget* frame,
                            int topTwips) {
    const auto at = static_cast<std::size_t>(i);
    models_[at] = new GridModel(grid, this);
    views_[at] = Place(new GridView(models_[at], frame), TwipsRect(120, topTwips, 10575, 2775));
    views_[at]->setObjectName(
        QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

void ProcessWindow::ResetTables() {
    for (int i = 0; i < kGridCount; ++i) {
        // Reset comes before the layout, which walks the model's rows and columns and resizes
        // header sections that must already match the new shape.
        models_[static_cast<std::size_t>(i)]->Reset();
        ApplyLayout(View(i), Model(i));
    }
}

void ProcessWindow::RefreshCovers() {
    for (int i = 1; i < kGridCount; i += 2)
        models_[static_cast<std::size_t>(i)]->Refresh();
}

}  // namespace bulex::ui
