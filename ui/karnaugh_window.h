#pragma once

#include <QRect>
#include <QWidget>
#include <functional>

#include "engine/karnaugh_map.h"
#include "screen_area.h"

class QLabel;
class QListWidget;
class QScrollArea;

namespace bulex::ui {

class Document;
class KarnaughMapWidget;

// The Karnaugh map of the function in the truth table, with the chosen minimal cover over it
// and its terms below, each in its implicant's colour (see MapColour), numbered as in the cells
// where a cover is large, and the sets a checked answer gets wrong framed. Modeless and
// resizable; Escape hides it; it follows the document it is given. The size it takes of its own
// fits the screen's free area; where the cells would get too small to read, the map scrolls.
class KarnaughWindow : public QWidget {
    Q_OBJECT

public:
    // Without `availableArea`, that of the screen the window is on.
    explicit KarnaughWindow(QWidget* parent = nullptr, AvailableArea availableArea = {});

    // `stale`: a run's cover exists but the values have changed since, so none is drawn.
    void ShowMap(KarnaughMap map, bool stale);
    // Draws the map of `document` now and after each of its changes: the chosen cover over the
    // function while the run is the table's, else the values alone.
    void Follow(const Document& document);

    KarnaughMapWidget* MapView() const { return map_; }
    QScrollArea* MapScroll() const { return mapScroll_; }
    QListWidget* Legend() const { return legend_; }
    QLabel* StaleNote() const { return staleNote_; }
    QLabel* OutlineNote() const { return outlineNote_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowDocument(const Document& document);
    void FillLegend(const std::vector<MapImplicant>& cover);
    int LegendHeightWanted(int windowWidth) const;
    void FitLegendHeight(QSize windowSize);
    QSize FrameAllowance() const;
    QSize FittedToScreen(QSize wanted) const;
    void KeepOnScreen();

    AvailableArea availableArea_;
    KarnaughMapWidget* map_ = nullptr;
    QScrollArea* mapScroll_ = nullptr;
    QListWidget* legend_ = nullptr;
    QLabel* staleNote_ = nullptr;
    QLabel* outlineNote_ = nullptr;
    QSize naturalSize_;  // what suits the present map and legend
    bool resizedByUser_ = false;
};

}  // namespace bulex::ui
