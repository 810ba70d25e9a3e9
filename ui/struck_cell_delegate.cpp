#include "struck_cell_delegate.h"

#include <QApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace bulex::ui {
namespace {

// The strike line's height above the baseline, as a share of the capitals' height: clear above
// a minus sign, which lies at about half the height of the small letters.
constexpr double kLineHeightShare = 0.72;

}  // namespace

void StruckCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    if (!index.data(kStruckRole).toBool()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    item.palette.setColor(QPalette::Text, kTextColour);
    const QWidget* widget = item.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    // Over the text as the style has laid it out in the cell.
    const QFontMetricsF metrics(item.font);
    const QRect textArea = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
    const QSize textSize(static_cast<int>(std::ceil(metrics.horizontalAdvance(item.text))),
                         static_cast<int>(std::ceil(metrics.height())));
    const QRect text =
        QStyle::alignedRect(item.direction, item.displayAlignment, textSize, textArea)
            .intersected(textArea);
    const double baseline = text.top() + metrics.ascent();
    const double lineY = std::round(baseline - kLineHeightShare * metrics.capHeight()) + 0.5;
    painter->save();
    painter->setPen(QPen(kLineColour, std::max(1.0, std::round(metrics.height() / 16))));
    painter->drawLine(QPointF(text.left(), lineY), QPointF(text.right() + 1, lineY));
    painter->restore();
}

}  // namespace bulex::ui
