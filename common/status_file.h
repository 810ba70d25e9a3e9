#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace bulex {

// The one-line file "sync.dat" through which the main program and the stop program talk.
// Every access opens the file, uses one line and closes it again.
class StatusFile {
public:
    static constexpr const char* kFileName = "sync.dat";

    explicit StatusFile(std::filesystem::path directory);

    const std::filesystem::path& Directory() const { return directory_; }
    std::filesystem::path Path() const { return directory_ / kFileName; }

    // Replaces the file by `line` and CR LF. The new content is written beside the file and
    // renamed over it, so a reader finds the old line or the new one, never an empty file.
    // False when the file cannot be written or `line` holds a line break.
    bool WriteStatusLine(const std::string& line) const;

    // The first line without its line end (CR LF or LF); nullopt when the file is missing, is
    // not a regular file (a FIFO is never waited on) or cannot be read.
    std::optional<std::string> ReadStatusLine() const;

private:
    std::filesystem::path directory_;
};

// The directory of the running program's executable.
std::filesystem::path ProgramDirectory();

// The per-user directory the status file falls back to: $XDG_RUNTIME_DIR/bulex when that is
// set, else ~/.local/state/bulex. Not created here.
std::filesystem::path PerUserStatusDirectory();

// Where both programs keep the status file: `programDirectory` when it is a writable
// directory, else `fallbackDirectory`, created on demand. Both programs pass the same
// arguments and so meet in the same file.
std::filesystem::path StatusFileDirectory(const std::filesystem::path& programDirectory,
                                          const std::filesystem::path& fallbackDirectory);

inline std::filesystem::path StatusFileDirectory(const std::filesystem::path& programDirectory) {
    return StatusFileDirectory(programDirectory, PerUserStatusDirectory());
}

}  // namespace bulex
