/*
 * Checks how a count is read from a status line and how it is shown. StatusCount takes the leading
 * decimal number as text, and ShownCount shortens such text to fifteen significant digits. Counts
 * stay strings throughout, so that numbers of hundreds of digits can be compared exactly. Each
 * suite is a table of cases run through one parameterised test.
 */
#include "cancel/status_count.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/common/test_case_name.h"

namespace {

struct CountCase {
    std::string label;
    std::string line;
    std::string count;
};

class StatusCountTest : public testing::TestWithParam<CountCase> {};

TEST_P(StatusCountTest, ReadsTheLeadingNumber) {
    EXPECT_EQ(bulex::cancel::StatusCount(GetParam().line), GetParam().count);
}

// Blanks and tabs ahead of the number are skipped, the first character that is no digit ends it,
// and a line without a leading digit counts as "0". Leading zeros go, but "000" keeps one.
INSTANTIATE_TEST_SUITE_P(
    Lines, StatusCountTest,
    testing::Values(CountCase{"plain", "30", "30"}, CountCase{"blanks around", "  11  ", "11"},
                    CountCase{"tab before", "\t42", "42"},
                    CountCase{"stops at a letter", "12abc", "12"},
                    CountCase{"stops at an inner blank", "1 2", "1"},
                    CountCase{"finished", "finished", "0"}, CountCase{"cancel", "cancel", "0"},
                    CountCase{"empty", "", "0"}, CountCase{"blanks only", "   ", "0"},
                    CountCase{"letter first", "x30", "0"}, CountCase{"leading zeros", "0030", "30"},
                    CountCase{"zeros", "000", "0"},
                    CountCase{"large", "123456789012", "123456789012"},
                    CountCase{"past the range of a double", "1" + std::string(400, '0'),
                              "1" + std::string(400, '0')}),
    bulex::test::ByLabel{});

struct ShownCase {
    std::string label;
    std::string count;
    std::string shown;
};

class ShownCountTest : public testing::TestWithParam<ShownCase> {};

// Fifteen significant digits, as a double prints with QString::number(count, 'g', 15); past
// the range of a double the same, not "inf".
TEST_P(ShownCountTest, FifteenSignificantDigits) {
    EXPECT_EQ(bulex::cancel::ShownCount(GetParam().count), GetParam().shown);
}

// With sixteen digits the last is rounded away: 1234567890123456 ends in 346, and 1234567890123449
// in 345, since its final 9 lifts 344. Twenty nines carry through to a new leading digit, hence
// 1e+20.
INSTANTIATE_TEST_SUITE_P(
    Counts, ShownCountTest,
    testing::Values(ShownCase{"zero", "0", "0"}, ShownCase{"thirty", "30", "30"},
                    ShownCase{"fifteen digits", "123456789012345", "123456789012345"},
                    ShownCase{"sixteen digits", "1234567890123456", "1.23456789012346e+15"},
                    ShownCase{"rounded down", "1234567890123449", "1.23456789012345e+15"},
                    ShownCase{"zeros dropped", "100000000000000000000", "1e+20"},
                    ShownCase{"carried to a new digit", std::string(20, '9'), "1e+20"},
                    ShownCase{"carried inside", "1299999999999999999", "1.3e+18"},
                    ShownCase{"400 digits", "2" + std::string(399, '5'), "2.55555555555556e+399"}),
    bulex::test::ByLabel{});

}  // namespace
