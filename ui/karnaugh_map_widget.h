#pragma once

#include <QRectF>
#include <QWidget>

#include "engine/karnaugh_map.h"

namespace bulex::ui {

// Paints a Karnaugh map: the headings, every cell's value and set number, the cells of each
// implicant of the cover filled in its colour (with its legend number where a cover has too many
// terms for the fills alone, see NumbersTerms), and the outlined cells framed in red. The drawing
// scales with the widget.
class KarnaughMapWidget : public QWidget {
    Q_OBJECT

public:
    explicit KarnaughMapWidget(QWidget* parent = nullptr);

    void SetMap(KarnaughMap map);
    const KarnaughMap& Map() const { return map_; }

    // Where the cell of set number `set` lies at the widget's present size.
    QRectF CellRect(int set) const;

    // The height below which the cells at `width` would have to shrink.
    int HeightNeeded(int width) const;

    QSize sizeHint() const override;
    // Where the cells are still readable.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Geometry {
        QRectF corner;  // top left: the argument names of both axes
        QPointF cells;  // top left corner of cell (0, 0)
        double cellSize = 0;
        QFont headingFont;  // shrunk where the cells are narrower than their headings
        double lineHeight = 0;
    };

    Geometry Layout(QSizeF size) const;
    QSize SizeForCells(double cell) const;
    QString RowNames() const;
    QString ColNames() const;
    void PaintCorner(QPainter& painter, const Geometry& g) const;
    void PaintHeadings(QPainter& painter, const Geometry& g) const;
    void PaintCells(QPainter& painter, const Geometry& g) const;

    KarnaughMap map_;
};

}  // namespace bulex::ui
