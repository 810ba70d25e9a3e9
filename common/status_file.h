#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bulex {

// The one-line file "sync.dat" through which the main program and the stop program talk.
// Every access opens the file, uses one line and closes it again.
//
// No one but the user may steer what the file touches. Before every access the directory is
// opened without following a link and checked: it must belong to the user and be writable by
// no one else (IsPrivateStatusDirectory); otherwise nothing is read or written. The file
// itself is read without following a link, and written through a new temporary file made
// with O_EXCL | O_NOFOLLOW and renamed over it, so that no name planted there is followed.
class StatusFile {
public:
    static constexpr const char* kFileName = "sync.dat";
    // The line by which the stop program asks the main program's run to stop; the main
    // program's host is the one reader that looks for it.
    static constexpr const char* kStopLine = "cancel";

    explicit StatusFile(std::filesystem::path directory);

    const std::filesystem::path& Directory() const { return directory_; }
    std::filesystem::path Path() const { return directory_ / kFileName; }

    // Replaces the file by `line` and CR LF. The new content is written beside the file and
    // renamed over it, so a reader finds the old line or the new one, never an empty file.
    // A link in the file's place is replaced, never followed. False when the directory fails
    // its check, the file cannot be written or `line` holds a line break.
    bool WriteStatusLine(const std::string& line) const;

    // The first line without its line end (CR LF or LF); nullopt when the directory fails its
    // check, or the file is missing, is a link, is not a regular file (a FIFO is never waited
    // on) or cannot be read.
    std::optional<std::string> ReadStatusLine() const;

private:
    std::filesystem::path directory_;
};

// True when the directory open as `directoryFd` is fit to hold the status file: it belongs to
// the user (the effective user) and neither its group nor others may write into it. Links
// are the caller's to refuse, by opening with O_NOFOLLOW.
bool IsPrivateStatusDirectory(int directoryFd);

// The directory of the running program's executable.
std::filesystem::path ProgramDirectory();

// Where the status file may lie, first choice first: `programDirectory`, then
// $XDG_RUNTIME_DIR/bulex, the state folder ($XDG_STATE_HOME/bulex, else
// ~/.local/state/bulex) and last bulex-<uid> in the temporary folder ($TMPDIR, else /tmp).
// Environment variables that are not absolute paths are passed over, as XDG asks.
std::vector<std::filesystem::path> StatusDirectoryCandidates(
    const std::filesystem::path& programDirectory);

// The first of `candidates` fit for the status file, where the first is the program's own
// directory and the rest are the user's own folders:
// - the program's directory when it is the user's, no one else may write into it and the
//   user may;
// - each other one created with mode 0700 where missing (its missing parents too), and used
//   only when it is not a link, belongs to the user and has mode 0700. One that fails is
//   passed over as it is: never changed, never written into.
// The last candidate when none is fit: its accesses then fail as for any unwritable file.
// Both programs ask with the same candidates and so meet in the same file.
std::filesystem::path ChooseStatusDirectory(const std::vector<std::filesystem::path>& candidates);

inline std::filesystem::path StatusFileDirectory(const std::filesystem::path& programDirectory) {
    return ChooseStatusDirectory(StatusDirectoryCandidates(programDirectory));
}

}  // namespace bulex
