#include "ui/system_table_model.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QFont>
#include <QSignalSpy>

namespace bulex::ui {
namespace {

// The model's invariants hold through every change of shape: a rebuild by a new count, added
// and removed columns, and outputs replaced.
TEST(SystemTableModelTest, KeepsAModelsInvariantsThroughEveryChangeOfShape) {
    SystemTableModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.SetArguments(3, {"a", "b", "c"});
    ASSERT_EQ(model.rowCount(), 8);
    ASSERT_EQ(model.columnCount(), 5);
    model.SetValue(5, 1, '1');
    EXPECT_EQ(model.index(5, 4).data().toString(), "1");
    EXPECT_EQ(model.index(5, 0).data().toString() + model.index(5, 1).data().toString() +
                  model.index(5, 2).data().toString(),
              "101");
    ASSERT_TRUE(model.AddOutput());
    EXPECT_EQ(model.columnCount(), 6);
    ASSERT_TRUE(model.RemoveOutput(0));
    EXPECT_EQ(model.System().outputs, (std::vector<std::string>{"00000100", "00000000"}));
    EXPECT_EQ(model.System().outputNames, (std::vector<std::string>{"F2", "F3"}));
    model.SetArguments(1, {"x"});
    model.SetOutputs({"1-", "01", "10"}, {});
    EXPECT_EQ(model.columnCount(), 4);
    EXPECT_EQ(model.System().outputNames, (std::vector<std::string>{"F1", "F2", "F3"}));
}

TEST(SystemTableModelTest, RenamingRefusesEmptySpacedAndRepeatedNames) {
    SystemTableModel model;
    QSignalSpy renamed(&model, &SystemTableModel::outputsChanged);
    EXPECT_EQ(model.RenameOutput(1, "F1"),
              std::optional<std::string>("Имя «F1» уже носит выход 1: у каждого выхода имя своё."));
    EXPECT_EQ(model.RenameOutput(1, ""), std::optional<std::string>("Имя выхода не задано."));
    EXPECT_TRUE(model.RenameOutput(1, "a b"));
    EXPECT_EQ(renamed.count(), 0);
    EXPECT_EQ(model.RenameOutput(1, "F2"), std::nullopt) << "its own name again";
    EXPECT_EQ(model.RenameOutput(0, "Сумма"), std::nullopt);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "Сумма");
    EXPECT_EQ(renamed.count(), 2);
}

TEST(SystemTableModelTest, TheMarkedOutputsHeaderIsBold) {
    SystemTableModel model;
    const auto bold = [&](int column) {
        const QVariant font = model.headerData(column, Qt::Horizontal, Qt::FontRole);
        return font.isValid() && font.value<QFont>().bold();
    };
    EXPECT_TRUE(bold(1));
    EXPECT_FALSE(bold(2));
    model.SetMarkedOutput(1);
    EXPECT_FALSE(bold(1));
    EXPECT_TRUE(bold(2));
    EXPECT_FALSE(bold(0)) << "an argument is never marked";
}

}  // namespace
}  // namespace bulex::ui
