// Real copies of the stop program beside a fake main program: a local server in this process
// listening where the copy looks for the main program. Each copy keeps to itself (see
// ProgramCopy): its own sync.dat and its own socket.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QProcess>
#include <QThread>
#include <memory>

#include "common/status_file.h"
#include "tests/support/program_copy.h"

namespace {

constexpr int kStartTimeoutMs = 20000;
// Far above the stop program's own delays, so a slow machine does not fail the test.
constexpr int kEndTimeoutMs = 15000;

class CancelProcessTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(copy.Valid());
        QProcessEnvironment environment = copy.Environment();
        environment.insert("BULEX_CANCEL_CHECK_MS", "300");
        cancel.setProcessEnvironment(environment);
    }
    void TearDown() override {
        if (cancel.state() != QProcess::NotRunning) {
            cancel.kill();
            cancel.waitForFinished(kEndTimeoutMs);
        }
    }

    bulex::StatusFile Status() const { return bulex::StatusFile(copy.Directory().toStdString()); }

    void StartFakeMainProgram() {
        server = std::make_unique<QLocalServer>();
        ASSERT_TRUE(server->listen(copy.SocketPath())) << server->errorString().toStdString();
    }

    void Start() {
        cancel.start(copy.Path(), {});
        ASSERT_TRUE(cancel.waitForStarted(kStartTimeoutMs));
    }

    // Keeps the fake server serving while it waits.
    bool EndsWithin(int milliseconds) {
        QElapsedTimer timer;
        timer.start();
        while (!cancel.waitForFinished(50)) {
            if (cancel.state() == QProcess::NotRunning)
                return true;
            if (timer.elapsed() > milliseconds)
                return false;
            QCoreApplication::processEvents();
        }
        return true;
    }

    // Long enough for the copy to pass its start check and several polls.
    void LetItRun() {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 1500) {
            QCoreApplication::processEvents();
            QThread::msleep(20);
        }
    }

    bulex::test::ProgramCopy copy{BULEX_CANCEL, "Cancel"};
    QProcess cancel;
    std::unique_ptr<QLocalServer> server;
};

TEST_F(CancelProcessTest, EndsAtOnceWithoutTheMainProgram) {
    ASSERT_TRUE(Status().WriteStatusLine("30"));
    Start();
    ASSERT_TRUE(EndsWithin(kEndTimeoutMs));
    EXPECT_EQ(cancel.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(cancel.exitCode(), 0);
    EXPECT_EQ(Status().ReadStatusLine(), "30");
}

TEST_F(CancelProcessTest, StaysUntilTheStatusFileSaysFinished) {
    StartFakeMainProgram();
    ASSERT_TRUE(Status().WriteStatusLine("30"));
    Start();
    LetItRun();
    ASSERT_EQ(cancel.state(), QProcess::Running);
    // Lines that only resemble the control line do not end it.
    ASSERT_TRUE(Status().WriteStatusLine("Finished"));
    LetItRun();
    ASSERT_EQ(cancel.state(), QProcess::Running);

    ASSERT_TRUE(Status().WriteStatusLine("finished"));
    ASSERT_TRUE(EndsWithin(kEndTimeoutMs));
    EXPECT_EQ(cancel.exitCode(), 0);
    EXPECT_EQ(Status().ReadStatusLine(), "finished");
}

TEST_F(CancelProcessTest, EndsWhenTheMainProgramEnds) {
    StartFakeMainProgram();
    ASSERT_TRUE(Status().WriteStatusLine("30"));
    Start();
    LetItRun();
    ASSERT_EQ(cancel.state(), QProcess::Running);

    server.reset();
    ASSERT_TRUE(EndsWithin(kEndTimeoutMs));
    EXPECT_EQ(cancel.exitCode(), 0);
    // Ending writes nothing.
    EXPECT_EQ(Status().ReadStatusLine(), "30");
}

}  // namespace
