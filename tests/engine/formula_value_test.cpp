#include "engine/formula_value.h"

#include <gtest/gtest.h>

namespace bulex {
namespace {

FormulaNode Argument(int index) {
    return {FormulaOp::Argument, false, index, -1, -1};
}

// Argument index 0 is the first column, the high bit of the set number, at any count.
TEST(FormulaValueTest, ArgumentsAreColumnsFromTheHighBit) {
    for (int n = 1; n <= 8; ++n) {
        for (int index = 0; index < n; ++index) {
            const SetFlags sets = FormulaTrueSets(Formula{{Argument(index)}}, n);
            for (int s = 0; s < 256; ++s) {
                const bool expected = s < (1 << n) && ((s >> (n - 1 - index)) & 1);
                ASSERT_EQ(sets[static_cast<std::size_t>(s)], expected)
                    << "n " << n << " index " << index << " set " << s;
            }
        }
    }
}

// Negations, implications and equivalences are 1 on no set beyond the 2^n of the function.
TEST(FormulaValueTest, NothingBeyondTheFunctionsSets) {
    const FormulaNode zero{FormulaOp::Constant, false, 0, -1, -1};
    for (const FormulaOp op : {FormulaOp::Implies, FormulaOp::Equivalent}) {
        const Formula formula{{zero, zero, {op, false, 0, 0, 1}}};
        EXPECT_EQ(FormulaTrueSets(formula, 2).count(), 4u);
    }
    EXPECT_EQ(FormulaTrueSets(Formula{{zero, {FormulaOp::Not, false, 0, 0, -1}}}, 3).count(), 8u);
}

TEST(FormulaValueTest, ColumnMarksDontCareOverTrue) {
    const SetFlags trueSets{0b0110};
    const SetFlags dontCare{0b1100};
    EXPECT_EQ(ValueColumn(trueSets, dontCare, 2), "01--");
    EXPECT_EQ(ValueColumn(trueSets, {}, 3), "01100000");
}

}  // namespace
}  // namespace bulex
