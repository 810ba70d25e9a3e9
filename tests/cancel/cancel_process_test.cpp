// Real copies of the stop program beside a fake main program: a local server in this process
// listening on the main program's key. Each copy lies in its own directory, which therefore
// holds its sync.dat, and has its own temporary directory for the socket.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <memory>

#include "common/main_program_key.h"
#include "common/status_file.h"

namespace {

constexpr int kStartTimeoutMs = 20000;
// Far above the stop program's own delays, so a slow machine does not fail the test.
constexpr int kEndTimeoutMs = 15000;

class CancelProcessTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(directory.isValid());
        program = QDir(directory.path()).filePath("Cancel");
        ASSERT_TRUE(QFile::copy(BULEX_CANCEL, program));
        ASSERT_TRUE(QDir(directory.path()).mkdir("tmp"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TMPDIR", QDir(directory.path()).filePath("tmp"));
        environment.insert("XDG_RUNTIME_DIR", QDir(directory.path()).filePath("tmp"));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("BULEX_CANCEL_CHECK_MS", "300");
        cancel.setProcessEnvironment(environment);
    }
    void TearDown() override {
        if (cancel.state() != QProcess::NotRunning) {
            cancel.kill();
            cancel.waitForFinished(kEndTimeoutMs);
        }
    }

    bulex::StatusFile Status() const { return bulex::StatusFile(directory.path().toStdString()); }

    void StartFakeMainProgram() {
        server = std::make_unique<QLocalServer>();
        const QString path =
            QDir(directory.path())
                .filePath("tmp/" + QString::fromStdString(bulex::MainProgramKey()));
        ASSERT_TRUE(server->listen(path)) << server->errorString().toStdString();
    }

    void Start() {
        cancel.start(program, {});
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

    QTemporaryDir directory;
    QString program;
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
