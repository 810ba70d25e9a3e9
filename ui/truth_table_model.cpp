#include "truth_table_model.h"

namespace bulex::ui {

TruthTableModel::TruthTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void TruthTableModel::Reset(TruthTable table) {
    beginResetModel();
    table_ = std::move(table);
    endResetModel();
}

void TruthTableModel::SetHeaderName(int column, std::string name) {
    table_.SetText(0, column, std::move(name));
    emit headerDataChanged(Qt::Horizontal, column - 1, column - 1);
}

void TruthTableModel::SetValue(int set, std::string value) {
    table_.SetValue(set, std::move(value));
    const QModelIndex cell = index(set, ValueColumn());
    emit dataChanged(cell, cell, {Qt::DisplayRole});
}

int TruthTableModel::rowCount(const QModelIndex& parent) const {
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
    return {};
}

QVariant TruthTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    const bool horizontal = orientation == Qt::Horizontal;
    if (section < 0 || section >= (horizontal ? columnCount() : rowCount()))
        return {};
    if (role == Qt::DisplayRole) {
        const std::string& text =
            horizontal ? table_.Text(0, section + 1) : table_.Text(section + 1, 0);
        return QString::fromStdString(text);
    }
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return {};
}

}  // namespace bulex::ui
