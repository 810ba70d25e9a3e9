#include "ui/truth_table_model.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <string>

namespace bulex::ui {
namespace {

struct LayoutCase {
    int n;
    int row;  // model row = set number
    const char* setNumber;
    const char* digits;  // the model cells before the value column
};

class TruthTableModelTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(TruthTableModelTest, HeadersHoldNamesAndSetNumbersCellsTheDigits) {
    const LayoutCase& c = GetParam();
    TruthTableModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.Reset(BuildTruthTable(c.n, NumberedNames(c.n)));

    // n arguments give 2^n sets: 8 rows for n = 3, with columns X3, X2, X1 and F.
    EXPECT_EQ(model.rowCount(), 1 << c.n);
    EXPECT_EQ(model.columnCount(), c.n + 1);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "X" + QString::number(c.n));
    EXPECT_EQ(model.headerData(c.n, Qt::Horizontal).toString(), "F");
    EXPECT_EQ(model.headerData(c.row, Qt::Vertical).toString(), c.setNumber);
    QString digits;
    // Columns run from the highest-numbered argument down, so the joined cells read as the set
    // number in binary, most significant digit first.
    for (int column = 0; column < c.n; ++column)
        digits += model.index(c.row, column).data().toString();
    EXPECT_EQ(digits, c.digits);
    // A newly built table holds 0 in every set checked here, in the column after the arguments.
    EXPECT_EQ(model.index(c.row, c.n).data().toString(), "0");
    EXPECT_EQ(model.index(c.row, c.n).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignCenter);
}

INSTANTIATE_TEST_SUITE_P(Layouts, TruthTableModelTest,
                         testing::Values(LayoutCase{1, 1, "1", "1"}, LayoutCase{3, 5, "5", "101"},
                                         LayoutCase{3, 7, "7", "111"},
                                         LayoutCase{8, 255, "255", "11111111"}),
                         [](const testing::TestParamInfo<LayoutCase>& layout) {
                             return "n" + std::to_string(layout.param.n) + "_set" +
                                    layout.param.setNumber;
                         });

TEST(TruthTableModelEditTest, ValueAndHeaderChangesAreSignalled) {
    TruthTableModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.Reset(BuildTruthTable(2, LetterNames(2)));
    int dataChanges = 0;
    int headerChanges = 0;
    QObject::connect(&model, &TruthTableModel::dataChanged, [&] { ++dataChanges; });
    QObject::connect(&model, &TruthTableModel::headerDataChanged, [&] { ++headerChanges; });
    model.SetValue(3, "-");
    // Names are numbered from 1 and header sections from 0, so name 2 is read back from section 1.
    // Its markup must come back unchanged.
    model.SetHeaderName(2, "<b>q</b>");
    EXPECT_EQ(model.index(3, 2).data().toString(), "-");
    EXPECT_EQ(model.Table().Value(3), "-");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "<b>q</b>");
    // Exactly one signal per change: none would leave the views stale, and a second would mean
    // needless repainting.
    EXPECT_EQ(dataChanges, 1);
    EXPECT_EQ(headerChanges, 1);
}

// The marks of a checked answer colour their rows until a value changes or the table is built
// anew; each change is signalled, so the views repaint.
TEST(TruthTableModelEditTest, MarksLastUntilTheNextValueOrRebuild) {
    TruthTableModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.Reset(BuildTruthTable(2, LetterNames(2)));
    int dataChanges = 0;
    QObject::connect(&model, &TruthTableModel::dataChanged, [&] { ++dataChanges; });
    // One character per row, set 0 first, judged by the background of the first column alone.
    const auto markedRows = [&model] {
        std::string rows;
        for (int row = 0; row < model.rowCount(); ++row)
            rows += model.index(row, 0).data(Qt::BackgroundRole).isValid() ? '1' : '0';
        return rows;
    };
    model.MarkSets({1, 3});
    EXPECT_EQ(markedRows(), "0101");
    // Column 2 is the value column, which the helper does not look at.
    EXPECT_TRUE(model.index(3, 2).data(Qt::BackgroundRole).isValid()) << "the whole row";
    EXPECT_EQ(dataChanges, 1);
    // Set 0 was not marked, yet changing its value drops the marks of sets 1 and 3 as well: they
    // belonged to the function as it was.
    model.SetValue(0, "1");
    EXPECT_EQ(markedRows(), "0000");
    EXPECT_TRUE(model.MarkedSets().empty());
    // Marks again, so that the rebuild has something to drop; three arguments then give eight
    // unmarked rows.
    model.MarkSets({2});
    model.Reset(BuildTruthTable(3, LetterNames(3)));
    EXPECT_EQ(markedRows(), "00000000");
    // The earlier marks and value changes have already raised the counter.
    dataChanges = 0;
    model.MarkSets({});
    EXPECT_EQ(dataChanges, 0) << "nothing to clear";
}

}  // namespace
}  // namespace bulex::ui
