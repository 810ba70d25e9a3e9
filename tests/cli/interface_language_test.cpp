// bulex-cli speaks one language at a time: no Cyrillic in its English interface, no English
// words in its Russian one, but for names and symbols. Checked on every text of the catalogue
// and on what the program prints for a table of inputs, good and bad.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_app.h"
#include "i18n/language_choice.h"
#include "tests/support/language_check.h"

namespace bulex::cli {
namespace {

using test::EnglishWords;
using test::HasCyrillic;

TEST(InterfaceLanguageTest, EveryTextOfTheCatalogueIsInItsOwnLanguage) {
    for (const CatalogueEntry& entry : EnglishCatalogue().Entries()) {
        EXPECT_FALSE(HasCyrillic(entry.translation)) << entry.context << ": " << entry.translation;
        EXPECT_EQ(EnglishWords(entry.source), std::vector<std::string>{})
            << entry.context << ": " << entry.source;
    }
    EXPECT_GT(EnglishCatalogue().Entries().size(), 150u);
}

struct InterfaceCase {
    const char* label;
    std::vector<std::string> args;
    std::string input;
    bool markup = false;  // a page or a drawing: its tags are English in both
};

class InterfaceLanguageRunTest : public ::testing::TestWithParam<InterfaceCase> {
protected:
    void TearDown() override { UseLanguage(Language::Russian); }

    // What the program prints, standard output and error together.
    static std::string Printed(const char* language) {
        std::vector<std::string> args{"bulex-cli", "--language", language};
        args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
        std::istringstream in(GetParam().input);
        std::ostringstream out;
        std::ostringstream err;
        RunCli(args, {in, out, err});
        return out.str() + err.str();
    }
};

TEST_P(InterfaceLanguageRunTest, EnglishHasNoCyrillicAndRussianNoEnglishWords) {
    const std::string english = Printed("en");
    EXPECT_FALSE(english.empty());
    EXPECT_FALSE(HasCyrillic(english)) << english;
    const std::string russian = Printed("ru");
    if (!GetParam().markup) {
        EXPECT_EQ(EnglishWords(russian), std::vector<std::string>{}) << russian;
    }
    EXPECT_NE(english, russian);
}

const std::string kHardFunction = "0" + std::string(127, '1');

INSTANTIATE_TEST_SUITE_P(
    Inputs, InterfaceLanguageRunTest,
    ::testing::Values(
        InterfaceCase{"help", {"--help"}, ""},
        InterfaceCase{"gluing_log", {"--values", "11100111", "--log"}, ""},
        InterfaceCase{"page", {"--values", "11100111", "--html", "-"}, "", true},
        InterfaceCase{"circuit", {"--values", "11100111", "--circuit", "-"}, "", true},
        InterfaceCase{
            "system_page", {"--system", "--values", "0110,0111", "--html", "-"}, "", true},
        InterfaceCase{"system_pla",
                      {"--system", "--values", "0110,0111", "--write-pla", "-", "--minimal"},
                      ""},
        InterfaceCase{"result_lines", {"--values", "11100111"}, ""},
        InterfaceCase{"conjunctive_forms", {"--values", "0110", "--cnf"}, ""},
        InterfaceCase{"forms_not_listed", {"--values", "11100111", "--max-forms", "1"}, ""},
        InterfaceCase{"answer_check", {"--letters", "--formula", "ab", "--check", "a"}, ""},
        InterfaceCase{"refusal", {"--values", "0000"}, ""},
        InterfaceCase{
            "run_error", {"--full", "--memory-limit", "1", "--values", kHardFunction}, ""},
        InterfaceCase{"unknown_option", {"--quine"}, ""},
        InterfaceCase{"missing_value", {"--values"}, ""},
        InterfaceCase{"wrong_length", {"--values", "011"}, ""},
        InterfaceCase{"names_count", {"--values", "0110", "--names", "a"}, ""},
        InterfaceCase{"name_fault", {"--values", "0110", "--names", "a\tb"}, ""},
        InterfaceCase{"excluded_options", {"--print-values", "--json", "--values", "01"}, ""},
        InterfaceCase{"formula_fault", {"--letters", "--formula", "a+(b"}, ""},
        InterfaceCase{"unknown_name", {"--formula", "q"}, ""},
        InterfaceCase{"pla_fault", {"--pla", "-"}, ".i 2\n.o 1\n11 x\n.e\n"},
        InterfaceCase{"pla_outputs", {"--pla", "-"}, ".i 1\n.o 2\n1 11\n.e\n"},
        InterfaceCase{"empty_function_file", {"-"}, ""},
        InterfaceCase{"bad_function_file", {"-"}, "9x\n"},
        InterfaceCase{"missing_file", {"/nonexistent/f.txt"}, ""},
        InterfaceCase{"unwritable_page", {"--html", "/nonexistent/p.html", "--values", "0110"}, ""},
        InterfaceCase{"system", {"--system", "--values", "0110,0111"}, ""},
        InterfaceCase{"system_columns", {"--system", "--values", "0110,01"}, ""},
        InterfaceCase{"system_needs_input", {"--system", "-"}, ""}),
    [](const ::testing::TestParamInfo<InterfaceCase>& input) {
        return std::string(input.param.label);
    });

}  // namespace
}  // namespace bulex::cli
