#pragma once

#include <stdexcept>
#include <string>

namespace bulex::cli {

// Exit statuses of bulex-cli.
inline constexpr int kExitDone = 0;
inline constexpr int kExitRefused = 1;        // the run refused the function with a message
inline constexpr int kExitUsage = 2;          // bad command line, bad input or output file
inline constexpr int kExitRunError = 3;       // the run's error ending
inline constexpr int kExitWriteFailed = 4;    // an output could not be written
inline constexpr int kExitInterrupted = 130;  // Ctrl+C, as shells report SIGINT
inline constexpr int kExitTerminated = 143;   // SIGTERM, as shells report it

// A failure before the run starts: reported once, by RunCli, with its exit status.
class CliFailure : public std::runtime_error {
public:
    CliFailure(int exitStatus, const std::string& message, bool pointToHelp)
        : std::runtime_error(message), exitStatus_(exitStatus), pointToHelp_(pointToHelp) {}
    int ExitStatus() const { return exitStatus_; }
    // True for a wrong command line, where --help tells how to write it.
    bool PointToHelp() const { return pointToHelp_; }

private:
    int exitStatus_;
    bool pointToHelp_;
};

// A command line bulex-cli cannot follow.
inline CliFailure UsageError(const std::string& message) {
    return {kExitUsage, message, true};
}

// A function file that cannot be read or holds no function.
inline CliFailure InputError(const std::string& message) {
    return {kExitUsage, message, false};
}

// A file bulex-cli was asked to write that it refuses before the run: a bad place to write, as
// a bad file is a bad place to read.
inline CliFailure OutputError(const std::string& message) {
    return {kExitUsage, message, false};
}

// An output whose writing failed after the run: standard output or a file, with its reason.
inline CliFailure WriteFailure(const std::string& message) {
    return {kExitWriteFailed, message, false};
}

}  // namespace bulex::cli
