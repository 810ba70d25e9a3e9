#include "file_replace.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <random>
#include <system_error>
#include <utility>

#include "error_reason.h"
#include "i18n/translation.h"

namespace bulex {
namespace {

namespace fs = std::filesystem;

std::string Reason(int error) {
    return ErrorReason(error);
}

std::string NotAFile() {
    return BULEX_TR("SystemReason", "Это не обычный файл, он оставлен как есть");
}

// More links than this in a row are taken for a loop, as the system itself does.
constexpr int kMaxLinks = 40;

// The process file system's links name open files, not places: /dev/stdout leads there, and
// replacing the file behind it would lose what was written to it before.
bool InProcessFileSystem(const fs::path& directory) {
    struct statfs info {};
    return ::statfs(directory.c_str(), &info) == 0 && info.f_type == PROC_SUPER_MAGIC;
}

// The name `path` leads to once every link is followed, so that saving through a link updates
// the file it names; or the reason it leads to no file that could be replaced.
struct Followed {
    fs::path path;
    std::optional<std::string> refusal;
    fs::path unfollowedLink;
};

// The kernel's rule for links in shared folders: in a sticky folder that others may write
// into, only a link of the user's own or of the folder's owner is followed.
bool MayFollow(const struct stat& link, const fs::path& directory) {
    struct stat folder {};
    if (::stat(directory.c_str(), &folder) != 0)
        return false;
    const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    return !shared || link.st_uid == ::geteuid() || link.st_uid == folder.st_uid;
}

std::string UnfollowedLinkReason(const fs::path& link) {
    return WithArguments(BULEX_TR("SystemReason",
                                  "Переход по ссылке %1 не выполнен: ссылка лежит "
                                  "в общем каталоге и принадлежит другому "
                                  "пользователю"),
                         {link.string()});
}

// Resolves the name one component at a time, as the system does, so that every link on the
// way, in a folder's name as in the file's, meets MayFollow. A component that cannot be
// looked at ends the walk: the rest is kept as written, and writing there reports why.
Followed FollowLinks(const fs::path& path) {
    std::error_code ec;
    fs::path resolved = path.is_absolute() ? fs::path("/") : fs::current_path(ec);
    if (ec)
        return {path, std::nullopt, {}};
    std::deque<fs::path> pending(path.begin(), path.end());
    int links = 0;
    while (!pending.empty()) {
        const fs::path part = std::move(pending.front());
        pending.pop_front();
        if (part == "/") {
            resolved = "/";
            continue;
        }
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            resolved = resolved.parent_path();
            continue;
        }
        const fs::path next = resolved / part;
        struct stat status {};
        if (::lstat(next.c_str(), &status) != 0) {
            resolved = next;
            for (const fs::path& rest : pending)
                resolved /= rest;
            break;
        }
        if (!S_ISLNK(status.st_mode)) {
            resolved = next;
            continue;
        }
        if (InProcessFileSystem(resolved))
            return {{}, NotAFile(), {}};
        if (!MayFollow(status, resolved))
            return {{}, UnfollowedLinkReason(next), next};
        if (++links > kMaxLinks)
            return {{}, Reason(ELOOP), {}};
        const fs::path link = fs::read_symlink(next, ec);
        if (ec) {
            resolved = next;  // gone since it was looked at: the name itself is written
            continue;
        }
        pending.insert(pending.begin(), link.begin(), link.end());
    }
    if (InProcessFileSystem(resolved.parent_path()))
        return {{}, NotAFile(), {}};
    return {resolved, std::nullopt, {}};
}

// Only a regular file is replaced, or a new one created: a device, a FIFO or a directory in
// its place stays what it is.
bool IsRegularOrMissing(const fs::path& target) {
    struct stat status {};
    return ::stat(target.c_str(), &status) != 0 || S_ISREG(status.st_mode);
}

fs::path DirectoryOf(const fs::path& target) {
    return target.parent_path().empty() ? "." : target.parent_path();
}

// The longest name the directory takes: the temporary name must fit where the target's does.
std::size_t NameMax(int directoryFd) {
    const long max = ::fpathconf(directoryFd, _PC_NAME_MAX);
    return max > 0 ? static_cast<std::size_t>(max) : 255;
}

// The first `bytes` bytes of `name` or fewer, not cutting a UTF-8 character.
std::string Shortened(const std::string& name, std::size_t bytes) {
    if (name.size() <= bytes)
        return name;
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
        --end;
    return name.substr(0, end);
}

// ".NAME.1a2b3c4d.tmp", NAME cut short where the whole would be longer than the directory
// allows, so that every name the directory takes can be saved.
std::string TemporaryName(const std::string& targetName, std::uint32_t random,
                          std::size_t nameMax) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, ".%08x.tmp", random);
    const std::size_t decoration = 1 + std::strlen(suffix);
    const std::size_t room = nameMax > decoration ? nameMax - decoration : 0;
    return "." + Shortened(targetName, room) + suffix;
}

struct Temporary {
    fs::path path;
    int fd = -1;
    int error = 0;
};

// A new file beside `target`, named after it so a leftover is recognisable.
Temporary CreateTemporaryBeside(const fs::path& target) {
    const fs::path directory = DirectoryOf(target);
    const int directoryFd = ::open(directory.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (directoryFd < 0)
        return {{}, -1, errno};
    const TemporaryFile file = CreateTemporaryFile(directoryFd, target.filename().string(), 0666);
    ::close(directoryFd);
    if (file.fd < 0)
        return {{}, -1, file.error};
    return {directory / file.name, file.fd, 0};
}

// An existing file's permissions carry over to its replacement; a new file gets the
// umask's, as open() gave it.
int KeepPermissions(int fd, const fs::path& target) {
    struct stat old {};
    if (::stat(target.c_str(), &old) != 0)
        return 0;
    return ::fchmod(fd, old.st_mode & 07777) == 0 ? 0 : errno;
}

// Makes the rename itself durable; a failure here loses nothing already visible.
void SyncDirectory(const fs::path& target) {
    const int fd = ::open(DirectoryOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Like an editor, refuse to replace a file its owner made read-only.
int CheckReplaceable(const fs::path& target) {
    if (::access(target.c_str(), F_OK) != 0)
        return 0;
    return ::access(target.c_str(), W_OK) == 0 ? 0 : errno;
}

}  // namespace

TemporaryFile CreateTemporaryFile(int directoryFd, const std::string& targetName, mode_t mode,
                                  std::uint32_t firstNumber) {
    const std::size_t nameMax = NameMax(directoryFd);
    for (std::uint32_t attempt = 0; attempt < 100; ++attempt) {
        std::string name = TemporaryName(targetName, firstNumber + attempt, nameMax);
        const int fd = ::openat(directoryFd, name.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0)
            return {std::move(name), fd, 0};
        if (errno != EEXIST)
            return {{}, -1, errno};
    }
    return {{}, -1, EEXIST};
}

TemporaryFile CreateTemporaryFile(int directoryFd, const std::string& targetName, mode_t mode) {
    std::random_device random;
    return CreateTemporaryFile(directoryFd, targetName, mode, random());
}

int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

FileReplacement::Opened FileReplacement::Open(const fs::path& path) {
    Followed followed = FollowLinks(path);
    if (followed.refusal)
        return {std::nullopt, *followed.refusal, std::move(followed.unfollowedLink)};
    if (!IsRegularOrMissing(followed.path))
        return {std::nullopt, NotAFile(), {}};
    if (const int error = CheckReplaceable(followed.path))
        return {std::nullopt, Reason(error), {}};
    const Temporary temporary = CreateTemporaryBeside(followed.path);
    if (temporary.fd < 0)
        return {std::nullopt, Reason(temporary.error), {}};
    return {FileReplacement(std::move(followed.path), temporary.path, temporary.fd), {}, {}};
}

FileReplacement::FileReplacement(FileReplacement&& other) noexcept
    : target_(std::move(other.target_)),
      temporary_(std::exchange(other.temporary_, {})),
      fd_(std::exchange(other.fd_, -1)) {}

FileReplacement::~FileReplacement() {
    Discard();
}

std::optional<std::string> FileReplacement::Finish() {
    int error = KeepPermissions(fd_, target_);
    if (error == 0 && ::fsync(fd_) != 0)
        error = errno;
    if (::close(std::exchange(fd_, -1)) != 0 && error == 0)
        error = errno;
    if (error == 0)
        return std::nullopt;
    Discard();
    return Reason(error);
}

std::optional<std::string> FileReplacement::Install() {
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        const int error = errno;
        Discard();
        return Reason(error);
    }
    temporary_.clear();
    SyncDirectory(target_);
    return std::nullopt;
}

void FileReplacement::Discard() {
    if (fd_ >= 0)
        ::close(std::exchange(fd_, -1));
    if (!temporary_.empty())
        ::unlink(std::exchange(temporary_, {}).c_str());
}

std::optional<std::string> ReplaceFileContents(const std::filesystem::path& path,
                                               std::string_view bytes) {
    FileReplacement::Opened opened = FileReplacement::Open(path);
    if (!opened.replacement)
        return opened.refusal;
    FileReplacement& file = *opened.replacement;
    if (const int error = WriteAll(file.Fd(), bytes))
        return Reason(error);
    if (std::optional<std::string> reason = file.Finish())
        return reason;
    return file.Install();
}

}  // namespace bulex
