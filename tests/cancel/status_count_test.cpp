#include "cancel/status_count.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/common/test_case_name.h"

namespace {

struct CountCase {
    std::string label;
    std::string line;
    double count;
};

class StatusCountTest : public testing::TestWithParam<CountCase> {};

TEST_P(StatusCountTest, ReadsTheLeadingNumber) {
    EXPECT_EQ(bulex::cancel::StatusCount(GetParam().line), GetParam().count);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, StatusCountTest,
    testing::Values(CountCase{"plain", "30", 30}, CountCase{"blanks around", "  11  ", 11},
                    CountCase{"tab before", "\t42", 42},
                    CountCase{"stops at a letter", "12abc", 12},
                    CountCase{"stops at an inner blank", "1 2", 1},
                    CountCase{"finished", "finished", 0}, CountCase{"cancel", "cancel", 0},
                    CountCase{"empty", "", 0}, CountCase{"blanks only", "   ", 0},
                    CountCase{"letter first", "x30", 0},
                    CountCase{"large", "123456789012", 123456789012.0}),
    bulex::test::ByLabel{});

}  // namespace
