// The main window while a run works on its own thread: it stays painted, the bar moves, and
// nothing the user does meanwhile is acted on, then or afterwards. A run of eight arguments is
// scripted to take as long as the test wants; the others minimise.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <set>
#include <thread>

#include "tests/support/test_services.h"
#include "ui/main_window.h"
#include "ui/truth_table_view.h"

namespace bulex::ui::test {
namespace {

using namespace std::chrono_literals;

// A run that takes as long as the test wants: it starts the stop program, moves the bar a
// step at a time and ends abandoned at a stop request, as a long search does.
RunOutcome UntilStopped(RunHost& host, ProcessTables tables) {
    host.SetBusyPointer(true);
    host.SetProgressVisible(true);
    host.StartStopProgram();
    for (int step = 0; host.StopRequested() != StopAnswer::Stop; ++step) {
        host.SetProgress(0, 1000, step % 1000);
        std::this_thread::sleep_for(5ms);
    }
    host.SetProgressVisible(false);
    host.SetBusyPointer(false);
    host.WriteStatusLine("finished");
    RunOutcome outcome;
    outcome.ending = RunEnding::Abandoned;
    outcome.tables = std::move(tables);
    return outcome;
}

RunOutcome ScriptedRun(const TruthTable& table, const RunParams& params, RunHost& host,
                       ProcessTables tables) {
    if (table.ArgumentCount() == 8)
        return UntilStopped(host, std::move(tables));
    return RunMinimisation(table, params, host, std::move(tables));
}

MainWindowServices WithScriptedRun(MainWindowServices services) {
    services.run = ScriptedRun;
    return services;
}

class RunWindowTest : public testing::Test {
protected:
    RunWindowTest() : services(directory.path()), window(WithScriptedRun(services.Services())) {}

    std::string Values() const {
        std::string values;
        for (int set = 0; set < (1 << window.ArgumentCount()); ++set)
            values += window.Table().Value(set);
        return values;
    }

    void SetUp() override {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        window.SetCount(2);
        SetValues(window, "0111");
        ASSERT_TRUE(MinimiseAndWait(window));
        earlierResult = window.ResultText();
        ASSERT_FALSE(earlierResult.empty());
    }

    // A run far longer than the test, which ends it by the status file.
    void StartLongRun() {
        window.SetCount(8);
        window.FillOnes();
        window.Minimize();
        ASSERT_TRUE(window.Running());
        ASSERT_TRUE(WaitFor([&] { return services.stopProgramStarts > 0; }, 20000));
    }

    void StopByStatusFile() {
        StatusFile(services.directory.toStdString()).WriteStatusLine("cancel");
        ASSERT_TRUE(WaitFor([&] { return !window.Running(); })) << "the stop request was missed";
    }

    QTemporaryDir directory;
    TestServices services;
    MainWindow window;
    std::string earlierResult;
};

TEST_F(RunWindowTest, InputDuringARunIsDropped) {
    StartLongRun();
    const std::string values = Values();
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->text().startsWith("О&чистить"))
            QTest::mouseClick(button, Qt::LeftButton);
    }
    window.Grid1()->setFocus();
    window.Grid1()->setCurrentIndex(
        window.Grid1()->model()->index(0, window.Model().ValueColumn()));
    QTest::keyClick(window.Grid1(), Qt::Key_F3);                      // clean the result box
    QTest::keyClick(window.Grid1(), Qt::Key_X, Qt::ControlModifier);  // every value "1"
    QTest::keyClick(window.Grid1(), Qt::Key_Space);
    QTest::keyClick(window.TxtNumber(), Qt::Key_3);
    QCoreApplication::processEvents();
    ASSERT_TRUE(window.Running()) << "the run ended before the input: choose a longer one";

    StopByStatusFile();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.ResultText(), earlierResult);
    EXPECT_EQ(Values(), values);
    EXPECT_EQ(window.ArgumentCount(), 8);
    EXPECT_TRUE(window.PBar1()->isHidden());

    // Input after the run is acted on again.
    QTest::keyClick(window.Grid1(), Qt::Key_F3);
    EXPECT_TRUE(window.ResultText().empty());
}

// The bar moves while the run works, and the window stays usable for the bar to be painted.
TEST_F(RunWindowTest, TheBarMovesWhileTheRunWorks) {
    StartLongRun();
    std::set<int> barValues;
    ASSERT_TRUE(WaitFor([&] {
        if (window.PBar1()->isVisible())
            barValues.insert(window.PBar1()->value());
        return barValues.size() >= 10;
    }));
    StopByStatusFile();
    EXPECT_TRUE(window.PBar1()->isHidden());
}

TEST_F(RunWindowTest, ClosingDuringARunStopsItFirst) {
    StartLongRun();
    const std::string values = Values();
    window.close();
    EXPECT_TRUE(window.isVisible()) << "closed only once the run has ended";
    ASSERT_TRUE(WaitFor([&] { return !window.Running(); }, 20000));
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(Values(), values);
    EXPECT_EQ(StatusFile(services.directory.toStdString()).ReadStatusLine(), "finished");
}

// Eleven free implicants: the count line goes to the status file, but a search that ends
// within half a second (this one takes well under a millisecond) never starts the stop
// program, whose window would only flash.
TEST_F(RunWindowTest, AQuickSearchStartsNoStopProgram) {
    window.SetCount(5);
    SetValues(window, "01100011111000101011100100110111");
    ASSERT_TRUE(MinimiseAndWait(window));
    ASSERT_EQ(window.Data().freeImplicantCount, 11);
    EXPECT_EQ(services.stopProgramStarts, 0);
    EXPECT_EQ(StatusFile(services.directory.toStdString()).ReadStatusLine(), "finished");
}

TEST_F(RunWindowTest, ALongSearchStartsTheStopProgramOnce) {
    StartLongRun();
    StopByStatusFile();
    EXPECT_EQ(services.stopProgramStarts, 1);
}

}  // namespace
}  // namespace bulex::ui::test
