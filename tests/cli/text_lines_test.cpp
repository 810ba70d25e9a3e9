#include "cli/text_lines.h"

#include <gtest/gtest.h>

namespace bulex::cli {
namespace {

struct LinesCase {
    std::string text;
    std::vector<std::string> lines;
};

class CliTextLinesTest : public ::testing::TestWithParam<LinesCase> {};

TEST_P(CliTextLinesTest, SplitsAtLineEndsAndJoinsWithLf) {
    const std::vector<std::string> lines = SplitLines(GetParam().text);
    EXPECT_EQ(lines, GetParam().lines);
    std::string joined;
    for (const std::string& line : GetParam().lines)
        joined += line + "\n";
    EXPECT_EQ(JoinLines(lines), joined);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CliTextLinesTest,
    ::testing::Values(LinesCase{"", {}}, LinesCase{"a\r\n", {"a"}},
                      LinesCase{"a\r\nb\r\n", {"a", "b"}}, LinesCase{"a\nb", {"a", "b"}},
                      LinesCase{"\r\n\r\n", {"", ""}},
                      LinesCase{"Error 7:\r\nOut of memory", {"Error 7:", "Out of memory"}},
                      LinesCase{"a\rb\r\n", {"a\rb"}}));  // only CR LF and LF end lines

}  // namespace
}  // namespace bulex::cli
