#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace bulex {

// The replacement of one file in one step: the new bytes go to a new temporary file beside it,
// which is flushed to the disk and then renamed over it, so a reader (or a crash) finds the
// old content or the new, never a part. A symbolic link keeps pointing to the file it names;
// an existing file keeps its permissions. Only a regular file or a new name is written: a
// target that is, or leads to, a device, a FIFO, a directory or an open file of a process
// (/dev/stdout) is refused and left as it is.
//
// Links are followed as the kernel's protection of shared folders (fs.protected_symlinks)
// follows them, whatever its setting: a link, in the name or in any folder on the way, that
// lies in a sticky folder others may write into (/tmp) is followed only when it belongs to
// the user or to that folder's owner. Another user's link there is refused, so that no one
// can aim a shared name at a file of the user's own.
//
// Several replacements make one set: open each, write each, Finish() each, and only then
// Install() each, so that a failure before the renames leaves every old file as it was.
// A replacement that is not installed removes its temporary file when it is destroyed.
// Reasons are in Russian ("Нет такого файла или каталога").
class FileReplacement {
public:
    // The replacement of `path`, its temporary file created; or the reason it cannot be.
    struct Opened;
    static Opened Open(const std::filesystem::path& path);

    FileReplacement(FileReplacement&& other) noexcept;
    FileReplacement& operator=(FileReplacement&&) = delete;
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    ~FileReplacement();

    // The file that will be replaced, every link followed.
    const std::filesystem::path& Target() const { return target_; }
    const std::filesystem::path& TemporaryPath() const { return temporary_; }
    // Open for writing until Finish().
    int Fd() const { return fd_; }

    // Writes the temporary file through to the disk and closes it; the reason on failure.
    std::optional<std::string> Finish();
    // Renames the finished temporary file over the target; the reason on failure.
    std::optional<std::string> Install();
    // Removes the temporary file; the target stays as it was.
    void Discard();

private:
    FileReplacement(std::filesystem::path target, std::filesystem::path temporary, int fd)
        : target_(std::move(target)), temporary_(std::move(temporary)), fd_(fd) {}

    std::filesystem::path target_;
    std::filesystem::path temporary_;  // empty once installed or discarded
    int fd_ = -1;
};

struct FileReplacement::Opened {
    std::optional<FileReplacement> replacement;
    std::string refusal;  // when there is none
    // The link of another user in a shared folder, when that is why there is none.
    std::filesystem::path unfollowedLink;
};

// A new file for writing whose name is ours alone: ".NAME.1a2b3c4d.tmp" after `targetName`,
// NAME cut short where the directory takes no name that long, created with O_CREAT | O_EXCL |
// O_NOFOLLOW in the directory open as `directoryFd`, so that nothing planted under the name,
// a link least of all, is ever opened. The numbers tried go up from `firstNumber`; the
// overload without it starts at a random one. `fd` is -1 and `error` says why on failure.
struct TemporaryFile {
    std::string name;
    int fd = -1;
    int error = 0;
};
TemporaryFile CreateTemporaryFile(int directoryFd, const std::string& targetName, mode_t mode,
                                  std::uint32_t firstNumber);
TemporaryFile CreateTemporaryFile(int directoryFd, const std::string& targetName, mode_t mode);

// The error of writing all of `bytes` to `fd`, or 0.
int WriteAll(int fd, std::string_view bytes);

// Replaces the file at `path` by `bytes` as one FileReplacement. Returns nullopt on success,
// else the reason, the old file untouched and no temporary file left behind.
std::optional<std::string> ReplaceFileContents(const std::filesystem::path& path,
                                               std::string_view bytes);

}  // namespace bulex
