// The stop window built in the test process: its count text, its control lines and its button.
#include "cancel/cancel_window.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <optional>
#include <string>

#include "tests/common/test_case_name.h"

namespace {

using bulex::StatusFile;
using bulex::cancel::CancelWindow;

// Label3's text until the button is clicked; after that it tells whether the request was written.
const QString kLabel3Start =
    "Если процесс минимизации слишком длителен, остановите его, нажав на эту кнопку:";

// Each call builds a new StatusFile on the same directory, so a test and its window meet only
// through what is on disk.
StatusFile FileIn(const QTemporaryDir& directory) {
    return StatusFile(directory.path().toStdString());
}

struct CountTextCase {
    std::string label;
    std::optional<std::string> line;  // nullopt: no status file at all
    QString text;
};

class CountTextTest : public testing::TestWithParam<CountTextCase> {};

TEST_P(CountTextTest, Label2ShowsTheCountFromTheStatusFile) {
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    if (GetParam().line) {
        ASSERT_TRUE(FileIn(directory).WriteStatusLine(*GetParam().line));
    }
    // The file has to be written before this line: the label is checked straight after
    // construction, with no poll in between. The function passed in answers whether the main
    // program still runs; here it always does.
    CancelWindow window(FileIn(directory), [] { return true; });
    EXPECT_EQ(window.Label2->text(), GetParam().text);
    EXPECT_EQ(window.Label3->text(), kLabel3Start);
    EXPECT_EQ(window.Command1->text(), "Остановить");
    EXPECT_EQ(window.windowTitle(), "Идет минимизация...");
}

// Blanks around a number are dropped, and text that is no number counts as 0, as does a missing
// file. A 1 with 400 zeros is 10^400, beyond the largest double of about 1.8e308, yet it has to
// appear as 1e+400 and not as infinity or 0.
INSTANTIATE_TEST_SUITE_P(
    Lines, CountTextTest,
    testing::Values(
        CountTextCase{"thirty", "30",
                      "В ядро функции не входит 30 импликант. Рекомендуемое максимальное "
                      "количество - 17."},
        CountTextCase{"blanks around", " 11 ",
                      "В ядро функции не входит 11 импликант. Рекомендуемое максимальное "
                      "количество - 17."},
        CountTextCase{"no number", "finished",
                      "В ядро функции не входит 0 импликант. Рекомендуемое максимальное "
                      "количество - 17."},
        CountTextCase{"past the range of a double", "1" + std::string(400, '0'),
                      "В ядро функции не входит 1e+400 импликант. Рекомендуемое максимальное "
                      "количество - 17."},
        CountTextCase{"no file", std::nullopt,
                      "В ядро функции не входит 0 импликант. Рекомендуемое максимальное "
                      "количество - 17."}),
    bulex::test::ByLabel{});

struct PollCase {
    std::string label;
    std::string line;
    bool ends;
};

class PollTest : public testing::TestWithParam<PollCase> {};

// The window starts over a plain count, and the line under test replaces it only afterwards, so
// the signal can come from the poll alone. Calling pollStatus() directly spares the test from
// running an event loop and waiting for a timer.
TEST_P(PollTest, OnlyAnExactFinishedEndsTheProgram) {
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    ASSERT_TRUE(FileIn(directory).WriteStatusLine("30"));
    CancelWindow window(FileIn(directory), [] { return true; });
    QSignalSpy ended(&window, &CancelWindow::endRequested);
    ASSERT_TRUE(FileIn(directory).WriteStatusLine(GetParam().line));
    window.pollStatus();
    EXPECT_EQ(ended.count(), GetParam().ends ? 1 : 0);
}

// The match is exact in case and in blanks, unlike the reading of the count, where " 11 " passes
// as 11. The window's own "cancel" must not end it either: it has to stay until the main program
// answers.
INSTANTIATE_TEST_SUITE_P(Lines, PollTest,
                         testing::Values(PollCase{"finished", "finished", true},
                                         PollCase{"capital F", "Finished", false},
                                         PollCase{"blank before", " finished", false},
                                         PollCase{"blank after", "finished ", false},
                                         PollCase{"count", "30", false},
                                         PollCase{"cancel", "cancel", false}),
                         bulex::test::ByLabel{});

// The directory stays empty, so both the constructor and the poll meet a missing file. That must
// not be mistaken for a finished run.
TEST(CancelWindowTest, MissingFileDoesNotEndTheProgram) {
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    CancelWindow window(FileIn(directory), [] { return true; });
    QSignalSpy ended(&window, &CancelWindow::endRequested);
    window.pollStatus();
    EXPECT_EQ(ended.count(), 0);
}

// A fixed window with a close button only: neither a maximise nor a minimise button, and the
// least size equal to the largest, which window managers read as "cannot be resized".
TEST(CancelWindowTest, TheStopWindowIsFixedWithACloseButtonOnly) {
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    CancelWindow window(FileIn(directory), [] { return true; });
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
}

TEST(CancelWindowTest, EndsOnlyWhenTheMainProgramIsGone) {
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    bool runs = true;
    // The lambda holds `runs` by reference, so changing the variable changes what the next check
    // sees. `runs` is declared before the window and therefore outlives it.
    CancelWindow window(FileIn(directory), [&runs] { return runs; });
    QSignalSpy ended(&window, &CancelWindow::endRequested);
    window.checkMainProgram();
    EXPECT_EQ(ended.count(), 0);
    runs = false;
    window.checkMainProgram();
    // The count covers both checks: the first added nothing, so the single signal belongs to the
    // second.
    EXPECT_EQ(ended.count(), 1);
}

// Both timers must already be running when the constructor returns, as the window is never shown
// here. The intervals are in milliseconds: 1 second and 10 seconds.
TEST(CancelWindowTest, TimersRunAtTheirIntervalsFromTheStart) {
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    CancelWindow window(FileIn(directory), [] { return true; });
    EXPECT_TRUE(window.Timer1->isActive());
    EXPECT_EQ(window.Timer1->interval(), 1000);
    EXPECT_TRUE(window.Timer2->isActive());
    EXPECT_EQ(window.Timer2->interval(), 10000);
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

TEST(CancelWindowTest, StopWritesCancelOnceAndWaitsForTheEnd) {
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    ASSERT_TRUE(FileIn(directory).WriteStatusLine("30"));
    CancelWindow window(FileIn(directory), [] { return true; });
    QSignalSpy ended(&window, &CancelWindow::endRequested);
    window.show();

    // click() runs the connected slots before it returns, so the file and the controls can be
    // checked at once, without an event loop.
    window.Command1->click();
    EXPECT_EQ(FileIn(directory).ReadStatusLine(), "cancel");
    EXPECT_FALSE(window.Command1->isEnabled());
    EXPECT_EQ(window.Label3->text(), "Минимизация будет остановлена через несколько секунд.");
    EXPECT_EQ(window.cursor().shape(), Qt::WaitCursor);
    // Writing the request does not end the window. That takes "finished" in the file or the end of
    // the main program.
    EXPECT_EQ(ended.count(), 0);

    // A disabled button writes nothing more: the main program's "finished" stays.
    ASSERT_TRUE(FileIn(directory).WriteStatusLine("finished"));
    window.Command1->click();
    EXPECT_EQ(FileIn(directory).ReadStatusLine(), "finished");
}

// A request that cannot be written would never reach the search: the window says so and the
// button stays, so that the user can try again.
TEST(CancelWindowTest, StopThatCannotBeWrittenSaysSo) {
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    // A directory where the file should be: no one, not even root, can replace it by a file.
    ASSERT_TRUE(QDir(directory.path()).mkdir(bulex::StatusFile::kFileName));
    // The window must come up even though its status file cannot be read; the obstacle is to show
    // only at the click.
    CancelWindow window(FileIn(directory), [] { return true; });
    window.show();

    window.Command1->click();
    EXPECT_EQ(window.Label3->text(),
              "Не удалось записать запрос на остановку. Нажмите кнопку ещё раз.");
    EXPECT_TRUE(window.Command1->isEnabled());
    // The wait cursor belongs to a request that was written; here there is nothing to wait for.
    EXPECT_NE(window.cursor().shape(), Qt::WaitCursor);
}

}  // namespace

namespace {

// The caption is shown whole by a title bar at the default font, and the controls stay inside
// the window.
TEST(CancelWindowTest, TheWindowIsWideEnoughForItsCaption) {
    QTemporaryDir directory;
    // The window is not shown, so the sizes checked below are those its constructor gave it.
    CancelWindow window(FileIn(directory), [] { return true; });
    EXPECT_EQ(window.windowTitle(), "Идет минимизация...");
    // The lower bound is computed from the caption itself, so the check still holds its meaning
    // when the title or the font changes.
    EXPECT_GE(window.width(), bulex::cancel::CaptionFitWidth(window.windowTitle()));
    // The casts give the braced list one element type, without which the loop would not compile.
    // geometry() is relative to the control's parent and rect() to the window itself, so comparing
    // them works for direct children of the window; a control moved into a nested widget would
    // need its position mapped first.
    for (const QWidget* control :
         {static_cast<QWidget*>(window.Label2), static_cast<QWidget*>(window.Label3),
          static_cast<QWidget*>(window.Command1)})
        EXPECT_TRUE(window.rect().contains(control->geometry()))
            << control->objectName().toStdString();
}

}  // namespace
