// Every minimal form the program prints, read back as a formula, is the function again on
// every set whose value is given, and is a disjunctive form of the complexity printed; every
// conjunctive form likewise a conjunctive form of its complexity.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/formula_parser.h"
#include "engine/formula_value.h"
#include "engine/normal_form.h"
#include "tests/support/recording_host.h"

namespace bulex {
namespace {

using Names = std::vector<std::string>;

Names FirstOf(Names names, int n) {
    names.resize(static_cast<std::size_t>(n));
    return names;
}

// The namings a user may choose, to read the forms back in each.
Names NamesFor(int naming, int n) {
    switch (naming) {
        case 0:
            return NumberedNames(n);
        case 1:
            return LetterNames(n);
        case 2:
            return FirstOf({"а", "б", "в", "г", "д", "е", "ж", "з"}, n);
        default:
            return FirstOf({"у1", "у2", "у3", "у4", "у5", "у6", "у7", "у8"}, n);
    }
}

// Values with each of "0" and "1" at least once, "-" on about `dontCareShare` of the sets.
std::string RandomValues(int n, double dontCareShare, std::mt19937& random) {
    std::uniform_real_distribution<double> uniform(0, 1);
    for (;;) {
        std::string values;
        for (int s = 0; s < (1 << n); ++s) {
            const double u = uniform(random);
            values += u < dontCareShare ? '-' : (u < (1 + dontCareShare) / 2 ? '0' : '1');
        }
        if (values.find('0') != std::string::npos && values.find('1') != std::string::npos)
            return values;
    }
}

// Where the formula's sets disagree with a given value, as "set:value" words.
std::string Disagreements(const SetFlags& sets, const std::string& values) {
    std::string disagreements;
    for (std::size_t s = 0; s < values.size(); ++s) {
        if (values[s] != '-' && sets[s] != (values[s] == '1'))
            disagreements += std::to_string(s) + ":" + values[s] + " ";
    }
    return disagreements;
}

Formula Parsed(const std::string& text, const Names& names) {
    FormulaParse parse = ParseFormula(text, names);
    EXPECT_TRUE(parse.formula.has_value()) << text << ": " << parse.error.message;
    return parse.formula ? std::move(*parse.formula) : Formula{{FormulaNode{}}};
}

void CheckForms(const std::string& values, const Names& names, bool negate) {
    const int n = static_cast<int>(names.size());
    RunParams params;
    params.negate = negate;
    params.search.listLimit = 50;
    params.conjunctiveForms = true;
    test::RecordedRun run;
    ASSERT_EQ(run.Execute(test::TableOf(values, names), params), RunEnding::Normal);
    ASSERT_FALSE(run.data.coverItems.empty());
    for (const std::string& item : run.data.coverItems) {
        SCOPED_TRACE(item);
        // "Fмднф1=…" is F; "-Fмднф1=-(…)" is the negation of the negation's form, F again.
        const std::string formula = item.substr(item.find('=') + 1);
        EXPECT_EQ(Disagreements(FormulaTrueSets(Parsed(formula, names), n), values), "");

        const std::string form = negate ? formula.substr(2, formula.size() - 3) : formula;
        const NormalFormShape shape = ShapeOfForm(Parsed(form, names));
        EXPECT_TRUE(shape.disjunctive);
        EXPECT_EQ(shape.complexity, run.data.minimalComplexity);
    }
    ASSERT_TRUE(run.data.conjunctiveForms.has_value());
    ASSERT_FALSE(run.data.conjunctiveForms->items.empty());
    for (const std::string& item : run.data.conjunctiveForms->items) {
        SCOPED_TRACE(item);
        // "Fмкнф1=…" is F, and so is "-Fмкнф1=-(…)", the negation of the negation's form.
        const std::string formula = item.substr(item.find('=') + 1);
        EXPECT_EQ(Disagreements(FormulaTrueSets(Parsed(formula, names), n), values), "");

        const std::string form = negate ? formula.substr(2, formula.size() - 3) : formula;
        const NormalFormShape shape = ShapeOfForm(Parsed(form, names));
        EXPECT_TRUE(shape.conjunctive);
        EXPECT_EQ(shape.complexity, run.data.conjunctiveForms->complexity);
    }
}

TEST(FormulaRoundTripTest, PrintedFormsReadBackAsTheFunction) {
    std::mt19937 random(20240613);
    for (int n = 1; n <= 8; ++n) {
        const int functions = n <= 5 ? 24 : (n <= 7 ? 8 : 4);
        const double dontCareShare = n <= 6 ? 0.25 : 0.1;
        for (int i = 0; i < functions; ++i) {
            const std::string values = RandomValues(n, dontCareShare, random);
            const Names names = NamesFor(i % 4, n);
            SCOPED_TRACE(values + " named " + names.front());
            CheckForms(values, names, i % 3 == 2);
        }
    }
}

}  // namespace
}  // namespace bulex
