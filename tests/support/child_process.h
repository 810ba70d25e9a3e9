#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bulex::test {

// The contents of a file, empty where there is none.
std::string FileText(const std::filesystem::path& path);

// How a child process ended, as the kernel tells it.
struct Ended {
    std::optional<int> status;  // nullopt when a signal ended it
    long peakMib = 0;           // its resident memory at its largest
    std::string out;
    std::string err;
};

// Where the child's standard input and output lead.
struct ChildIo {
    bool holdInput = false;  // a pipe kept open and never written: the child's read waits
    enum Output { File, UnreadPipe, ClosedPipe, DevFull } output = File;
    rlim_t fileSizeLimit = RLIM_INFINITY;                    // past it a write fails with EFBIG
    std::vector<std::pair<std::string, std::string>> files;  // written there first: name, bytes
    std::vector<int> closed;                                 // of 0, 1 and 2, left closed

    static ChildIo HeldInput() {
        ChildIo io;
        io.holdInput = true;
        return io;
    }
    static ChildIo To(Output output) {
        ChildIo io;
        io.output = output;
        return io;
    }
    static ChildIo Closing(int fd) {
        ChildIo io;
        io.closed = {fd};
        return io;
    }
    static ChildIo FileSizeLimit(rlim_t bytes) {
        ChildIo io;
        io.fileSizeLimit = bytes;
        return io;
    }
};

// A program started with `args` in a new directory `directoryName` under the temporary
// directory, standard input empty, its output and errors to the files "out" and "err" there
// unless `io` says otherwise. Killed, and its directory removed, when it goes out of scope.
class ChildProcess {
public:
    ChildProcess(const std::string& program, const std::vector<std::string>& args,
                 const std::string& directoryName, ChildIo io = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    pid_t Pid() const { return pid_; }
    const std::filesystem::path& Dir() const { return dir_; }

    // True once the program has its own SIGINT handler: a signal sent before would kill it.
    bool WaitForInterruptHandler() const;
    // Once `moment` has passed since it started, sends it `signal`: the time it was sent, or
    // nullopt when it had ended before.
    std::optional<std::chrono::steady_clock::time_point> SignalAt(
        std::chrono::steady_clock::duration moment, int signal);
    // Waits at most `limit`, then kills it; what the kernel tells of its end.
    Ended Wait(std::chrono::steady_clock::duration limit);
    // Whether it has ended, without waiting.
    bool HasEnded() const;

private:
    std::filesystem::path dir_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    pid_t pid_ = -1;
    bool ended_ = false;
    int heldInput_ = -1;
    int unreadOutput_ = -1;
};

}  // namespace bulex::test
