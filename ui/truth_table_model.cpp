/*
 * Presents the engine's table to a view, with its first row and column moved into the headers. The
 * setters change the table first and then signal the cells or header section affected, so the view
 * repaints no more than needed. Marks are kept twice, as the list given and as one flag per row
 * for quick lookup while painting; changing a value or resetting the table drops them.
 */
#include "truth_table_model.h"

#include <QColor>

namespace bulex::ui {

TruthTableModel::TruthTableModel(QObject* parent) : QAbstractTableModel(parent) {}

namespace {

// Light enough for the digits over it to stay readable.
const QColor kMarkColour(0xFF, 0xCD, 0xD2);

}  // namespace

void TruthTableModel::Reset(TruthTable table) {
    beginResetModel();
    table_ = std::move(table);
    // Marks are row numbers of the old table and would point at wrong rows in the new one.
    markedSets_.clear();
    marked_.clear();
    endResetModel();
}

void TruthTableModel::MarkSets(const std::vector<int>& sets) {
    // With no marks before or after there is nothing to repaint, which keeps SetValue cheap.
    if (sets.empty() && markedSets_.empty())
        return;
    markedSets_ = sets;
    marked_.assign(static_cast<std::size_t>(rowCount()), false);
    for (const int set : sets) {
        // Numbers outside the table colour nothing, though MarkedSets still returns them.
        if (set >= 0 && set < rowCount())
            marked_[static_cast<std::size_t>(set)] = true;
    }
    EmitBodyChanged(Qt::BackgroundRole);
}

void TruthTableModel::EmitBodyChanged(int role) {
    // An empty table has no valid corner cells to name in the signal.
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {role});
}

void TruthTableModel::SetHeaderName(int column, std::string name) {
    table_.SetText(0, column, std::move(name));
    // Table column 1 is header section 0.
    emit headerDataChanged(Qt::Horizontal, column - 1, column - 1);
}

void TruthTableModel::SetValue(int set, std::string value) {
    // A new value is a new function: the marks of the last check no longer hold.
    MarkSets({});
    table_.SetValue(set, std::move(value));
    // The value column is the last one: with 5 table columns the model has columns 0 to 3, and
    // this is 3.
    const QModelIndex cell = index(set, ValueColumn());
    emit dataChanged(cell, cell, {Qt::DisplayRole});
}

void TruthTableModel::SetValues(std::string_view values) {
    MarkSets({});
    table_.SetValues(values);
    if (rowCount() > 0)
        emit dataChanged(index(0, ValueColumn()), index(rowCount() - 1, ValueColumn()),
                         {Qt::DisplayRole});
}

int TruthTableModel::rowCount(const QModelIndex& parent) const {
    // Zero under a valid parent, since a table has no child rows; the check for an empty table
    // avoids a count of -1.
    return parent.isValid() || table_.Rows() == 0 ? 0 : table_.Rows() - 1;
}

int TruthTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || table_.Cols() == 0 ? 0 : table_.Cols() - 1;
}

QVariant TruthTableModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromStdString(table_.Text(index.row() + 1, index.column() + 1));
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    // The flags are empty until the first marking, so they are tested before being indexed.
    if (role == Qt::BackgroundRole && !marked_.empty() &&
        marked_[static_cast<std::size_t>(index.row())])
        return kMarkColour;
    return {};
}

QVariant TruthTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    const bool horizontal = orientation == Qt::Horizontal;
    if (section < 0 || section >= (horizontal ? columnCount() : rowCount()))
        return {};
    if (role == Qt::DisplayRole) {
        // Section 3 reads table cell (0, 4) across the top, or (4, 0) down the side.
        const std::string& text =
            horizontal ? table_.Text(0, section + 1) : table_.Text(section + 1, 0);
        return QString::fromStdString(text);
    }
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return {};
}

}  // namespace bulex::ui
