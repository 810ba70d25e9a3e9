/*
 * Checks the process window that belongs to the main window: its pages, its list of covers and its
 * six tables. Each test reaches it through the main window, which fills it after a minimisation
 * and empties it when the argument count changes. Choosing a cover in its list has to repaint
 * three of the tables and move the main window's own list. The parameterised suite compares that
 * painting cell by cell, while the plain tests cover showing, closing, drawing and clearing.
 */
#include "ui/process_window.h"
#include "ui/rgb_colour.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QBrush>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <set>
#include <string>

#include "ui/grid_model.h"
#include "ui/grid_view.h"
#include "ui/main_window.h"
#include "window_fixture.h"

namespace bulex::ui {
namespace {

// Indices count from 0 across the pages, two tables to a page: Grid31 is 4 and Grid32 is 5.
constexpr std::array<int, 3> kCoverModels = {1, 3, 5};  // Grid12, Grid22, Grid32

// An unset background is an invalid QVariant, which must not be taken for a colour; the validity
// test keeps "not painted" apart from "painted".
bool IsYellow(const QVariant& background) {
    return background.isValid() && background.value<QBrush>().color() == ToQColor(kYellow);
}
bool IsWhite(const QVariant& background) {
    return background.isValid() && background.value<QBrush>().color() == ToQColor(kWhite);
}

// The prime-implicant rows (1-based) painted yellow in one cover view, or a description of the
// first cell that is neither yellow in such a row nor white elsewhere.
testing::AssertionResult PaintedRows(const GridModel& model, const std::set<int>& rows) {
    // With no rows the loops below would check nothing and report success.
    if (model.rowCount() == 0)
        return testing::AssertionFailure() << "empty cover table";
    for (int r = 0; r < model.rowCount(); ++r) {
        const bool member = rows.count(r + 1) > 0;
        const QVariant header = model.headerData(r, Qt::Vertical, Qt::BackgroundRole);
        // Headers and cells differ when not highlighted: a header must have no background at all,
        // whereas a cell must be explicitly white.
        if (member ? !IsYellow(header) : header.isValid())
            return testing::AssertionFailure() << "row header " << r + 1;
        for (int c = 0; c < model.columnCount(); ++c) {
            const QVariant cell = model.index(r, c).data(Qt::BackgroundRole);
            if (member ? !IsYellow(cell) : !IsWhite(cell))
                return testing::AssertionFailure() << "cell " << r + 1 << ", " << c + 1;
        }
    }
    // Highlighting marks rows only, so no column header may carry a background.
    for (int c = 0; c < model.columnCount(); ++c) {
        if (model.headerData(c, Qt::Horizontal, Qt::BackgroundRole).isValid())
            return testing::AssertionFailure() << "column header " << c + 1;
    }
    return testing::AssertionSuccess();
}

// One choice in the list for a function of three arguments. The item counts from 0, the rows from
// 1.
struct CoverCase {
    const char* values;
    int covers;          // items in the list
    int item;            // chosen in the visible list
    std::set<int> rows;  // its prime implicants
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe a failing case;
// otherwise it would print the struct's raw bytes.
void PrintTo(const CoverCase& c, std::ostream* os) {
    *os << c.values << " item " << c.item;
}

class ProcessHighlightTest : public test::WindowTest,
                             public testing::WithParamInterface<CoverCase> {};

TEST_P(ProcessHighlightTest, ChoosingACoverPaintsItsRowsInAllThreeCoverTables) {
    const CoverCase& c = GetParam();
    window.SetCount(3);
    test::SetValues(window, c.values);
    ASSERT_TRUE(test::MinimiseAndWait(window));
    ProcessWindow& process = *window.Process();
    // Stops the test before an item is chosen that the list does not have.
    ASSERT_EQ(process.Combo1()->count(), c.covers);
    EXPECT_TRUE(process.Combo1()->isEnabled());
    EXPECT_EQ(process.Combo1()->currentIndex(), 0);

    // Away and back, so the chosen item is always a change.
    process.Combo1()->setCurrentIndex(c.item == 0 ? 1 : 0);
    process.Combo1()->setCurrentIndex(c.item);
    // The two lists are linked: a choice made in the process window has to reach the main window's
    // list too.
    EXPECT_EQ(window.Combo1()->currentIndex(), c.item);
    for (int i : kCoverModels)
        EXPECT_TRUE(PaintedRows(process.Model(i), c.rows)) << "table " << i;
}

// The ones of 11100111 lie on sets 0, 1, 2, 5, 6 and 7, whose neighbouring pairs form a ring of
// six prime implicants; each cover takes every other pair, so the two share no row. The covers of
// 001-1-10 overlap: going from item 0 to item 1 keeps row 2, paints row 3 and must turn row 4
// white again.
INSTANTIATE_TEST_SUITE_P(Covers, ProcessHighlightTest,
                         testing::Values(CoverCase{"11100111", 2, 0, {2, 3, 6}},
                                         CoverCase{"11100111", 2, 1, {1, 4, 5}},
                                         CoverCase{"001-1-10", 3, 0, {2, 4}},
                                         CoverCase{"001-1-10", 3, 1, {2, 3}},
                                         CoverCase{"001-1-10", 3, 2, {1, 4}}),
                         [](const auto& tested) {
                             // Test names must be unique and may hold only letters, digits and
                             // underscores, so the values with their "-" cannot serve. Items 0 and
                             // 1 occur for both functions; the number of covers tells them apart,
                             // as in TwoCoversItem0 and ThreeCoversItem0.
                             return std::string(tested.param.covers == 2 ? "Two" : "Three") +
                                    "CoversItem" + std::to_string(tested.param.item);
                         });

class ProcessWindowTest : public test::WindowTest {};

TEST_F(ProcessWindowTest, ShowsThreePagesAndLeavesTheMainWindowUsable) {
    // The window exists, hidden, before any run. Its list stays disabled because there is no cover
    // to choose yet.
    ProcessWindow& process = *window.Process();
    EXPECT_FALSE(process.isVisible());
    EXPECT_FALSE(process.Combo1()->isEnabled());
    ASSERT_EQ(process.TabStrip1()->count(), 3);
    EXPECT_EQ(process.TabStrip1()->tabText(0), "Квайна");
    EXPECT_EQ(process.TabStrip1()->tabText(1), "Квайна-Мак-Класки");
    EXPECT_EQ(process.TabStrip1()->tabText(2), "Неопределённых коэффициентов");
    EXPECT_EQ(process.windowTitle(), "Процесс вычислений");
    window.show();
    window.ShowProcess();
    EXPECT_TRUE(process.isVisible());
    EXPECT_TRUE(window.isEnabled());
}

TEST_F(ProcessWindowTest, SwitchingPagesAndClosingKeepTheTables) {
    window.SetCount(3);
    test::SetValues(window, "11100111");
    ASSERT_TRUE(test::MinimiseAndWait(window));
    ProcessWindow& process = *window.Process();
    window.ShowProcess();
    // Flattens the text of all six tables into one list in a fixed order, so a lost, altered or
    // moved text makes two snapshots differ.
    auto snapshot = [&] {
        QStringList cells;
        for (int i = 0; i < ProcessWindow::kGridCount; ++i) {
            const QAbstractItemModel* model = process.View(i)->model();
            for (int r = 0; r < model->rowCount(); ++r)
                for (int c = 0; c < model->columnCount(); ++c)
                    cells << model->index(r, c).data().toString();
        }
        return cells;
    };
    const QStringList before = snapshot();
    // Two empty snapshots would be equal and prove nothing.
    ASSERT_FALSE(before.isEmpty());
    process.TabStrip1()->setCurrentIndex(2);
    process.TabStrip1()->setCurrentIndex(0);
    // The button only hides the window: the same object is shown again below, with its tables and
    // list intact.
    process.CmdOK()->click();
    EXPECT_FALSE(process.isVisible());
    window.ShowProcess();
    EXPECT_EQ(process.TabStrip1()->currentIndex(), 0);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(process.Combo1()->count(), 2);
}

// The corner of the coefficient table holds every argument's name, in the space its column
// was sized for, as the exported page shows it.
TEST_F(ProcessWindowTest, CoefficientTableShowsItsCornerCell) {
    window.SetCount(3);
    test::SetValues(window, "11100111");
    ASSERT_TRUE(test::MinimiseAndWait(window));
    ProcessWindow& process = *window.Process();
    window.ShowProcess();
    // The table sits on the third page, which has to be current so that it is laid out before its
    // corner is grabbed.
    process.TabStrip1()->setCurrentIndex(2);
    const GridView& grid31 = *process.View(4);
    EXPECT_EQ(process.Model(4).CornerData().toString(), "X3•X2•X1");
    // The corner's data can be right while nothing is drawn, so the widget is rendered and its
    // dark pixels counted. The width check ties the drawn corner to the row header beside it.
    const QImage corner = grid31.Corner()->grab().toImage();
    EXPECT_EQ(corner.width(), grid31.verticalHeader()->width());
    EXPECT_GT(test::DarkPixelCount(corner), 20) << "a blank corner";
}

TEST_F(ProcessWindowTest, RebuildEmptiesTheListAndAllSixTables) {
    window.SetCount(3);
    test::SetValues(window, "11100111");
    ASSERT_TRUE(test::MinimiseAndWait(window));
    ProcessWindow& process = *window.Process();
    // Proves that all six tables were filled, so the zeros after the rebuild mean they were
    // emptied.
    for (int i = 0; i < ProcessWindow::kGridCount; ++i)
        ASSERT_GT(process.View(i)->model()->rowCount(), 0) << i;
    // A new argument count makes the finished run obsolete. The process window itself is kept, so
    // the reference taken above still holds.
    window.SetCount(4);
    EXPECT_EQ(process.Combo1()->count(), 0);
    EXPECT_FALSE(process.Combo1()->isEnabled());
    for (int i = 0; i < ProcessWindow::kGridCount; ++i) {
        // Columns are checked as well as rows, since a model without rows could still show its old
        // column headers.
        EXPECT_EQ(process.View(i)->model()->rowCount(), 0) << i;
        EXPECT_EQ(process.View(i)->model()->columnCount(), 0) << i;
    }
}

}  // namespace
}  // namespace bulex::ui
