#include "karnaugh_window.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "document.h"
#include "escape_hides.h"
#include "karnaugh_colours.h"
#include "karnaugh_map_widget.h"
#include "rgb_colour.h"

namespace bulex::ui {
namespace {

// Where the map needs all the height, the legend takes this much of it and scrolls.
constexpr double kLegendShare = 0.25;
// The most the legend adds to the map's own size when the window takes a size of its own.
constexpr int kLegendAllowance = 200;

QIcon Swatch(const MapImplicant& implicant, int side) {
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(ToQColor(implicant.colour), 2));
    painter.setBrush(ToQColor(FillColour(implicant.colour)));
    // The 2-pixel pen is centred on this rectangle, so starting at 1 keeps it inside. With a side
    // of 16 the frame covers 0 to 16 exactly.
    painter.drawRect(1, 1, side - 2, side - 2);
    return QIcon(pixmap);
}

}  // namespace

KarnaughWindow::KarnaughWindow(QWidget* parent, AvailableArea availableArea)
    : QWidget(parent),
      availableArea_(AreaOrScreenOf(std::move(availableArea), this)),
      map_(new KarnaughMapWidget),
      mapScroll_(new QScrollArea(this)),
      legend_(new QListWidget(this)),
      staleNote_(new QLabel(
          tr("Значения функции изменены после минимизации: покрытие не показано."), this)),
      outlineNote_(new QLabel(
          tr("Красной рамкой обведены наборы, на которых проверенный ответ отличается от функции."),
          this)) {
    setObjectName("frmKarnaugh");
    setWindowTitle(tr("Карта Карно"));
    HideOnEscape(this);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);

    mapScroll_->setObjectName("MapScroll");
    mapScroll_->setFrameShape(QFrame::NoFrame);
    mapScroll_->setWidgetResizable(true);
    mapScroll_->setWidget(map_);

    // The terms flow in columns along the lines, as many as the width takes.
    legend_->setObjectName("Legend");
    legend_->setFlow(QListView::LeftToRight);
    legend_->setWrapping(true);
    legend_->setResizeMode(QListView::Adjust);
    legend_->setUniformItemSizes(true);
    legend_->setTextElideMode(Qt::ElideNone);
    legend_->setSelectionMode(QAbstractItemView::NoSelection);
    legend_->setFocusPolicy(Qt::NoFocus);
    legend_->setFrameShape(QFrame::NoFrame);
    QFont legendFont = legend_->font();
    legendFont.setPointSizeF(10);
    legendFont.setBold(true);
    legend_->setFont(legendFont);

    staleNote_->setWordWrap(true);
    staleNote_->hide();
    outlineNote_->setWordWrap(true);
    outlineNote_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(mapScroll_, 1);
    auto* below = new QVBoxLayout;
    below->setContentsMargins(12, 0, 12, 8);
    below->addWidget(legend_);
    below->addWidget(staleNote_);
    below->addWidget(outlineNote_);
    layout->addLayout(below);
}

void KarnaughWindow::Follow(const Document& document) {
    const auto redraw = [this, &document] { ShowDocument(document); };
    connect(&document, &Document::functionChanged, this, redraw);
    connect(&document, &Document::namingChanged, this, redraw);
    connect(&document, &Document::marksChanged, this, redraw);
    connect(&document, &Document::runChanged, this, redraw);
    connect(&document, &Document::chosenCoverChanged, this, redraw);
    ShowDocument(document);
}

void KarnaughWindow::ShowDocument(const Document& document) {
    if (document.Table().Rows() == 0)
        return;
    const std::vector<std::string> names = document.ArgumentNames();
    const std::optional<std::size_t> chosen = document.ChosenCover();
    const bool coverHolds = chosen && document.RunOfTable();
    KarnaughMap map = coverHolds ? CoverMap(document.Data(), *chosen, names)
                                 : ValuesMap(names, TableValues(document.Table()));
    map.outlinedSets = document.Model().MarkedSets();
    ShowMap(std::move(map), chosen && !coverHolds);
}

void KarnaughWindow::ShowMap(KarnaughMap map, bool stale) {
    // The map's own colours reach further than the engine's before they repeat.
    for (std::size_t i = 0; i < map.cover.size(); ++i)
        map.cover[i].colour = MapColour(i);
    FillLegend(map.cover);
    map_->SetMap(std::move(map));
    staleNote_->setVisible(stale);
    outlineNote_->setVisible(!map_->Map().outlinedSets.empty());
    // The window takes the size that suits the number of arguments until the user sizes it.
    const QSize mapSize = map_->sizeHint();
    const QSize natural =
        mapSize + QSize(0, std::min(kLegendAllowance, LegendHeightWanted(mapSize.width())));
    const bool resizing = natural != naturalSize_ && !resizedByUser_;
    const QSize target = resizing ? FittedToScreen(natural) : size();
    if (resizing) {
        resize(target);
        KeepOnScreen();
    }
    naturalSize_ = natural;
    // The new size may reach the window only later; the legend is fitted to it now.
    FitLegendHeight(target);
}

void KarnaughWindow::FillLegend(const std::vector<MapImplicant>& cover) {
    legend_->clear();
    const QFontMetrics metrics(legend_->font());
    const int side = metrics.height();
    legend_->setIconSize(QSize(side, side));
    int widest = 0;
    const bool numbered = NumbersTerms(cover.size());
    for (const MapImplicant& implicant : cover) {
        // Numbered as the cells are, where colours alone cannot tell the terms apart.
        const QString number = QString::number(legend_->count() + 1) + "  ";
        const QString text =
            (numbered ? number : QString()) + QString::fromStdString(implicant.text);
        auto* item = new QListWidgetItem(Swatch(implicant, side), text, legend_);
        item->setForeground(ToQColor(implicant.colour));
        widest = std::max(widest, metrics.horizontalAdvance(text));
    }
    const QSize cell(side + widest + 40, side + 6);
    for (int i = 0; i < legend_->count(); ++i)
        legend_->item(i)->setSizeHint(cell - QSize(8, 0));
    legend_->setGridSize(cell);
    legend_->setVisible(!cover.empty());
}

int KarnaughWindow::LegendHeightWanted(int windowWidth) const {
    const int count = legend_->count();
    if (count == 0)
        return 0;
    const QSize cell = legend_->gridSize();
    // The 24 is the layout's two side margins of 12. The scroll bar's width is taken off even
    // while it is hidden, so its appearance does not change the number of terms per line.
    const int usable =
        std::max(1, windowWidth - 24 - legend_->verticalScrollBar()->sizeHint().width());
    const int perLine = std::max(1, usable / std::max(1, cell.width()));
    // Rounds up: 7 terms at 3 per line give (7 + 2) / 3 = 3 lines.
    const int lines = (count + perLine - 1) / perLine;
    return lines * cell.height() + 12;
}

void KarnaughWindow::FitLegendHeight(QSize windowSize) {
    if (legend_->count() == 0)
        return;
    const int wanted = LegendHeightWanted(windowSize.width());
    const int spare = windowSize.height() - map_->HeightNeeded(windowSize.width()) - 12;
    const int share = static_cast<int>(kLegendShare * windowSize.height());
    // The legend takes the height the map can spare or its fixed share, whichever is more, but not
    // beyond what its lines need. In a window 600 high with a legend wanting 250, a map needing
    // 400 leaves 188; a map needing 550 leaves 38, so the share of 150 applies.
    legend_->setFixedHeight(std::min(wanted, std::max(share, spare)));
}

QSize KarnaughWindow::FrameAllowance() const {
    // A window not yet shown has no frame to measure, so a typical one stands in for it.
    const QSize real = frameGeometry().size() - size();
    return isVisible() && !real.isNull() ? real : kTypicalFrame;
}

QSize KarnaughWindow::FittedToScreen(QSize wanted) const {
    // Width and height are capped separately, and a smaller wish is left as it is.
    return wanted.boundedTo(availableArea_().size() - FrameAllowance());
}

// A window grown where it stands may reach past the screen's edge; it moves back inside.
void KarnaughWindow::KeepOnScreen() {
    if (!isVisible())
        return;  // the window system places it when shown
    const QRect area = availableArea_();
    const QRect frame(frameGeometry().topLeft(), size() + FrameAllowance());
    // The inner min gives a move only when the right edge sticks out: an area ending at 999 and a
    // frame ending at 1040 give -41. The outer max lets the left edge win, so a frame wider than
    // the area keeps its left side in view. The next line does the same for top and bottom.
    const int dx = std::max(area.left() - frame.left(), std::min(0, area.right() - frame.right()));
    const int dy = std::max(area.top() - frame.top(), std::min(0, area.bottom() - frame.bottom()));
    if (dx != 0 || dy != 0)
        move(pos() + QPoint(dx, dy));
}

void KarnaughWindow::resizeEvent(QResizeEvent* event) {
    // A spontaneous event comes from the window system and is taken as the user's doing; from then
    // on ShowMap keeps the window's size.
    if (event->spontaneous())
        resizedByUser_ = true;
    QWidget::resizeEvent(event);
    // Uses the event's size, since a new width changes both the terms per line and the height the
    // map needs.
    FitLegendHeight(event->size());
}

}  // namespace bulex::ui
