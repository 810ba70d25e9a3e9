/*
 * Checks the string helpers of the export: escaping text for markup, writing a colour for CSS and
 * appending numbers. The appending functions add to the string they are given and leave its
 * content in place.
 */
#include "export/html_text.h"

#include <gtest/gtest.h>

#include "tests/common/test_case_name.h"

namespace bulex {
namespace {

struct EscapeCase {
    const char* label;
    // A std::string and not a C string, because one case holds a zero byte in the middle.
    std::string text;
    std::string escaped;
};

// Failures name the case, not its bytes.
void PrintTo(const EscapeCase& c, std::ostream* os) {
    *os << c.label;
}

class EscapeHtmlTest : public testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeHtmlTest, EscapesMarkupAndKeepsTheRest) {
    EXPECT_EQ(EscapeHtml(GetParam().text), GetParam().escaped);
}

// In the last row the bytes 01 and 00 each become EF BF BD, the UTF-8 form of U+FFFD. The length 5
// is given because the zero byte would otherwise end the text, and the literal is split since the
// hex escape would take the following b as a digit.
INSTANTIATE_TEST_SUITE_P(
    Texts, EscapeHtmlTest,
    testing::Values(EscapeCase{"plain", "-X3•X1", "-X3•X1"}, EscapeCase{"empty", "", ""},
                    EscapeCase{"every markup character", "<b>&\"'", "&lt;b&gt;&amp;&quot;&#39;"},
                    EscapeCase{"a reference stays as typed", "&amp;", "&amp;amp;"},
                    EscapeCase{"markup between plain runs", "a<b c>d", "a&lt;b c&gt;d"},
                    EscapeCase{"Cyrillic untouched", "Сложность: 9", "Сложность: 9"},
                    EscapeCase{"tab and line ends kept", "a\tb\r\nc", "a\tb\r\nc"},
                    EscapeCase{"controls XML cannot hold",
                               std::string("a\x01"
                                           "b\0c",
                                           5),
                               "a\xEF\xBF\xBD"
                               "b\xEF\xBF\xBD"
                               "c"}),
    test::ByLabel());

TEST(AppendEscapedHtmlTest, AppendsToWhatIsThere) {
    std::string out = "<td>";
    AppendEscapedHtml(out, "a&b");
    EXPECT_EQ(out, "<td>a&amp;b");
}

TEST(CssColourTest, WritesTwoUpperCaseHexDigitsPerChannel) {
    EXPECT_EQ(CssColour({0x1F, 0x5F, 0xB4}), "#1F5FB4");
    // Small values keep their leading zero: 0A, not A.
    EXPECT_EQ(CssColour({0x00, 0x0A, 0xFF}), "#000AFF");
}

TEST(AppendNumberTest, WritesDecimal) {
    std::string out = "x";
    AppendNumber(out, 0);
    AppendNumber(out, -12);
    AppendNumber(out, 4096);
    // No separators are added: x, 0, -12 and 4096 simply follow one another.
    EXPECT_EQ(out, "x0-124096");
}

}  // namespace
}  // namespace bulex
