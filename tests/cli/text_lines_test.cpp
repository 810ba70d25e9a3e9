/*
 * Checks that splitting, joining and LF-only writing of text agree. A table case goes through
 * SplitLines and on to JoinLines, while WriteLfLines gets the raw text and must print the same
 * bytes as that join. One long text then compares the two routes without a table.
 */
#include "cli/text_lines.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/common/test_case_name.h"

namespace bulex::cli {
namespace {

struct LinesCase {
    const char* label;
    std::string text;
    std::vector<std::string> lines;
};

class CliTextLinesTest : public ::testing::TestWithParam<LinesCase> {};

TEST_P(CliTextLinesTest, SplitsAtLineEndsAndJoinsWithLf) {
    const std::vector<std::string> lines = SplitLines(GetParam().text);
    EXPECT_EQ(lines, GetParam().lines);
    // Built from the expected lines, not from what SplitLines returned, so the table alone decides
    // the outcome. A last line without an end gains an LF: "a\nb" gives "a\nb\n".
    std::string joined;
    for (const std::string& line : GetParam().lines)
        joined += line + "\n";
    EXPECT_EQ(JoinLines(lines), joined);
    std::ostringstream out;
    WriteLfLines(out, GetParam().text);
    EXPECT_EQ(out.str(), joined);
}

// More than one of the pieces it writes at a time.
TEST(CliTextLinesTest, LongTextIsWrittenWhole) {
    std::string text;
    // The digits make 138890 bytes and the line ends 45000 more; even numbers end in LF and odd
    // ones in CR LF, so both kinds recur all through the text.
    for (int i = 0; i < 30000; ++i)
        text += std::to_string(i) + (i % 2 ? "\r\n" : "\n");
    std::ostringstream out;
    WriteLfLines(out, text);
    EXPECT_EQ(out.str(), JoinLines(SplitLines(text)));
}

INSTANTIATE_TEST_SUITE_P(Texts, CliTextLinesTest,
                         ::testing::Values(LinesCase{"empty", "", {}},
                                           LinesCase{"one line", "a\r\n", {"a"}},
                                           LinesCase{"two lines", "a\r\nb\r\n", {"a", "b"}},
                                           LinesCase{"LF and no last end", "a\nb", {"a", "b"}},
                                           LinesCase{"empty lines", "\r\n\r\n", {"", ""}},
                                           LinesCase{"error message",
                                                     "Error 7:\r\nOut of memory",
                                                     {"Error 7:", "Out of memory"}},
                                           LinesCase{"lone CR", "a\rb\r\n", {"a\rb"}}),
                         test::ByLabel());  // only CR LF and LF end lines

}  // namespace
}  // namespace bulex::cli
