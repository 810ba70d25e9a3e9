#pragma once

#include <QColor>
#include <QStyledItemDelegate>

namespace bulex::ui {

// What a GridModel serves for a struck cell (true); the delegate below draws it.
inline constexpr int kStruckRole = Qt::UserRole + 1;

// A struck term keeps its minus signs legible: its text in a lighter colour, and the strike line
// above the height of a minus sign, across the upper half of the letters, where a font's own
// strike-out would lie exactly on the minus.
class StruckCellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static inline const QColor kTextColour{0x76, 0x76, 0x76};
    static inline const QColor kLineColour{0xB0, 0x00, 0x00};

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

}  // namespace bulex::ui
