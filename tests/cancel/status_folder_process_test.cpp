// Real copies of the main program and the stop program, side by side in one folder as they
// are installed: in every case of the status folder's fallback they choose the same folder at
// their start, so the stop program ends on the "finished" written where the main program
// wrote its start line.
#include <gtest/gtest.h>

#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <filesystem>
#include <string>

#include "common/main_program_key.h"
#include "common/status_file.h"
#include "tests/common/test_case_name.h"

namespace {

namespace fs = std::filesystem;

constexpr int kTimeoutMs = 20000;

struct FallbackCase {
    const char* label;
    fs::perms programMode;
    bool runtime;        // XDG_RUNTIME_DIR set
    bool privateState;   // the state folder fit; else one that others may write into
    const char* chosen;  // below the case's directory
};

void PrintTo(const FallbackCase& c, std::ostream* os) {
    *os << c.label;
}

constexpr fs::perms kUsual = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec;

class StatusFolderProcessTest : public testing::TestWithParam<FallbackCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(base_.isValid());
        const FallbackCase& c = GetParam();
        const QDir base(base_.path());
        for (const char* folder : {"program", "runtime", "tmp", "home", "state"})
            ASSERT_TRUE(base.mkdir(folder));
        ASSERT_TRUE(QFile::copy(BULEX_PROGRAM, Path("program/Булекс")));
        ASSERT_TRUE(QFile::copy(BULEX_CANCEL, Path("program/Cancel")));
        fs::permissions(Path("program").toStdString(), c.programMode);
        if (!c.privateState) {
            ASSERT_TRUE(base.mkdir("state/bulex"));
            fs::permissions(Path("state/bulex").toStdString(), fs::perms::all);
        }

        environment_ = QProcessEnvironment::systemEnvironment();
        environment_.insert("QT_QPA_PLATFORM", "offscreen");
        environment_.insert("TMPDIR", Path("tmp"));
        environment_.insert("HOME", Path("home"));
        environment_.insert("XDG_STATE_HOME", Path("state"));
        if (c.runtime)
            environment_.insert("XDG_RUNTIME_DIR", Path("runtime"));
        else
            environment_.remove("XDG_RUNTIME_DIR");
        chosen_ = Place(c.chosen);
    }
    void TearDown() override {
        for (QProcess* process : {&cancel_, &main_}) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(kTimeoutMs);
            }
        }
    }

    QString Path(const QString& below) const { return QDir(base_.path()).filePath(below); }
    // A place for the status file below the case's directory; "<uid>" stands for the user's.
    fs::path Place(const char* below) const {
        return Path(QString(below).replace("<uid>", QString::number(::geteuid()))).toStdString();
    }

    void Start(QProcess& process, const char* program) {
        process.setProcessEnvironment(environment_);
        process.setWorkingDirectory(base_.path());
        process.start(Path(QString("program/") + program), {});
        ASSERT_TRUE(process.waitForStarted(kTimeoutMs));
    }

    bool MainProgramListens() const {
        QLocalSocket socket;
        socket.connectToServer(
            QDir(Path("tmp")).filePath(QString::fromStdString(bulex::MainProgramKey())));
        return socket.waitForConnected(500);
    }

    // Waits, serving events, until `done` holds or the time is up.
    template <class Done>
    bool Within(int milliseconds, Done done) {
        QElapsedTimer timer;
        timer.start();
        while (!done()) {
            if (timer.elapsed() > milliseconds)
                return false;
            QCoreApplication::processEvents();
            QThread::msleep(50);
        }
        return true;
    }

    QTemporaryDir base_;
    QProcessEnvironment environment_;
    fs::path chosen_;
    QProcess main_;
    QProcess cancel_;
};

TEST_P(StatusFolderProcessTest, BothProgramsMeetInTheChosenFolder) {
    const bulex::StatusFile chosen(chosen_);
    Start(main_, "Булекс");
    ASSERT_TRUE(
        Within(kTimeoutMs,
               [&] { return MainProgramListens() && chosen.ReadStatusLine() == "Bulex started"; }))
        << "the main program's start line is not in " << chosen_;
    for (const char* other : {"program", "runtime/bulex", "state/bulex", "tmp/bulex-<uid>"}) {
        const fs::path place = Place(other);
        if (place != chosen_) {
            EXPECT_FALSE(fs::exists(place / "sync.dat")) << place;
        }
    }

    Start(cancel_, "Cancel");
    // Long enough for its start check and a poll of the file, which is not "finished" yet.
    ASSERT_FALSE(Within(1500, [&] { return cancel_.state() == QProcess::NotRunning; }))
        << "the stop program did not find the main program";
    ASSERT_TRUE(chosen.WriteStatusLine("finished"));
    ASSERT_TRUE(Within(kTimeoutMs, [&] { return cancel_.state() == QProcess::NotRunning; }))
        << "the stop program reads another file";
    EXPECT_EQ(cancel_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(cancel_.exitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Fallbacks, StatusFolderProcessTest,
    testing::Values(FallbackCase{"own folder private", kUsual, true, true, "program"},
                    FallbackCase{"own folder shared, to the runtime folder", fs::perms::all, true,
                                 true, "runtime/bulex"},
                    FallbackCase{"no XDG_RUNTIME_DIR, to the state folder", fs::perms::all, false,
                                 true, "state/bulex"},
                    FallbackCase{"neither, to the temporary folder", fs::perms::all, false, false,
                                 "tmp/bulex-<uid>"}),
    bulex::test::ByLabel());

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);  // QProcess and QLocalSocket want one
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
