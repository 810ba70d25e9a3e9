/*
 * Checks the round trip between the bytes of command-line arguments and the QString that stands
 * for them. ArgumentText must accept bytes that are not UTF-8, and ArgumentBytes must give exactly
 * those bytes back. Where the bytes are valid UTF-8, the text must also equal the ordinary
 * decoding.
 */
#include "cli/argument_bytes.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/common/test_case_name.h"

namespace bulex::cli {
namespace {

struct BytesCase {
    const char* label;
    std::string bytes;
    bool utf8;  // then the text is the usual decoding
};

// GoogleTest finds this overload by the type's namespace, so a failure names the case rather than
// dumping its raw bytes.
void PrintTo(const BytesCase& c, std::ostream* os) {
    *os << c.label;
}

class ArgumentBytesTest : public ::testing::TestWithParam<BytesCase> {};

TEST_P(ArgumentBytesTest, TextGivesBackItsBytes) {
    const QString text = ArgumentText(GetParam().bytes);
    EXPECT_EQ(ArgumentBytes(text), GetParam().bytes);
    if (GetParam().utf8) {
        EXPECT_EQ(text, QString::fromUtf8(GetParam().bytes));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, ArgumentBytesTest,
    ::testing::Values(BytesCase{"empty", "", true}, BytesCase{"an option", "--html=a.html", true},
                      BytesCase{"Cyrillic", "страница.html", true},
                      BytesCase{"beyond the BMP", "\xF0\x9F\x98\x80.txt", true},
                      BytesCase{"Windows-1251", "\xF1\xF2\xF0.txt", false},
                      BytesCase{"bytes FF FE", "\xFF\xFE.txt", false},
                      BytesCase{"a truncated sequence", "a\xD0", false},
                      BytesCase{"an overlong slash", "\xC0\xAF", false},
                      BytesCase{"a surrogate's bytes", "\xED\xB3\xBF", false},
                      BytesCase{"every byte",
                                [] {
                                    // Starts at 1 because a zero byte would end an argument in
                                    // argv.
                                    std::string all;
                                    for (int b = 1; b < 256; ++b)
                                        all += static_cast<char>(b);
                                    return all;
                                }(),
                                false}),
    test::ByLabel());

// Three names of different bytes stay three different names.
TEST(ArgumentBytesTest, DifferentBytesGiveDifferentTexts) {
    // The last text is U+FFFD itself, correctly encoded. A decoder that put the replacement
    // character for each bad byte would make all four texts equal.
    const std::set<QString> texts{ArgumentText("\xFF"), ArgumentText("\xFE"), ArgumentText("\xFD"),
                                  ArgumentText("\xEF\xBF\xBD")};
    EXPECT_EQ(texts.size(), 4u);
}

TEST(ArgumentBytesTest, MainsArgumentsKeepTheirOrder) {
    const char* const argv[] = {"bulex-cli", "--html", "\xFF.html", "-"};
    // The program's own name, argv[0], stays first in the list.
    EXPECT_EQ(ArgumentTexts(4, argv),
              (QStringList{"bulex-cli", "--html", ArgumentText("\xFF.html"), "-"}));
}

}  // namespace
}  // namespace bulex::cli
