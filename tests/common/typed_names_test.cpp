#include "common/typed_names.h"

#include <gtest/gtest.h>

namespace bulex {
namespace {

struct SplitCase {
    const char* text;
    std::vector<std::string> names;
};

class SplitTypedNamesTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTypedNamesTest, SplitsAtEverySingleSpace) {
    EXPECT_EQ(SplitTypedNames(GetParam().text), GetParam().names);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SplitTypedNamesTest,
    ::testing::Values(SplitCase{"p q r", {"p", "q", "r"}},
                      SplitCase{"p  q", {"p", "", "q"}},  // two spaces: an empty name between
                      SplitCase{" p", {"", "p"}},         // leading space: empty first name
                      SplitCase{"p ", {"p", ""}},         // trailing space: empty last name
                      SplitCase{" ", {"", ""}},           // one space: two empty names
                      SplitCase{"", {""}},                // callers check for the empty text
                      SplitCase{"p\tq", {"p\tq"}},        // a tab belongs to the name
                      SplitCase{"ab cd", {"ab", "cd"}},
                      SplitCase{"абв гд", {"абв", "гд"}},  // multibyte names stay whole
                      SplitCase{"a b c d e f g h ", {"a", "b", "c", "d", "e", "f", "g", "h", ""}}));

}  // namespace
}  // namespace bulex
