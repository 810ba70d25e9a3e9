// The main window while a run works on its own thread: it stays painted, the bar moves, and
// nothing the user does meanwhile is acted on, then or afterwards.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <set>

#include "tests/support/textbook_functions.h"
#include "ui/options_window.h"
#include "ui/truth_table_view.h"
#include "window_fixture.h"

namespace bulex::ui::test {
namespace {

// Lets events through until `done` holds or a generous bound has passed.
bool WaitFor(const std::function<bool()>& done, qint64 boundMs = 60000) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < boundMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

class RunWindowTest : public WindowTest {
protected:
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

    // A run far longer than the test: the negation of an eight-argument near-symmetric
    // function (1 on two ones or none, a weight class mostly "-"), whose cover table takes
    // an integer-programming solver minutes too. The test ends it by the status file.
    void StartLongRun() {
        window.SetCount(8);
        SetValues(window,
                  "011-1--01--0-0001--0-000-00000001--0-000-0000000-0000000000000001--0-000-"
                  "0000000-000000000000000-00000000000000000000000000000001--00000-0000000-"
                  "000000000000000-0000000000000000000000000000000-0000000000000000000000000"
                  "00000000000000000000000000000000000001");
        window.CheckOtrits()->setChecked(true);
        window.Minimize();
        ASSERT_TRUE(window.Running());
        // In the search, past the count line that replaces any earlier stop request.
        ASSERT_TRUE(WaitFor([&] { return services.stopProgramStarts > 0; }, 20000));
    }

    void StopByStatusFile() {
        StatusFile(services.directory.toStdString()).WriteStatusLine("cancel");
        ASSERT_TRUE(WaitFor([&] { return !window.Running(); })) << "the stop request was missed";
    }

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

// Full gluing output of eight arguments, most of them ones: seconds of gluing and absorption,
// each moving the bar term by term. (The bar of a run that ends within a second, or of a count
// whose steps grow, shows too few stop checks to be a test.)
TEST_F(RunWindowTest, TheBarMovesWhileTheRunWorks) {
    window.ShowOptions();
    window.Options()->Option2()->click();
    window.Options()->CmdClose()->click();
    ASSERT_EQ(window.GluingMode(), GluingOutputMode::Full);
    window.SetCount(8);
    SetValues(window, bulex::test::RandomValues(8, 4, 80, 5).c_str());
    window.Minimize();
    std::set<int> barValues;
    ASSERT_TRUE(WaitFor([&] {
        if (window.PBar1()->isVisible())
            barValues.insert(window.PBar1()->value());
        return !window.Running();
    }));
    EXPECT_GE(barValues.size(), 10u) << ::testing::PrintToString(barValues);
    EXPECT_TRUE(window.PBar1()->isHidden());
    EXPECT_NE(window.ResultText().find("Сложность: "), std::string::npos);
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
