#include "system_table_model.h"

#include <QFont>
#include <algorithm>
#include <cassert>

#include "engine/truth_table.h"

namespace bulex::ui {
namespace {

std::string Zeros(int n) {
    return std::string(std::size_t{1} << n, '0');
}

}  // namespace

SystemTableModel::SystemTableModel(QObject* parent) : QAbstractTableModel(parent) {
    system_.n = 1;
    system_.names = NumberedNames(1);
    system_.outputNames = NumberedOutputNames(2);
    system_.outputs.assign(2, Zeros(1));
}

std::optional<int> SystemTableModel::OutputOfColumn(int column) const {
    if (column < system_.n || column >= columnCount())
        return std::nullopt;
    return column - system_.n;
}

void SystemTableModel::SetArguments(int n, std::vector<std::string> names) {
    assert(n >= 1 && n <= 8 && static_cast<int>(names.size()) == n);
    if (n == system_.n) {
        system_.names = std::move(names);
        emit headerDataChanged(Qt::Horizontal, 0, n - 1);
        return;
    }
    beginResetModel();
    system_.n = n;
    system_.names = std::move(names);
    for (std::string& values : system_.outputs)
        values = Zeros(n);
    endResetModel();
}

void SystemTableModel::SetOutputs(std::vector<std::string> values, std::vector<std::string> names) {
    assert(!values.empty() && static_cast<int>(values.size()) <= kMaxWindowSystemOutputs);
    assert(names.empty() || names.size() == values.size());
    beginResetModel();
    if (names.empty())
        names = NumberedOutputNames(static_cast<int>(values.size()));
    system_.outputs = std::move(values);
    system_.outputNames = std::move(names);
    endResetModel();
    emit outputsChanged();
}

bool SystemTableModel::AddOutput() {
    if (OutputCount() >= kMaxWindowSystemOutputs)
        return false;
    std::string name;
    for (int k = 1; name.empty() || std::ranges::count(system_.outputNames, name) > 0; ++k)
        name = "F" + std::to_string(k);
    const int column = columnCount();
    beginInsertColumns({}, column, column);
    system_.outputs.push_back(Zeros(system_.n));
    system_.outputNames.push_back(std::move(name));
    endInsertColumns();
    emit outputsChanged();
    return true;
}

bool SystemTableModel::RemoveOutput(int output) {
    if (OutputCount() <= 1 || output < 0 || output >= OutputCount())
        return false;
    const int column = OutputColumn(output);
    beginRemoveColumns({}, column, column);
    const auto at = static_cast<std::ptrdiff_t>(output);
    system_.outputs.erase(system_.outputs.begin() + at);
    system_.outputNames.erase(system_.outputNames.begin() + at);
    endRemoveColumns();
    emit outputsChanged();
    return true;
}

std::optional<std::string> SystemTableModel::RenameOutput(int output, const std::string& name) {
    assert(output >= 0 && output < OutputCount());
    if (name.empty())
        return tr("Имя выхода не задано.").toStdString();
    if (std::ranges::any_of(name, [](char c) { return c == ' ' || c == '\t'; }))
        return tr("Имя выхода «%1» содержит пробел: имя пишется одним словом.")
            .arg(QString::fromStdString(name))
            .toStdString();
    const auto& names = system_.outputNames;
    const auto same = std::ranges::find(names, name);
    if (same != names.end() && same - names.begin() != output)
        return tr("Имя «%1» уже носит выход %2: у каждого выхода имя своё.")
            .arg(QString::fromStdString(name), QString::number(same - names.begin() + 1))
            .toStdString();
    system_.outputNames[static_cast<std::size_t>(output)] = name;
    const int column = OutputColumn(output);
    emit headerDataChanged(Qt::Horizontal, column, column);
    emit outputsChanged();
    return std::nullopt;
}

char SystemTableModel::Value(int set, int output) const {
    return system_.outputs[static_cast<std::size_t>(output)][static_cast<std::size_t>(set)];
}

void SystemTableModel::SetValue(int set, int output, char value) {
    system_.outputs[static_cast<std::size_t>(output)][static_cast<std::size_t>(set)] = value;
    const QModelIndex cell = index(set, OutputColumn(output));
    emit dataChanged(cell, cell, {Qt::DisplayRole});
}

void SystemTableModel::SetOutputValues(int output, std::string_view values) {
    assert(values.size() == (std::size_t{1} << system_.n));
    system_.outputs[static_cast<std::size_t>(output)] = std::string(values);
    EmitOutputChanged(output);
}

void SystemTableModel::SetMarkedOutput(int output) {
    if (output == markedOutput_)
        return;
    const int before = markedOutput_;
    markedOutput_ = output;
    for (const int changed : {before, output}) {
        if (changed >= 0 && changed < OutputCount())
            emit headerDataChanged(Qt::Horizontal, OutputColumn(changed), OutputColumn(changed));
    }
}

void SystemTableModel::EmitOutputChanged(int output) {
    const int column = OutputColumn(output);
    emit dataChanged(index(0, column), index(rowCount() - 1, column), {Qt::DisplayRole});
}

int SystemTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 1 << system_.n;
}

int SystemTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : system_.n + OutputCount();
}

QVariant SystemTableModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    if (role != Qt::DisplayRole)
        return {};
    const int set = index.row();
    if (const std::optional<int> output = OutputOfColumn(index.column()))
        return QString(QChar(Value(set, *output)));
    // Argument 1 is the set number's high bit.
    return QString(((set >> (system_.n - 1 - index.column())) & 1) ? '1' : '0');
}

QVariant SystemTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    const bool horizontal = orientation == Qt::Horizontal;
    if (section < 0 || section >= (horizontal ? columnCount() : rowCount()))
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    const std::optional<int> output = horizontal ? OutputOfColumn(section) : std::nullopt;
    if (role == Qt::FontRole && output == markedOutput_) {
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    if (role != Qt::DisplayRole)
        return {};
    if (!horizontal)
        return QString::number(section);
    if (output)
        return QString::fromStdString(system_.outputNames[static_cast<std::size_t>(*output)]);
    return QString::fromStdString(system_.names[static_cast<std::size_t>(section)]);
}

}  // namespace bulex::ui
