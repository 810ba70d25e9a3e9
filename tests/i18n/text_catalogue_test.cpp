#include "i18n/text_catalogue.h"

#include <gtest/gtest.h>

#include <string>

#include "i18n/translation.h"

namespace bulex {
namespace {

// Sorted by context, then source, byte by byte, as the build writes them: "%" before Cyrillic,
// "ноль" (D0 BD) before "один" (D0 BE).
constexpr CatalogueEntry kSorted[] = {
    {"A", "ноль", "zero"},
    {"A", "один", "one"},
    {"B", "%1 из %2", "%1 of %2"},
    {"B", "один", "one of B"},
};

class TranslateTest : public ::testing::Test {
protected:
    void TearDown() override { InstallCatalogue(nullptr); }
};

TEST_F(TranslateTest, FindsTheTextOfItsOwnContextAndKeepsTheSourceElsewhere) {
    const TextCatalogue sorted{kSorted};
    EXPECT_STREQ(sorted.Find("B", "один"), "one of B");
    EXPECT_EQ(sorted.Find("C", "один"), nullptr);
    EXPECT_EQ(sorted.Find("A", "два"), nullptr);

    EXPECT_STREQ(BULEX_TR("A", "один"), "один");  // nothing installed: the Russian source
    InstallCatalogue(&sorted);
    EXPECT_STREQ(BULEX_TR("A", "ноль"), "zero");
    EXPECT_STREQ(BULEX_TR("A", "один"), "one");
    EXPECT_STREQ(BULEX_TR("B", "один"), "one of B");
    EXPECT_STREQ(BULEX_TR("B", "два"), "два");  // untranslated: the source, never empty
    InstallCatalogue(nullptr);
    EXPECT_STREQ(BULEX_TR("A", "ноль"), "ноль");
}

struct ArgumentsCase {
    const char* pattern;
    std::initializer_list<std::string_view> arguments;
    const char* text;
};

TEST(WithArgumentsTest, ReplacesEachPlaceholderWhereverTheTranslationPutsIt) {
    const ArgumentsCase cases[] = {
        {"%1 из %2", {"3", "8"}, "3 из 8"},
        {"%2: %1", {"a", "b"}, "b: a"},
        {"%1 и снова %1", {"x"}, "x и снова x"},
        {"100%% и %1", {"5"}, "100% и 5"},
        {"%3 нет", {"a"}, "%3 нет"},  // no third argument: kept as written
        {"в конце %", {}, "в конце %"},
        {"%1", {"%2"}, "%2"},  // an argument is not read again
    };
    for (const ArgumentsCase& c : cases)
        EXPECT_EQ(WithArguments(c.pattern, c.arguments), c.text) << c.pattern;
}

}  // namespace
}  // namespace bulex
