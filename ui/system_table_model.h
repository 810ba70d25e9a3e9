#pragma once

#include <QAbstractTableModel>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/function_system.h"

namespace bulex::ui {

// The truth table of a system of functions: one row per set, the set's argument digits as the
// main table shows them, then one value column per output. The set numbers are the vertical
// header; the argument names and the outputs' names the horizontal one. The model owns the
// system; the window edits it only through the calls below.
class SystemTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // Two outputs, F1 and F2, of one argument, every value "0".
    explicit SystemTableModel(QObject* parent = nullptr);

    const FunctionSystem& System() const { return system_; }
    int OutputCount() const { return system_.OutputCount(); }
    // The model column of output `output`, and the output of a model column (nullopt for an
    // argument's digits).
    int OutputColumn(int output) const { return system_.n + output; }
    std::optional<int> OutputOfColumn(int column) const;

    // The arguments in force: another count rebuilds every output to "0" as the main table is
    // rebuilt; the same count only renames them. names[0] names argument 1.
    void SetArguments(int n, std::vector<std::string> names);
    // Every output replaced: values[o] holds 2^n values "0", "1" or "-" of the present count;
    // `names` is empty (F1, F2, ...) or one per output.
    void SetOutputs(std::vector<std::string> values, std::vector<std::string> names);

    // A new output at the end, every value "0", named F<k> with the least k not in use; false
    // at kMaxWindowSystemOutputs outputs.
    bool AddOutput();
    // False for the only output.
    bool RemoveOutput(int output);
    // Why `name` cannot name output `output`, in Russian (empty, with a blank, or another
    // output's), or nullopt once it names it.
    std::optional<std::string> RenameOutput(int output, const std::string& name);

    char Value(int set, int output) const;
    void SetValue(int set, int output, char value);
    // Every value of output `output`, set 0 first.
    void SetOutputValues(int output, std::string_view values);

    // The output whose header stands in bold: the one the window's commands act on.
    void SetMarkedOutput(int output);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

signals:
    // The outputs were added, removed, renamed or replaced.
    void outputsChanged();

private:
    void EmitOutputChanged(int output);

    FunctionSystem system_;
    int markedOutput_ = 0;
};

}  // namespace bulex::ui
