// Two real copies of the main program: the second is refused and leaves the status file alone.
#include <gtest/gtest.h>

#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include "common/status_file.h"
#include "tests/support/program_copy.h"

namespace {

// Bounds each wait for a process to start or end, so a hung copy fails the test instead of
// stalling it.
constexpr int kTimeoutMs = 20000;

class SingleCopyTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(copy.Valid()); }
    void TearDown() override {
        if (first.state() != QProcess::NotRunning) {
            first.kill();
            first.waitForFinished(kTimeoutMs);
        }
    }

    bool FirstCopyListens() const {
        QLocalSocket socket;
        socket.connectToServer(copy.SocketPath());
        return socket.waitForConnected(500);
    }
    std::optional<std::string> StatusLine() const {
        return bulex::StatusFile(copy.Directory().toStdString()).ReadStatusLine();
    }
    void StartFirstCopy() {
        first.setProcessEnvironment(copy.Environment());
        first.start(copy.Path(), {});
        ASSERT_TRUE(first.waitForStarted(kTimeoutMs));
        for (int waited = 0; !FirstCopyListens(); waited += 100) {
            ASSERT_LT(waited, kTimeoutMs) << "the first copy never listened";
            ASSERT_EQ(first.state(), QProcess::Running);
            QThread::msleep(100);
        }
        EXPECT_EQ(StatusLine(), "Bulex started");
    }

    bulex::test::ProgramCopy copy{BULEX_PROGRAM, "Булекс"};
    QProcess first;
};

TEST_F(SingleCopyTest, SecondCopyIsRefusedAndKeepsTheStatusLine) {
    StartFirstCopy();
    // A stop request the first copy has not read yet must survive the second start.
    ASSERT_TRUE(bulex::StatusFile(copy.Directory().toStdString()).WriteStatusLine("cancel"));

    QProcess second;
    second.setProcessEnvironment(copy.Environment());
    const QString xvfbRun = QStandardPaths::findExecutable("xvfb-run");
    const QString xdotool = QStandardPaths::findExecutable("xdotool");
    if (!xvfbRun.isEmpty() && !xdotool.isEmpty()) {
        // Under a virtual display the message box is answered with Enter, as a person would.
        QProcessEnvironment display = copy.Environment();
        display.insert("QT_QPA_PLATFORM", "xcb");
        second.setProcessEnvironment(display);
        second.start(xvfbRun, {"-a", "sh", "-c",
                               "\"$0\" & copy=$!; "
                               "xdotool search --sync --onlyvisible --name '^Bulex$' "
                               "windowfocus --sync key Return; wait $copy",
                               copy.Path()});
        ASSERT_TRUE(second.waitForFinished(kTimeoutMs))
            << second.readAllStandardError().toStdString();
        EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    } else {
        // Without a display the refused copy waits on its message: it must not have gone on.
        second.start(copy.Path(), {});
        ASSERT_TRUE(second.waitForStarted(kTimeoutMs));
        EXPECT_FALSE(second.waitForFinished(2000)) << "the refused copy waits for its message";
        second.kill();
        second.waitForFinished(kTimeoutMs);
    }
    EXPECT_EQ(StatusLine(), "cancel");
    EXPECT_EQ(first.state(), QProcess::Running) << "the first copy goes on";
    EXPECT_TRUE(FirstCopyListens());
}

TEST_F(SingleCopyTest, StaleSocketDoesNotBlockTheStart) {
    QFile stale(copy.SocketPath());
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    StartFirstCopy();
}

}  // namespace
