/*
 * Turns a function formula and a don't-care formula into one value column and checks the argument
 * count, the names and the column, or else the error and the formula it is blamed on. The helpers
 * build the three kinds of argument naming, whose count is a starting point that numbered and
 * letter names may outgrow. One parameterised suite holds the inputs that succeed, the other those
 * that are refused.
 */
#include "engine/formula_function.h"

#include <gtest/gtest.h>

#include "engine/truth_table.h"
#include "tests/common/test_case_name.h"

namespace bulex {
namespace {

using Names = std::vector<std::string>;

FormulaArguments Numbered(int count) {
    return {ArgumentNaming::Numbered, count, NumberedNames(count)};
}

FormulaArguments Letters(int count) {
    return {ArgumentNaming::Letters, count, LetterNames(count)};
}

FormulaArguments Typed(Names names) {
    // The count is taken before the names are moved from, since the vector's size cannot be relied
    // on afterwards.
    const int count = static_cast<int>(names.size());
    return {ArgumentNaming::Typed, count, std::move(names)};
}

std::string Repeated(const std::string& text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

// The first three fields after the label are the input; n, names and values are the expected
// result, with '-' in values for a don't-care set.
struct FunctionCase {
    const char* label;
    const char* formula;
    const char* dontCare;
    FormulaArguments arguments;
    int n;
    Names names;
    std::string values;
};

// GoogleTest finds this overload through the parameter's namespace, so it must stay beside the
// struct; a failure then shows the label instead of raw bytes.
void PrintTo(const FunctionCase& c, std::ostream* os) {
    *os << c.label;
}

class FormulaFunctionTest : public ::testing::TestWithParam<FunctionCase> {};

TEST_P(FormulaFunctionTest, FillsTheTable) {
    const FunctionCase& c = GetParam();
    const FormulaFunctionResult result = FunctionFromFormulas(c.formula, c.dontCare, c.arguments);
    // The result is an optional, so the test must stop here before it is dereferenced; the
    // parser's message explains the failure.
    ASSERT_TRUE(result.function.has_value()) << result.error.message;
    EXPECT_EQ(result.function->n, c.n);
    EXPECT_EQ(result.function->names, c.names);
    EXPECT_EQ(result.function->values, c.values);
}

// In the first case X3 raises the count from 1 to 3, and the formula holds where X3 is 1 and X1 is
// 0: sets 4 and 6, hence "00001010". The don't-care formula is laid over the function: "X2+X1"
// gives 0111, and "X2•X1" turns set 3 into '-'. For X8•X1 the lower 128 sets are 0 and the upper
// half alternates.
INSTANTIATE_TEST_SUITE_P(
    Counts, FormulaFunctionTest,
    ::testing::Values(FunctionCase{"the count grows to the highest numbered name", "X3•-X1", "",
                                   Numbered(1), 3, NumberedNames(3), "00001010"},
                      FunctionCase{"X1 stays the low bit in a larger table", "X1", "", Numbered(3),
                                   3, NumberedNames(3), "01010101"},
                      FunctionCase{"the count grows to the last letter", "-c", "", Letters(1), 3,
                                   LetterNames(3), "10101010"},
                      FunctionCase{"a stays the high bit in a larger table", "a", "", Letters(3), 3,
                                   LetterNames(3), "00001111"},
                      FunctionCase{"a constant keeps the count", "1", "", Numbered(2), 2,
                                   NumberedNames(2), "1111"},
                      FunctionCase{"eight arguments", "X8•X1", "", Numbered(1), 8, NumberedNames(8),
                                   std::string(128, '0') + Repeated("01", 64)},
                      FunctionCase{"the don't-care formula can raise the count", "X1", "X2",
                                   Numbered(1), 2, NumberedNames(2), "01--"},
                      FunctionCase{"don't care wins over the function", "X2+X1", "X2•X1",
                                   Numbered(2), 2, NumberedNames(2), "011-"},
                      FunctionCase{"a blank don't-care formula marks nothing", "X1", " \t",
                                   Numbered(2), 2, NumberedNames(2), "0101"},
                      FunctionCase{"typed names keep their count", "п•-р", "",
                                   Typed({"п", "р", "с"}), 3, Names({"п", "р", "с"}), "00001100"},
                      FunctionCase{"typed Cyrillic names written together", "пр'+с", "рс",
                                   Typed({"п", "р", "с"}), 3, Names({"п", "р", "с"}), "010-110-"}),
    test::ByLabel());

struct FailureCase {
    const char* label;
    const char* formula;
    const char* dontCare;
    FormulaArguments arguments;
    // Which of the two formulas is blamed; a position in the message counts within that formula.
    FormulaField field;
    const char* message;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.label;
}

class FormulaFunctionFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(FormulaFunctionFailureTest, NamesTheFormulaAtFault) {
    const FailureCase& c = GetParam();
    const FormulaFunctionResult result = FunctionFromFormulas(c.formula, c.dontCare, c.arguments);
    ASSERT_FALSE(result.function.has_value());
    EXPECT_EQ(result.errorField, c.field);
    EXPECT_EQ(result.error.message, c.message);
}

// Growth ends at eight, so X9 and i, each the ninth name, are refused, and typed names do not grow
// at all. When both formulas are faulty the function's error is the one expected. An empty
// function is an error, although a blank don't-care formula is accepted in the suite above.
INSTANTIATE_TEST_SUITE_P(
    Faults, FormulaFunctionFailureTest,
    ::testing::Values(FailureCase{"past eight numbered names", "X9", "", Numbered(3),
                                  FormulaField::Function, "Имя «X9» не входит в аргументы."},
                      FailureCase{"past eight letters", "i", "", Letters(3), FormulaField::Function,
                                  "Имя «i» не входит в аргументы."},
                      FailureCase{"a letter among numbered names", "a", "", Numbered(3),
                                  FormulaField::Function, "Имя «a» не входит в аргументы."},
                      FailureCase{"typed names do not grow", "s", "", Typed({"p", "q", "r"}),
                                  FormulaField::Function, "Имя «s» не входит в аргументы."},
                      FailureCase{"the function's fault first", "(", "(", Numbered(1),
                                  FormulaField::Function,
                                  "После открывающей скобки в позиции 1 нет операнда."},
                      FailureCase{"a fault in the don't-care formula", "X1", "X1+", Numbered(1),
                                  FormulaField::DontCare,
                                  "После знака «+» в позиции 3 нет операнда."},
                      FailureCase{"an empty function", "", "X1", Numbered(1),
                                  FormulaField::Function, "Формула пуста."}),
    test::ByLabel());

}  // namespace
}  // namespace bulex
