// The command line's host answering the run's stop question, and lending the run's listener
// to what learns of an interrupt: a real run's stop check lends it for as long as it lives.
#include "cli/cli_run_host.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/search_monitor.h"
#include "engine/stop_check.h"
#include "tests/common/test_case_name.h"

namespace bulex::cli {
namespace {

struct HostCase {
    const char* label;
    bool interrupted;
    bool lends;  // whether the host is given where to lend the listener
    StopAnswer answer;
};

class CliRunHostTest : public ::testing::TestWithParam<HostCase> {};

TEST_P(CliRunHostTest, AnInterruptIsAStopAndTheListenerIsLentWhileTheCheckLives) {
    const HostCase& c = GetParam();
    std::vector<StopListener*> lent;
    CliRunHost::LendListener lend;
    if (c.lends)
        lend = [&lent](StopListener* listener) { lent.push_back(listener); };
    CliRunHost host([&c] { return c.interrupted; }, lend);
    EXPECT_EQ(host.StopRequested(), c.answer);
    {
        StopCheck stop(host);
        if (c.lends) {
            ASSERT_EQ(lent.size(), 1u);
            ASSERT_NE(lent.front(), nullptr);
            // As the signal watch does: the next poll asks, and hears the stop.
            lent.front()->StopAsked();
            if (c.interrupted)
                EXPECT_THROW(stop.Poll(), SearchStopped);
            else
                EXPECT_NO_THROW(stop.Poll());
        }
    }
    if (c.lends) {
        EXPECT_EQ(lent.back(), nullptr) << "taken back when the check ends";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CliRunHostTest,
                         ::testing::Values(HostCase{"going on", false, true, StopAnswer::Continue},
                                           HostCase{"interrupted", true, true, StopAnswer::Stop},
                                           HostCase{"interrupted, nowhere to lend", true, false,
                                                    StopAnswer::Stop}),
                         bulex::test::ByLabel());

}  // namespace
}  // namespace bulex::cli
