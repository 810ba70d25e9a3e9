#pragma once

#include <QWidget>

#include "engine/karnaugh_map.h"

class QLabel;
class QListWidget;

namespace bulex::ui {

class KarnaughMapWidget;

// The Karnaugh map of the function in the truth table, with the chosen minimal cover over it
// and its terms below, each in its implicant's colour. Modeless and resizable; the main window
// keeps it up to date.
class KarnaughWindow : public QWidget {
    Q_OBJECT

public:
    explicit KarnaughWindow(QWidget* parent = nullptr);

    // `stale`: a run's cover exists but the values have changed since, so none is drawn.
    void ShowMap(KarnaughMap map, bool stale);

    KarnaughMapWidget* MapView() const { return map_; }
    QListWidget* Legend() const { return legend_; }
    QLabel* StaleNote() const { return staleNote_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FillLegend(const std::vector<MapImplicant>& cover);
    int LegendHeightWanted(int windowWidth) const;
    void FitLegendHeight(QSize windowSize);

    KarnaughMapWidget* map_ = nullptr;
    QListWidget* legend_ = nullptr;
    QLabel* staleNote_ = nullptr;
    QSize naturalSize_;  // what suits the present map and legend
    bool resizedByUser_ = false;
};

}  // namespace bulex::ui
