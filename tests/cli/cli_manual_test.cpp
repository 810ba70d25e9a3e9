// The manual pages bulex-cli.1, English and Russian, document exactly the options and arguments
// that --help lists in their language.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "i18n/language_choice.h"

namespace bulex::cli {
namespace {

using Entries = std::set<std::string>;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The names of one entry, as "-h --help" or "--names NAMES": punctuation and the marks around
// value names dropped, one blank between names.
std::string Entry(std::string names) {
    std::erase_if(names, [](char c) { return c == ',' || c == '"' || c == '<' || c == '>'; });
    std::istringstream words(names);
    std::string entry;
    for (std::string word; words >> word;)
        entry += (entry.empty() ? "" : " ") + word;
    return entry;
}

// Qt lists each option and argument at the start of a line indented by two blanks, its
// description after a wider gap; continuation lines are indented further.
Entries HelpEntries(const std::string& help) {
    Entries entries;
    bool listing = false;
    for (const std::string& line : Lines(help)) {
        if (line == "Options:" || line == "Arguments:" || line == "Параметры:" ||
            line == "Аргументы:")
            listing = true;
        else if (listing && line.size() > 2 && line.starts_with("  ") && line[2] != ' ')
            entries.insert(Entry(line.substr(2, line.find("  ", 2) - 2)));
    }
    return entries;
}

std::string WithoutRoff(std::string text) {
    for (const std::string escape : {"\\fB", "\\fI", "\\fR"})
        for (std::size_t at; (at = text.find(escape)) != std::string::npos;)
            text.erase(at, escape.size());
    for (std::size_t at; (at = text.find("\\-")) != std::string::npos;)
        text.erase(at, 1);
    return text;
}

// The tag line after each .TP of the OPTIONS section, without its font macro.
Entries ManualEntries(const std::string& manual) {
    Entries entries;
    bool inOptions = false;
    bool tagNext = false;
    for (const std::string& line : Lines(manual)) {
        if (line.starts_with(".SH")) {
            inOptions = line == ".SH OPTIONS" || line == ".SH ПАРАМЕТРЫ";
        } else if (inOptions && line == ".TP") {
            tagNext = true;
        } else if (tagNext) {
            tagNext = false;
            const std::size_t macroEnd = line.starts_with(".") ? line.find(' ') : 0;
            entries.insert(Entry(WithoutRoff(line.substr(macroEnd))));
        }
    }
    return entries;
}

Entries Missing(const Entries& from, const Entries& in) {
    Entries missing;
    std::set_difference(from.begin(), from.end(), in.begin(), in.end(),
                        std::inserter(missing, missing.end()));
    return missing;
}

std::string ReadManual(const char* path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct ManualCase {
    Language language;
    const char* path;
};

class CliManualTest : public ::testing::TestWithParam<ManualCase> {
protected:
    void TearDown() override { UseLanguage(Language::Russian); }
};

TEST_P(CliManualTest, DocumentsEveryOptionOfTheHelpAndNoOther) {
    const std::string manual = ReadManual(GetParam().path);
    ASSERT_FALSE(manual.empty()) << GetParam().path;
    UseLanguage(GetParam().language);
    const Entries help = HelpEntries(ParseCommandLine({"bulex-cli", "--help"}).helpText);
    const Entries page = ManualEntries(manual);

    // Both readers see the short and long names, the value names and the arguments.
    for (const char* entry : {"-h --help", "--names NAMES", "FILE"}) {
        EXPECT_TRUE(help.contains(entry)) << entry;
        EXPECT_TRUE(page.contains(entry)) << entry;
    }
    for (const std::string& entry : Missing(help, page))
        ADD_FAILURE() << "listed by --help, missing from the manual page: " << entry;
    for (const std::string& entry : Missing(page, help))
        ADD_FAILURE() << "in the manual page, not listed by --help: " << entry;
}

INSTANTIATE_TEST_SUITE_P(Pages, CliManualTest,
                         ::testing::Values(ManualCase{Language::English, BULEX_MANUAL_PATH},
                                           ManualCase{Language::Russian,
                                                      BULEX_RUSSIAN_MANUAL_PATH}),
                         [](const ::testing::TestParamInfo<ManualCase>& page) {
                             return page.param.language == Language::English ? "English"
                                                                             : "Russian";
                         });

}  // namespace
}  // namespace bulex::cli
