#include "engine/answer_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/formula_parser.h"
#include "engine/karnaugh_map.h"
#include "tests/support/recording_host.h"

namespace bulex {
namespace {

// One character per set: the character at index i is the value on set i, with '-' for a
// don't-care.
std::vector<char> ValuesOf(std::string_view values) {
    return {values.begin(), values.end()};
}

AnswerComparison Compared(const std::string& answer, std::string_view values,
                          const std::vector<std::string>& names) {
    const FormulaParse parse = ParseFormula(answer, names);
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function must return
    // one. A failed parse is reported and gives an empty comparison, so the empty optional is not
    // dereferenced.
    EXPECT_TRUE(parse.formula.has_value()) << answer << ": " << parse.error.message;
    if (!parse.formula)
        return {};
    return CompareAnswer(*parse.formula, ValuesOf(values));
}

struct VerdictCase {
    const char* label;
    const char* answer;
    const char* values;  // over X3, X2, X1 for eight, X2, X1 for four
    // The disjunctive least comes first, then the conjunctive; an empty one is not known.
    LeastComplexities least;
    // Empty when minimality is left open: the answer is right but in neither normal form, or the
    // least for its form is not known.
    std::optional<bool> minimal;
    // In ascending order; empty for an equivalent answer.
    std::vector<int> differingSets;
    const char* text;
};

// F = 1 on the sets 0, 4, 5 and 7: (-X2•-X1)V(X3•X1) and (X3V-X1)•(-X2VX1), both of
// complexity 6.
constexpr const char* kF = "10001101";
constexpr LeastComplexities kBoth{6, 6};

TEST(AnswerCheckTest, Verdicts) {
    const VerdictCase cases[] = {
        {"a minimal disjunctive form",
         "(-X2•-X1)V(X3•X1)",
         kF,
         kBoth,
         true,
         {},
         "Ответ верен: форма минимальна."},
        {"the same in a textbook's notation",
         "X2' X1' + X3 X1",
         kF,
         {6, std::nullopt},
         true,
         {},
         "Ответ верен: форма минимальна."},
        {"a minimal conjunctive form",
         "(X3 + ¬X1)(¬X2 + X1)",
         kF,
         {std::nullopt, 6},
         true,
         {},
         "Ответ верен: форма минимальна."},
        {"an equivalent form with a term too many",
         "(-X2•-X1)V(X3•X1)V(X3•-X2)",
         kF,
         kBoth,
         false,
         {},
         "Ответ равносилен функции, но не минимален: сложность 9, наименьшая — 6."},
        {"a conjunctive form judged against the conjunctive least",
         "(X3V-X1)•(-X2VX1)•(X3V-X2V-X1)",
         kF,
         {4, 6},
         false,
         {},
         "Ответ равносилен функции, но не минимален: сложность 10, наименьшая среди КНФ — 6."},
        {"two sets wrong",
         "X3•X1",
         kF,
         kBoth,
         false,
         {0, 4},
         "Ответ неверен: на наборах 0, 4 значение формы отличается от функции."},
        {"one set wrong",
         "(-X2•-X1)V(X3)",
         kF,
         kBoth,
         false,
         {6},
         "Ответ неверен: на наборе 6 значение формы отличается от функции."},
        {"a wrong formula of another shape",
         "X3 -> X1",
         kF,
         kBoth,
         false,
         {1, 2, 3, 4},
         "Ответ неверен: на наборах 1, 2, 3, 4 значение формы отличается от функции."},
        {"an equivalent formula of another shape",
         "-(X2VX1) V X3•X1",
         kF,
         kBoth,
         std::nullopt,
         {},
         "Ответ равносилен функции, но это не ДНФ и не КНФ: минимальность оценивается только "
         "для этих форм."},
        {"don't-care sets never differ",
         "-X2",
         "1-0-",
         {1, 1},
         true,
         {},
         "Ответ верен: форма минимальна."},
        {"a constant answer differs where the function is 0",
         "1",
         "1-0-",
         {1, 1},
         false,
         {2},
         "Ответ неверен: на наборе 2 значение формы отличается от функции."},
        {"the least not known",
         "(-X2•-X1)V(X3•X1)",
         kF,
         {std::nullopt, 6},
         std::nullopt,
         {},
         "Ответ равносилен функции; его минимальность не оценена: минимизация не закончена."},
    };
    for (const VerdictCase& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string_view values(c.values);
        const int n = values.size() == 8 ? 3 : 2;
        const AnswerComparison comparison = Compared(c.answer, values, NumberedNames(n));
        EXPECT_EQ(comparison.differingSets, c.differingSets);
        const AnswerVerdict verdict = JudgeAnswer(comparison, c.least);
        EXPECT_EQ(verdict.equivalent, c.differingSets.empty());
        EXPECT_EQ(verdict.minimal, c.minimal);
        EXPECT_EQ(verdict.differingSets, c.differingSets);
        EXPECT_EQ(verdict.text, c.text);
    }
}

// With the negation's forms shown, every verdict says what the answer was held against: a
// student who copied the printed form of the negation is told why it is wrong.
TEST(AnswerCheckTest, VerdictNamesFWhileTheNegationIsShown) {
    const std::vector<std::string> names = NumberedNames(3);
    const char* const kAgainstF =
        " Ответ сравнивался с функцией F, а не с её отрицанием, формы которого выведены.";
    for (const char* answer : {"(-X2•-X1)V(X3•X1)", "(X2•-X1)V(-X3•X1)V(-X2•X1)", "X3 -> X1"}) {
        SCOPED_TRACE(answer);
        const AnswerComparison comparison = Compared(answer, kF, names);
        const std::string own = JudgeAnswer(comparison, kBoth).text;
        const AnswerVerdict shown = JudgeAnswer(comparison, kBoth, ShownForms::Negation);
        EXPECT_EQ(shown.text, own + kAgainstF);
        EXPECT_EQ(shown.minimal, JudgeAnswer(comparison, kBoth).minimal);
    }
}

TEST(AnswerCheckTest, ComplexityOnlyForNormalForms) {
    const std::vector<std::string> names = NumberedNames(3);
    // The numbers agree with counting literals plus one for each of several terms: three terms of
    // two literals give 6 + 3 = 9, while the single term X3•X1 gives its 2 literals. A wrong
    // answer gets its complexity too.
    EXPECT_EQ(JudgeAnswer(Compared("(-X2•-X1)V(X3•X1)V(X3•-X2)", kF, names), kBoth).complexity, 9);
    EXPECT_EQ(JudgeAnswer(Compared("X3•X1", kF, names), kBoth).complexity, 2);
    EXPECT_EQ(JudgeAnswer(Compared("X3 -> X1", kF, names), kBoth).complexity, std::nullopt);
}

// Past twenty the sets are counted, with the count's case: "на 5 наборах", "на 21 наборе".
TEST(AnswerCheckTest, LongListsNameTwentySetsAndCountTheRest) {
    const struct {
        int n;
        int ones;  // F = 1 on the sets below this, 0 on the others; the answer is 1
        // For n = 5 and 7 ones, 32 - 7 = 25 sets differ: 7 to 26 are named and 5 are counted. With
        // 12 ones exactly 20 differ, so the list ends at 31 and no count follows.
        const char* tail;
    } cases[] = {
        {5, 7, "26 и ещё на 5 наборах значение"},
        {6, 23, "42 и ещё на 21 наборе значение"},
        {5, 12, "31 значение"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ones);
        std::string values(std::size_t{1} << c.n, '0');
        std::fill_n(values.begin(), c.ones, '1');
        // The least complexities stay empty, since an answer that differs from the function is
        // judged without them.
        const AnswerVerdict verdict =
            JudgeAnswer(Compared("1", values, NumberedNames(c.n)), LeastComplexities{});
        EXPECT_EQ(verdict.differingSets.size(), values.size() - static_cast<std::size_t>(c.ones));
        EXPECT_EQ(verdict.differingSets.front(), c.ones);
        // Built without a comma after the twentieth number, because what follows it depends on the
        // case and is checked through the tail.
        std::string listed = "на наборах ";
        for (int set = c.ones; set < c.ones + 20; ++set)
            listed += std::to_string(set) + (set + 1 < c.ones + 20 ? ", " : "");
        EXPECT_NE(verdict.text.find(listed), std::string::npos) << verdict.text;
        EXPECT_NE(verdict.text.find(c.tail), std::string::npos) << verdict.text;
    }
}

TEST(AnswerCheckTest, LeastNeededOnlyForEquivalentNormalForms) {
    const std::vector<std::string> names = NumberedNames(3);
    const LeastComplexities none;
    // True means that the answer is right, is a normal form, and the least for that form is still
    // missing.
    EXPECT_TRUE(NeedsLeastComplexity(Compared("(-X2•-X1)V(X3•X1)", kF, names), none));
    EXPECT_FALSE(NeedsLeastComplexity(Compared("(-X2•-X1)V(X3•X1)", kF, names), {6, {}}));
    // Knowing the other form's least does not help: a disjunctive answer still needs the
    // disjunctive one.
    EXPECT_TRUE(NeedsLeastComplexity(Compared("(-X2•-X1)V(X3•X1)", kF, names), {{}, 6}));
    EXPECT_FALSE(NeedsLeastComplexity(Compared("(X3V-X1)•(-X2VX1)", kF, names), {{}, 6}));
    // A wrong answer needs no least, nor does the formula of another shape on the next line.
    EXPECT_FALSE(NeedsLeastComplexity(Compared("X3•X1", kF, names), none));
    EXPECT_FALSE(NeedsLeastComplexity(Compared("-(X2VX1) V X3•X1", kF, names), none));
    // A lone literal is both forms and needs both least complexities.
    EXPECT_TRUE(NeedsLeastComplexity(Compared("X1", "0101", NumberedNames(2)), {1, {}}));
    EXPECT_FALSE(NeedsLeastComplexity(Compared("X1", "0101", NumberedNames(2)), {1, 1}));
}

// Ones on the sets 3 and 4: minimal disjunctive forms of complexity 8, conjunctive of 9.
TEST(AnswerCheckTest, LeastComplexitiesOfARun) {
    // The sets 011 and 100 do not glue, so the disjunctive form keeps two terms of three literals:
    // 6 + 2 = 8.
    const struct {
        const char* label;
        bool negate;
        bool conjunctive;
        // Empty where the run gives no such form. By De Morgan's laws a disjunctive form of the
        // negation turns into a conjunctive form of F with as many literals and terms, so the
        // negation alone supplies the conjunctive least.
        std::optional<int> disjunctive;
        std::optional<int> conjunctiveLeast;
    } cases[] = {
        {"F alone", false, false, 8, std::nullopt},
        {"F with its conjunctive forms", false, true, 8, 9},
        {"the negation alone", true, false, std::nullopt, 9},
        {"the negation with its conjunctive forms", true, true, 8, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        RunParams params;
        params.negate = c.negate;
        params.conjunctiveForms = c.conjunctive;
        const auto run = test::Minimise("00011000", params);
        // The least complexities are read from a run that reached its normal end, so a run stopped
        // early fails here.
        ASSERT_EQ(run->ending, RunEnding::Normal);
        const LeastComplexities least = LeastComplexitiesOf(run->data);
        EXPECT_EQ(least.disjunctive, c.disjunctive);
        EXPECT_EQ(least.conjunctive, c.conjunctiveLeast);
    }
}

// Typed Cyrillic names, in the table's order: the first is the high bit of the set number.
TEST(AnswerCheckTest, TypedNamesStandForTheirColumns) {
    const std::vector<std::string> names = {"вх", "у"};
    // F = 1 on the sets 2 and 3: вх.
    EXPECT_TRUE(Compared("вх", "0011", names).Equivalent());
    // у is the low bit, so it is 1 on the sets 1 and 3. Against ones on 2 and 3 it differs on 1
    // and 2.
    EXPECT_EQ(Compared("у", "0011", names).differingSets, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace bulex
