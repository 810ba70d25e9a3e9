// BackgroundRun on its own, with a scripted run in place of the minimisation: what the run
// reports reaches the window's thread in order, a message holds the run until it is answered,
// a stop request reaches the run, and the run can be dropped while a message waits.
#include "ui/background_run.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <functional>
#include <latch>
#include <thread>
#include <vector>

#include "tests/support/test_services.h"
#include "ui/message_boxes.h"

namespace bulex::ui::test {
namespace {

using namespace std::chrono_literals;

// A message box that notes the bar's value when it is shown, then runs `answer` before its OK.
class WatchingMessages : public MessageBoxes {
public:
    explicit WatchingMessages(const QProgressBar& bar) : bar_(bar) {}
    void Show(const QString&, const QString& text) override {
        texts.append(text);
        barAtMessage.push_back(bar_.value());
        if (answer)
            answer();
    }
    QStringList texts;
    std::vector<int> barAtMessage;
    std::function<void()> answer;

private:
    const QProgressBar& bar_;
};

class BackgroundRunTest : public testing::Test {
protected:
    std::unique_ptr<BackgroundRun> Make(BackgroundRun::RunFunction script) {
        auto run = std::make_unique<BackgroundRun>(
            RunWidgets{&bar, &label}, messages, StatusFile(directory.path().toStdString()),
            [] { return true; }, std::move(script));
        QObject::connect(run.get(), &BackgroundRun::finished, [this] { finished = true; });
        return run;
    }

    QTemporaryDir directory;
    QProgressBar bar;
    QLabel label;
    WatchingMessages messages{bar};
    bool finished = false;
};

RunOutcome Ending(RunEnding ending) {
    RunOutcome outcome;
    outcome.ending = ending;
    return outcome;
}

TEST_F(BackgroundRunTest, AMessageHoldsTheRunAfterTheProgressBeforeIt) {
    std::atomic<bool> pastMessage = false;
    auto run = Make([&](const TruthTable&, const RunParams&, RunHost& host, ProcessTables) {
        host.SetProgressVisible(true);
        host.SetProgress(0, 10, 3);
        host.ShowMessage("Сообщение");
        pastMessage = true;
        host.SetProgress(0, 10, 7);
        return Ending(RunEnding::Normal);
    });
    messages.answer = [&] {
        // Answered only after a while: the run waits for it all along.
        QElapsedTimer held;
        held.start();
        while (held.elapsed() < 200)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_FALSE(pastMessage) << "the run went on before the OK";
    };
    run->Start(TruthTable(), RunParams{}, ProcessTables{});
    ASSERT_TRUE(WaitFor([&] { return finished; }, 20000));
    EXPECT_EQ(messages.texts, QStringList{"Сообщение"});
    EXPECT_EQ(messages.barAtMessage, std::vector<int>{3}) << "the progress before it came first";
    EXPECT_EQ(bar.value(), 7);
    EXPECT_EQ(run->TakeOutcome().ending, RunEnding::Normal);
}

// The last state of the bar reaches it before it is hidden, however quickly it came.
TEST_F(BackgroundRunTest, TheLastProgressIsShownBeforeTheBarHides) {
    auto run = Make([](const TruthTable&, const RunParams&, RunHost& host, ProcessTables) {
        host.SetProgressVisible(true);
        for (int value = 0; value <= 100000; ++value)
            host.SetProgress(0, 100000, value);
        host.SetProgressVisible(false);
        return Ending(RunEnding::Normal);
    });
    std::vector<int> seen;
    QObject::connect(&bar, &QProgressBar::valueChanged, [&](int value) { seen.push_back(value); });
    run->Start(TruthTable(), RunParams{}, ProcessTables{});
    ASSERT_TRUE(WaitFor([&] { return finished; }, 20000));
    EXPECT_TRUE(bar.isHidden());
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 100000);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end())) << "the values came in order";
    EXPECT_LT(seen.size(), 1000u) << "the bar is handed a few states, not every one";
}

TEST_F(BackgroundRunTest, AStopRequestEndsTheRunAbandoned) {
    std::latch started(1);
    auto run = Make([&](const TruthTable&, const RunParams&, RunHost& host, ProcessTables) {
        started.count_down();
        while (host.StopRequested() != StopAnswer::Stop)
            std::this_thread::sleep_for(5ms);
        return Ending(RunEnding::Abandoned);
    });
    run->Start(TruthTable(), RunParams{}, ProcessTables{});
    started.wait();
    EXPECT_TRUE(run->Running());
    run->RequestStop();
    ASSERT_TRUE(WaitFor([&] { return finished; }, 20000));
    EXPECT_FALSE(run->Running());
    EXPECT_EQ(run->TakeOutcome().ending, RunEnding::Abandoned);
}

// Dropped while its message waits to be shown (the program ends), the run is not waited for
// forever: the message stops waiting, the run ends, and the message is never shown.
TEST_F(BackgroundRunTest, DroppingTheRunWhileAMessageWaitsReturns) {
    std::latch asking(1);
    std::atomic<bool> pastMessage = false;
    auto run = Make([&](const TruthTable&, const RunParams&, RunHost& host, ProcessTables) {
        asking.count_down();
        host.ShowMessage("Сообщение");
        pastMessage = true;
        return Ending(RunEnding::Normal);
    });
    run->Start(TruthTable(), RunParams{}, ProcessTables{});
    asking.wait();
    run.reset();  // no event is let through: the message is still queued
    EXPECT_TRUE(pastMessage);
    QCoreApplication::processEvents();
    EXPECT_TRUE(messages.texts.isEmpty());
}

}  // namespace
}  // namespace bulex::ui::test
