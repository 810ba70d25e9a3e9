// The window's host answering the run's stop question: the stop program's line in the status
// file, the window's stop button, and the listener it tells of the button at once.
#include "ui/qt_run_host.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QObject>
#include <QProgressBar>
#include <QTemporaryDir>
#include <atomic>
#include <optional>
#include <string>
#include <thread>

#include "tests/common/test_case_name.h"
#include "ui/message_boxes.h"

namespace bulex::ui::test {
namespace {

class NoMessages : public MessageBoxes {
public:
    void Show(const QString&, const QString&) override {}
};

class CountingListener : public StopListener {
public:
    void StopAsked() noexcept override { ++told; }
    std::atomic<int> told = 0;
};

enum class Button { Untouched, PressedDuringTheRun, PressedBeforeTheRun };

struct HostCase {
    const char* label;
    std::optional<std::string> statusLine;  // nullopt: no status file
    Button button;
    StopAnswer answer;
    int told;  // how often the run's listener is told of the stop
};

class QtRunHostTest : public ::testing::TestWithParam<HostCase> {
protected:
    QTemporaryDir directory;
    QObject windowSide;
    QProgressBar bar;
    QLabel label;
    NoMessages messages;
    RunDisplay display{{&bar, &label}, messages};
};

TEST_P(QtRunHostTest, TheStopQuestionHearsTheStopProgramAndTheButton) {
    const HostCase& c = GetParam();
    const StatusFile file(directory.path().toStdString());
    if (c.statusLine) {
        ASSERT_TRUE(file.WriteStatusLine(*c.statusLine));
    }
    QtRunHost host(&windowSide, display, file, {});
    CountingListener listener;
    if (c.button == Button::PressedBeforeTheRun)
        host.RequestStop();
    host.SetStopListener(&listener);
    if (c.button == Button::PressedDuringTheRun)
        std::thread([&host] { host.RequestStop(); }).join();  // from the window's thread
    EXPECT_EQ(host.StopRequested(), c.answer);
    EXPECT_EQ(listener.told, c.told);

    host.SetStopListener(nullptr);
    host.RequestStop();  // after the run: its listener is gone
    EXPECT_EQ(listener.told, c.told);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QtRunHostTest,
    ::testing::Values(
        HostCase{"the run's count", "17", Button::Untouched, StopAnswer::Continue, 0},
        HostCase{"the stop program's cancel", "cancel", Button::Untouched, StopAnswer::Stop, 0},
        HostCase{"cancel with a space", "cancel ", Button::Untouched, StopAnswer::Continue, 0},
        HostCase{"no status file", std::nullopt, Button::Untouched, StopAnswer::StatusUnreadable,
                 0},
        HostCase{"the button during the run", "17", Button::PressedDuringTheRun, StopAnswer::Stop,
                 1},
        HostCase{"the button before the run", "17", Button::PressedBeforeTheRun, StopAnswer::Stop,
                 1},
        // The window asked: no file is needed to stop.
        HostCase{"the button without a status file", std::nullopt, Button::PressedDuringTheRun,
                 StopAnswer::Stop, 1}),
    bulex::test::ByLabel());

// Between runs the button's press is forgotten: the next run starts unstopped.
TEST_F(QtRunHostTest, AResetHostAsksTheStatusFileAgain) {
    const StatusFile file(directory.path().toStdString());
    ASSERT_TRUE(file.WriteStatusLine("Bulex started"));
    QtRunHost host(&windowSide, display, file, {});
    host.RequestStop();
    ASSERT_EQ(host.StopRequested(), StopAnswer::Stop);
    host.Reset();
    EXPECT_EQ(host.StopRequested(), StopAnswer::Continue);
}

}  // namespace
}  // namespace bulex::ui::test
