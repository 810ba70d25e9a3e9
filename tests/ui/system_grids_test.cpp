#include "ui/system_grids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bulex::ui {
namespace {

// F1 = a, F2 = a•b over a, b. The set 10 glues with 11 for F1 alone: 1x serves F1 and absorbs
// 10; 11 stays a prime, serving both. Both primes are the core; F1's form takes only 1x, so
// the "V" of 11 in F1's row 11 is not the cover's.
struct SharedTermFixture {
    FunctionSystem system{2, {"a", "b"}, {"F1", "F2"}, {"0011", "0001"}};
    SystemMinimisation forms;

    SharedTermFixture() {
        const Term set10{0b11, 0b10};
        const Term set11{0b11, 0b11};
        const Term term1x{0b10, 0b10};
        constexpr OutputSet kF1 = 1;
        constexpr OutputSet kBoth = 3;
        forms.gluing.columns = {{{set10, kF1}, {set11, kBoth}}, {{term1x, kF1}}};
        forms.gluing.prime = {{0, 1}, {1}};
        SystemCoverTable& table = forms.table;
        table.n = 2;
        table.outputCount = 2;
        table.primes = {{term1x, kF1}, {set11, kBoth}};
        table.rows = {{0, 2}, {0, 3}, {1, 3}};
        table.candidates = {{0}, {0, 1}, {1}};
        table.core = {0, 1};
        table.coreRows = {0, 2};
        forms.cover.columns = {0, 1};
        forms.cover.outputTerms = {{0}, {1}};
    }
};

// Each cell of `grid` as "text" with "/" when struck, "*" on yellow, "+" on the core's green;
// rows joined by "|", cells by ",".
std::string Cells(const Grid& grid) {
    std::string cells;
    for (int r = 0; r < grid.Rows(); ++r) {
        cells += r == 0 ? "" : "|";
        for (int c = 0; c < grid.Cols(); ++c) {
            cells += c == 0 ? "" : ",";
            cells += grid.Text(r, c);
            if (grid.Struck(r, c))
                cells += "/";
            if (grid.Background(r, c) == kYellow)
                cells += "*";
            if (grid.Background(r, c) == kCoreColour)
                cells += "+";
        }
    }
    return cells;
}

TEST(SystemGridsTest, GluingShowsEachRankWithItsOutputsAndStrikesTheAbsorbed) {
    const SharedTermFixture f;
    const Grid grid = SystemGluingGrid(f.system, f.forms.gluing);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.FixedCols(), 0);
    EXPECT_EQ(Cells(grid), "2-й ранг,1-й ранг|10: F1/,1x: F1|11: F1, F2,");
}

TEST(SystemGridsTest, ImplicantsShowTheOutputsEachServesAndTheFormsThatTakeIt) {
    const SharedTermFixture f;
    const Grid grid = SystemImplicantGrid(f.system, f.forms);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.FixedCols(), 1);
    EXPECT_EQ(Cells(grid), "Импликанта,Код,F1,F2|a+,1x,V*,|a•b+,11,V,V*");
}

TEST(SystemGridsTest, CoverTablePaintsTheCoreAndTheCellsTheFormsTake) {
    const SharedTermFixture f;
    const Grid grid = SystemCoverGrid(f.system, f.forms);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.FixedCols(), 1);
    EXPECT_EQ(Cells(grid),
              ",1x\r\nF1+,11\r\nF1, F2+|F1: 10 (#2),V+,|F1: 11 (#3),V*,V|F2: 11 (#3),,V+");
}

TEST(SystemGridsTest, CoverColumnsOutsideTheCoreAreYellow) {
    SharedTermFixture f;
    f.forms.table.core = {1};
    f.forms.table.coreRows = {2};
    const Grid grid = SystemCoverGrid(f.system, f.forms);
    EXPECT_EQ(Cells(grid),
              ",1x\r\nF1*,11\r\nF1, F2+|F1: 10 (#2),V*,|F1: 11 (#3),V*,V|F2: 11 (#3),,V+");
    EXPECT_EQ(Cells(SystemImplicantGrid(f.system, f.forms)),
              "Импликанта,Код,F1,F2|a*,1x,V*,|a•b+,11,V,V*");
}

TEST(SystemGridsTest, ConstantOneTermIsWrittenAsOne) {
    FunctionSystem system{1, {"x"}, {"T"}, {"11"}};
    SystemMinimisation forms;
    forms.table.n = 1;
    forms.table.outputCount = 1;
    forms.table.primes = {{Term{}, 1}};
    forms.cover.columns = {0};
    forms.cover.outputTerms = {{0}};
    EXPECT_EQ(Cells(SystemImplicantGrid(system, forms)), "Импликанта,Код,T|1*,x,V*");
}

}  // namespace
}  // namespace bulex::ui
