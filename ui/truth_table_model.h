#pragma once

#include <QAbstractTableModel>
#include <string>
#include <string_view>
#include <vector>

#include "engine/truth_table.h"

namespace bulex::ui {

// The engine's TruthTable as a view shows it: table row 0 (the names and "F") is the horizontal
// header and table column 0 (the set numbers) the vertical header, so both stay visible while
// the body scrolls. Model cell (r, c) is table cell (r + 1, c + 1).
class TruthTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit TruthTableModel(QObject* parent = nullptr);

    const TruthTable& Table() const { return table_; }
    void Reset(TruthTable table);

    // Table cell (0, column), column 1..n.
    void SetHeaderName(int column, std::string name);
    // The value of set number `set`.
    void SetValue(int set, std::string value);
    // Every value, one character each, set 0 first.
    void SetValues(std::string_view values);
    // The model column that holds the values.
    int ValueColumn() const { return table_.Cols() - 2; }

    // Rows shown marked, where a checked answer differs from the function; the marks last
    // until the next check, value or rebuild.
    void MarkSets(const std::vector<int>& sets);
    const std::vector<int>& MarkedSets() const { return markedSets_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    void EmitBodyChanged(int role);

    TruthTable table_;
    std::vector<int> markedSets_;  // ascending
    std::vector<bool> marked_;     // per set, while there are marks
};

}  // namespace bulex::ui
