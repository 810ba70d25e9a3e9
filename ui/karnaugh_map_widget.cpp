#include "karnaugh_map_widget.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "karnaugh_colours.h"
#include "rgb_colour.h"

namespace bulex::ui {
namespace {

constexpr double kMargin = 12;
constexpr double kPad = 6;
// Beyond this a bigger cell only makes the digits huge.
constexpr double kMaxCellSize = 96;
constexpr double kMinCellSize = 6;
// The foot of a cell that holds the terms' numbers, where there are any.
constexpr double kNumberShare = 0.36;
// Below this the set numbers blur; a window too small for it scrolls the map instead.
constexpr double kReadableCellSize = 24;
// The frame of a cell a checked answer gets wrong: inside the cell, clear of the grid lines.
const QColor kOutlineColour(0xD0, 0x00, 0x00);

QFont HeadingFont(const QFont& base) {
    QFont font = base;
    font.setPointSizeF(10);
    return font;
}

QFont PixelFont(const QFont& base, double pixels, bool bold) {
    QFont font = base;
    // Qt refuses a pixel size of zero or less, so tiny cells still ask for 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    font.setBold(bold);
    return font;
}

// Frames a cell a checked answer gets wrong, inside its edges: before its digits, so that the
// frame never hides them.
void OutlineCell(QPainter& painter, const QRectF& cell) {
    const double width = std::max(2.0, 0.06 * cell.width());
    painter.save();
    painter.setPen(QPen(kOutlineColour, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on the rectangle it draws, so half its width falls outside. A cell of 50
    // gets a width of 3 and an inset of 2.5, which puts the frame's outer edge 1 pixel inside the
    // cell.
    const double inset = 1 + width / 2;
    painter.drawRect(cell.adjusted(inset, inset, -inset, -inset));
    painter.restore();
}

// Writes the legend's number of the term whose band is `band` at the foot of that band, in the
// term's ink: small, clear of the digits above and of the cell's lower edge.
void NumberBand(QPainter& painter, const QRectF& band, double cellSize, std::size_t term, Rgb ink) {
    const QString number = QString::number(term + 1);
    QFont font = painter.font();
    font.setPixelSize(std::max(6, static_cast<int>(std::lround(0.24 * cellSize))));
    font.setBold(true);
    // Narrow bands take a smaller number rather than one cut off.
    const double width = QFontMetricsF(font).horizontalAdvance(number);
    if (width > band.width() - 2)
        font.setPixelSize(
            std::max(5, static_cast<int>(font.pixelSize() * (band.width() - 2) / width)));
    painter.setFont(font);
    painter.setPen(ToQColor(ink));
    const double margin = std::max(5.0, 0.1 * cellSize);
    painter.drawText(band.adjusted(0, 0, 0, -margin), Qt::AlignHCenter | Qt::AlignBottom, number);
}

// Takes the names from `from` up to but not including `to`; an empty range gives an empty string.
QString JoinNames(const std::vector<std::string>& names, int from, int to) {
    QStringList joined;
    for (int i = from; i < to; ++i)
        joined.append(QString::fromStdString(names[static_cast<std::size_t>(i)]));
    return joined.join(' ');
}

}  // namespace

KarnaughMapWidget::KarnaughMapWidget(QWidget* parent)
    : QWidget(parent), map_(ValuesMap({"X1"}, {'0', '0'})) {
    setObjectName("KarnaughMap");
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
}

void KarnaughMapWidget::SetMap(KarnaughMap map) {
    map_ = std::move(map);
    updateGeometry();  // the readable size follows the number of arguments
    update();
}

QSize KarnaughMapWidget::SizeForCells(double cell) const {
    // The corner's width depends on the size passed in, as long names are capped at 0.3 of it. A
    // fixed 1000 makes that cap 300 and keeps the size hints independent of the widget's present
    // size.
    const QRectF corner = Layout(QSizeF(1000, 1000)).corner;
    const double width = 2 * kMargin + corner.width() + map_.layout.Cols() * cell;
    const double height = 2 * kMargin + corner.height() + map_.layout.Rows() * cell;
    return {static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height))};
}

QSize KarnaughMapWidget::sizeHint() const {
    // Cells as large as suits the map's size; eight arguments fill 800 pixels square.
    const int n = map_.layout.ArgumentCount();
    if (n == 8)
        return {800, 620};
    // Cells shrink as the map grows: 80 pixels up to four arguments, 56 for five and six, 44 for
    // seven.
    const QSize size = SizeForCells(n >= 7 ? 44 : n >= 5 ? 56 : 80);
    return {std::max(420, size.width()), size.height()};
}

int KarnaughMapWidget::HeightNeeded(int width) const {
    // With a height this large only the width and the size limits decide the cell, which gives the
    // height those cells would fill.
    const Geometry g = Layout(QSizeF(width, 1e6));
    return static_cast<int>(
        std::ceil(2 * kMargin + g.corner.height() + map_.layout.Rows() * g.cellSize));
}

QSize KarnaughMapWidget::minimumSizeHint() const {
    // A resizable scroll area does not squeeze its widget below this hint, which is what makes it
    // scroll.
    return SizeForCells(kReadableCellSize).expandedTo({240, 200});
}

QString KarnaughMapWidget::RowNames() const {
    // The first RowArgumentCount names belong to the rows and the rest to the columns. With one
    // row argument out of X1, X2, X3, the rows get X1 and the columns X2 X3.
    return JoinNames(map_.names, 0, map_.layout.RowArgumentCount());
}

QString KarnaughMapWidget::ColNames() const {
    return JoinNames(map_.names, map_.layout.RowArgumentCount(), map_.layout.ArgumentCount());
}

// Works in a fixed order: the corner is measured from the fonts, the cells take what is left, the
// whole is centred, and last the column headings are shrunk to the cells.
KarnaughMapWidget::Geometry KarnaughMapWidget::Layout(QSizeF size) const {
    const KarnaughLayout& layout = map_.layout;
    Geometry g;
    g.headingFont = HeadingFont(font());
    const QFontMetricsF heading(g.headingFont);
    g.lineHeight = heading.height();

    const double headingWidth = heading.horizontalAdvance(QString(layout.RowArgumentCount(), '0'));
    const double namesWidth = std::max(heading.horizontalAdvance(RowNames() + " \u2193"),
                                       heading.horizontalAdvance(ColNames() + " \u2192"));
    // The corner must hold the row headings in full, measured as a run of zeros, but the names
    // only up to 0.3 of the width. Longer names are cut with an ellipsis in PaintCorner.
    const double cornerWidth =
        std::max(headingWidth, std::min(namesWidth, 0.3 * size.width())) + 2 * kPad;
    g.corner = QRectF(kMargin, kMargin, cornerWidth, 2 * g.lineHeight + kPad);

    const double width = size.width() - 2 * kMargin - cornerWidth;
    const double height = size.height() - 2 * kMargin - g.corner.height();
    // Cells are square, so the tighter direction decides. For 4 by 4 cells, 400 wide and 300 high
    // gives min(100, 75) = 75.
    const double cell = std::min(width / layout.Cols(), height / layout.Rows());
    g.cellSize = std::clamp(cell, kMinCellSize, kMaxCellSize);
    // A window wider than the map keeps it in the middle.
    const double spare = width - layout.Cols() * g.cellSize;
    if (spare > 0)
        g.corner.translate(spare / 2, 0);
    // Taken after the shift above, so that the cells move along with the corner.
    g.cells = QPointF(g.corner.right(), g.corner.bottom());

    const double columnHeadingWidth =
        heading.horizontalAdvance(QString(layout.ColArgumentCount(), '0'));
    // The heading is to fit the cell with 4 pixels to spare. A heading 40 wide over a cell of 24
    // gives a scale of 20 / 40, so 10 points become 5, which is also the floor. lineHeight keeps
    // the unshrunk font's height, as the corner is built on it.
    if (columnHeadingWidth > g.cellSize - 4) {
        const double scale = (g.cellSize - 4) / columnHeadingWidth;
        g.headingFont.setPointSizeF(std::max(5.0, g.headingFont.pointSizeF() * scale));
    }
    return g;
}

QRectF KarnaughMapWidget::CellRect(int set) const {
    // Laid out for the present size just as paintEvent does, so the result holds until the next
    // resize, SetMap or font change.
    const Geometry g = Layout(size());
    const double s = g.cellSize;
    return {g.cells.x() + map_.layout.ColOf(set) * s, g.cells.y() + map_.layout.RowOf(set) * s, s,
            s};
}

void KarnaughMapWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const Geometry g = Layout(size());
    PaintCells(painter, g);
    PaintHeadings(painter, g);
    PaintCorner(painter, g);
}

void KarnaughMapWidget::PaintCorner(QPainter& painter, const Geometry& g) const {
    painter.setFont(HeadingFont(font()));
    painter.setPen(Qt::black);
    const QRectF inner = g.corner.adjusted(0, kPad / 2, -kPad, -kPad / 2);
    const QFontMetricsF metrics(painter.font());
    // Each axis's arguments, with an arrow along it: the columns' on top, the rows' below.
    const auto draw = [&](const QString& names, const QString& arrow, Qt::Alignment line) {
        // The arrow's width is set aside before the names are cut, so the arrow stays whole
        // however long they are.
        const QString text = metrics.elidedText(names, Qt::ElideRight,
                                                inner.width() - metrics.horizontalAdvance(arrow)) +
                             arrow;
        painter.drawText(inner, static_cast<int>((Qt::AlignRight | line).toInt()), text);
    };
    draw(ColNames(), " \u2192", Qt::AlignTop);
    if (map_.layout.RowArgumentCount() > 0)
        draw(RowNames(), " \u2193", Qt::AlignBottom);
}

void KarnaughMapWidget::PaintHeadings(QPainter& painter, const Geometry& g) const {
    const KarnaughLayout& layout = map_.layout;
    const double s = g.cellSize;
    // This font may have been shrunk by Layout; the corner sets the full-size one for itself.
    painter.setFont(g.headingFont);
    painter.setPen(Qt::black);
    for (int col = 0; col < layout.Cols(); ++col) {
        const QRectF place(g.cells.x() + col * s, g.cells.y() - g.lineHeight - 2, s, g.lineHeight);
        painter.drawText(place, Qt::AlignCenter, QString::fromStdString(layout.ColHeading(col)));
    }
    for (int row = 0; row < layout.Rows(); ++row) {
        // Spans the corner's width less the padding, the room Layout reserved for these headings,
        // and ends just short of the cells.
        const QRectF place(g.corner.left(), g.cells.y() + row * s, g.corner.width() - kPad, s);
        painter.drawText(place, Qt::AlignRight | Qt::AlignVCenter,
                         QString::fromStdString(layout.RowHeading(row)));
    }
}

void KarnaughMapWidget::PaintCells(QPainter& painter, const Geometry& g) const {
    const KarnaughLayout& layout = map_.layout;
    const double s = g.cellSize;
    const bool numbered = NumbersTerms(map_.cover.size());
    // With the terms' numbers at their foot, the value moves up and shrinks to leave them room.
    const QFont valueFont = PixelFont(font(), (numbered ? 0.36 : 0.42) * s, false);
    // Below the set number, above the terms' numbers.
    const auto valuePlace = [numbered, s](const QRectF& cell) {
        return numbered ? cell.adjusted(0, 0.16 * s, 0, -kNumberShare * s) : cell;
    };
    const QFont numberFont = PixelFont(font(), std::max(7.0, 0.2 * s), false);
    std::vector<bool> outlined(static_cast<std::size_t>(layout.Rows() * layout.Cols()), false);
    for (const int set : map_.outlinedSets)
        outlined[static_cast<std::size_t>(set)] = true;
    for (int row = 0; row < layout.Rows(); ++row) {
        for (int col = 0; col < layout.Cols(); ++col) {
            const int set = layout.SetAt(row, col);
            const QRectF cell(g.cells.x() + col * s, g.cells.y() + row * s, s, s);
            // A cell held by several implicants shows a band of each, in cover order.
            const std::vector<std::size_t> covering = map_.CoveringImplicants(set);
            const double band = s / static_cast<double>(std::max<std::size_t>(1, covering.size()));
            for (std::size_t k = 0; k < covering.size(); ++k) {
                const Rgb ink = map_.cover[covering[k]].colour;
                const QRectF place(cell.x() + static_cast<double>(k) * band, cell.y(), band, s);
                painter.fillRect(place, ToQColor(FillColour(ink)));
                if (numbered)
                    NumberBand(painter, place, s, covering[k], ink);
            }
            if (outlined[static_cast<std::size_t>(set)])
                OutlineCell(painter, cell);
            painter.setPen(QColor(0x66, 0x66, 0x66));
            painter.setFont(numberFont);
            painter.drawText(cell.adjusted(3, 1, -2, -2), Qt::AlignLeft | Qt::AlignTop,
                             QString::number(set));
            painter.setPen(Qt::black);
            painter.setFont(valueFont);
            painter.drawText(
                valuePlace(cell), Qt::AlignCenter,
                QString(QChar::fromLatin1(map_.values[static_cast<std::size_t>(set)])));
        }
    }
    // Thin lines between cells, stronger ones every four, where the argument halves meet.
    const QRectF whole(g.cells, QSizeF(layout.Cols() * s, layout.Rows() * s));
    const auto separator = [](int index) {
        return index % 4 == 0 ? QPen(QColor(0x40, 0x40, 0x40), 2) : QPen(Qt::gray, 1);
    };
    for (int col = 1; col < layout.Cols(); ++col) {
        painter.setPen(separator(col));
        painter.drawLine(QPointF(whole.left() + col * s, whole.top()),
                         QPointF(whole.left() + col * s, whole.bottom()));
    }
    for (int row = 1; row < layout.Rows(); ++row) {
        painter.setPen(separator(row));
        painter.drawLine(QPointF(whole.left(), whole.top() + row * s),
                         QPointF(whole.right(), whole.top() + row * s));
    }
    painter.setPen(QPen(Qt::black, 2));
    painter.drawRect(whole);
}

}  // namespace bulex::ui
