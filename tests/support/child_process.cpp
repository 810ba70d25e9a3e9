#include "child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <thread>

namespace bulex::test {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args,
                           const std::string& directoryName, ChildIo io) {
    dir_ = std::filesystem::temp_directory_path() / directoryName;
    std::filesystem::create_directories(dir_);
    for (const auto& [file, bytes] : io.files)
        std::ofstream(dir_ / file, std::ios::binary) << bytes;
    int input[2] = {-1, -1};
    int output[2] = {-1, -1};
    if ((io.holdInput && ::pipe2(input, O_CLOEXEC) != 0) ||
        (io.output != ChildIo::File && io.output != ChildIo::DevFull &&
         ::pipe2(output, O_CLOEXEC) != 0))
        return;
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const std::string outPath = io.output == ChildIo::DevFull ? "/dev/full" : "out";
    pid_ = ::fork();
    if (pid_ == 0) {
        // Only what is safe between fork and exec; dup2 clears close-on-exec on 0, 1 and 2.
        if (::chdir(dir_.c_str()) != 0)
            ::_exit(127);
        const int in = io.holdInput ? input[0] : ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        const int out = output[1] >= 0 ? output[1]
                                       : ::open(outPath.c_str(),
                                                O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const int err = ::open("err", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(err, 2);
        for (const int fd : io.closed)
            ::close(fd);
        if (io.fileSizeLimit != RLIM_INFINITY) {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{io.fileSizeLimit, io.fileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    if (input[0] >= 0)
        ::close(input[0]);
    heldInput_ = input[1];
    if (output[1] >= 0)
        ::close(output[1]);
    if (io.output == ChildIo::ClosedPipe)
        ::close(output[0]);
    else
        unreadOutput_ = output[0];
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0 && !ended_) {
        ::kill(pid_, SIGKILL);
        Wait(0s);
    }
    for (const int fd : {heldInput_, unreadOutput_}) {
        if (fd >= 0)
            ::close(fd);
    }
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

bool ChildProcess::WaitForInterruptHandler() const {
    for (int attempt = 0; attempt < 1000; ++attempt) {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        for (std::string line; std::getline(status, line);) {
            // The mask is hexadecimal with signal n at bit n - 1: SIGINT is 2, so a mask such as
            // 4002 matches.
            if (line.rfind("SigCgt:", 0) == 0 &&
                (std::stoull(line.substr(7), nullptr, 16) & (1ull << (SIGINT - 1))) != 0)
                return true;
        }
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

Ended ChildProcess::Wait(Clock::duration limit) {
    const auto deadline = Clock::now() + limit;
    int status = 0;
    rusage usage{};
    pid_t got = 0;
    // The clock is read after each poll, so even a zero limit looks at the child once.
    while ((got = ::wait4(pid_, &status, WNOHANG, &usage)) == 0 && Clock::now() < deadline)
        std::this_thread::sleep_for(2ms);
    if (got == 0) {
        ::kill(pid_, SIGKILL);
        got = ::wait4(pid_, &status, 0, &usage);
    }
    ended_ = true;
    Ended ended;
    if (got == pid_ && WIFEXITED(status))
        ended.status = WEXITSTATUS(status);
    ended.peakMib = usage.ru_maxrss / 1024;  // Linux gives kilobytes
    ended.out = FileText(dir_ / "out");
    ended.err = FileText(dir_ / "err");
    return ended;
}

std::optional<Clock::time_point> ChildProcess::SignalAt(Clock::duration moment, int signal) {
    std::this_thread::sleep_until(started_ + moment);
    // kill() succeeds on an ended child not yet reaped, so its end is checked first.
    if (HasEnded() || ::kill(pid_, signal) != 0)
        return std::nullopt;
    return Clock::now();
}

bool ChildProcess::HasEnded() const {
    // WNOWAIT leaves the child for Wait() to reap; while it still runs waitid() also returns 0,
    // and the zeroed si_pid tells the two apart.
    siginfo_t info{};
    return ::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == pid_;
}

}  // namespace bulex::test
