/*
 * Shows a grid model in a table view and takes over the painting of the button where the two
 * headers meet. Qt draws the body and headers from the model; an event filter on the button
 * catches its paint events and PaintCorner draws the model's corner cell instead. The model is
 * asked again at each corner paint, so it must outlive the view.
 */
#include "grid_view.h"

#include <QAbstractButton>
#include <QBrush>
#include <QEvent>
#include <QFont>
#include <QHeaderView>
#include <QPainter>
#include <QStyleOptionHeader>

#include "grid_model.h"
#include "struck_cell_delegate.h"

namespace bulex::ui {

GridView::GridView(GridModel* model, QWidget* parent) : QTableView(parent), model_(model) {
    setModel(model);
    setItemDelegate(new StruckCellDelegate(this));
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);

    // The corner is QTableView's own button, the only one among its children; it is painted
    // here in its stead.
    corner_ = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    if (!corner_)
        return;
    corner_->installEventFilter(this);
    const auto repaint = [this] { corner_->update(); };
    // The button does not follow the model by itself. GridModel::Refresh signals header changes,
    // so a recoloured corner is repainted through the second connection. Naming the button as
    // context ends both connections with it.
    connect(model, &QAbstractItemModel::modelReset, corner_, repaint);
    connect(model, &QAbstractItemModel::headerDataChanged, corner_, repaint);
}

bool GridView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == corner_ && event->type() == QEvent::Paint) {
        PaintCorner();
        // True stops the button from painting over the corner; its other events go on to the base
        // class.
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

// As the headers paint a section: the style's header with the cell's text, alignment, font
// and background.
void GridView::PaintCorner() const {
    QStyleOptionHeader option;
    option.initFrom(corner_);
    // initFrom also sets flags such as hover and focus. Clearing them leaves just enabled and
    // active, so the corner does not change under the mouse.
    option.state = QStyle::State_None;
    if (corner_->isEnabled())
        option.state |= QStyle::State_Enabled;
    if (corner_->isActiveWindow())
        option.state |= QStyle::State_Active;
    option.rect = corner_->rect();
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.text = model_->CornerData().toString();
    const QVariant alignment = model_->CornerData(Qt::TextAlignmentRole);
    option.textAlignment = alignment.isValid() ? alignment.value<Qt::Alignment>()
                                               : verticalHeader()->defaultAlignment();
    const QVariant background = model_->CornerData(Qt::BackgroundRole);
    if (background.canConvert<QBrush>()) {
        // Both roles are set because a style may fill the header from either.
        option.palette.setBrush(QPalette::Button, background.value<QBrush>());
        option.palette.setBrush(QPalette::Window, background.value<QBrush>());
    }

    QPainter painter(corner_);
    const QVariant font = model_->CornerData(Qt::FontRole);
    // resolve takes from the button's font whatever the cell's font leaves unset.
    if (font.isValid())
        painter.setFont(font.value<QFont>().resolve(corner_->font()));
    style()->drawControl(QStyle::CE_Header, &option, &painter, corner_);
}

}  // namespace bulex::ui
