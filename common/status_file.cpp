#include "status_file.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <utility>

#include "file_replace.h"

namespace bulex {
namespace {

namespace fs = std::filesystem;

// A status line is a few characters; a file larger than this is not ours to read whole.
constexpr std::size_t kMaxStatusLineBytes = 4096;

// A descriptor closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&&) = delete;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }

private:
    int fd_;
};

// The directory itself, never a link's target: what is checked is what is then used, however
// its name is changed afterwards.
Descriptor OpenDirectory(const fs::path& directory) {
    return Descriptor(::open(directory.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// The status file's directory, open, when it passes its check.
Descriptor OpenCheckedDirectory(const fs::path& directory) {
    Descriptor fd = OpenDirectory(directory);
    if (fd.Valid() && !IsPrivateStatusDirectory(fd.Get()))
        return Descriptor(-1);
    return fd;
}

// The first kMaxStatusLineBytes of the file open as `fd`; nullopt when it is not a regular file
// or cannot be read.
std::optional<std::string> ReadRegularFileStart(int fd) {
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    std::string bytes(kMaxStatusLineBytes, '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return bytes;
}

fs::path HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return home;
    if (const passwd* entry = ::getpwuid(::geteuid()); entry != nullptr && entry->pw_dir != nullptr)
        return entry->pw_dir;
    return {};
}

// The variable's value when it is an absolute path; XDG asks to ignore any other.
std::optional<fs::path> AbsolutePathVariable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || !fs::path(value).is_absolute())
        return std::nullopt;
    return fs::path(value);
}

// The program's own directory is shared with the stop program and whatever else lies there:
// it is used only where no one but the user could have put anything into it.
bool IsFitProgramDirectory(const fs::path& directory) {
    const Descriptor fd = OpenDirectory(directory);
    return fd.Valid() && IsPrivateStatusDirectory(fd.Get()) &&
           ::faccessat(fd.Get(), ".", W_OK | X_OK, AT_EACCESS) == 0;
}

// Creates `directory` with mode 0700 where it is missing; then it is fit when it is not a
// link, is the user's and has mode 0700. A directory just made is set to 0700 whatever the
// umask took away, through the descriptor that was checked; one found is left as it is.
bool IsFitPrivateDirectory(const fs::path& directory) {
    std::error_code ec;
    fs::create_directories(directory.parent_path(), ec);
    const bool created = ::mkdir(directory.c_str(), 0700) == 0;
    // An O_PATH descriptor takes no fchmod; one just made is the user's to read.
    const Descriptor fd(::open(
        directory.c_str(), (created ? O_RDONLY : O_PATH) | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status {};
    if (!fd.Valid() || ::fstat(fd.Get(), &status) != 0 || status.st_uid != ::geteuid())
        return false;
    if (created && (status.st_mode & 0777) != 0700 &&
        (::fchmod(fd.Get(), 0700) != 0 || ::fstat(fd.Get(), &status) != 0))
        return false;
    return (status.st_mode & 0777) == 0700;
}

}  // namespace

StatusFile::StatusFile(std::filesystem::path directory) : directory_(std::move(directory)) {}

bool StatusFile::WriteStatusLine(const std::string& line) const {
    if (line.find_first_of("\r\n") != std::string::npos)
        return false;
    const Descriptor directory = OpenCheckedDirectory(directory_);
    if (!directory.Valid())
        return false;
    const TemporaryFile temporary = CreateTemporaryFile(directory.Get(), kFileName, 0600);
    if (temporary.fd < 0)
        return false;
    const bool written = WriteAll(temporary.fd, line + "\r\n") == 0;
    const bool closed = ::close(temporary.fd) == 0;
    // rename() replaces whatever lies at the name, a link included, and follows nothing.
    if (written && closed &&
        ::renameat(directory.Get(), temporary.name.c_str(), directory.Get(), kFileName) == 0)
        return true;
    ::unlinkat(directory.Get(), temporary.name.c_str(), 0);
    return false;
}

std::optional<std::string> StatusFile::ReadStatusLine() const {
    const Descriptor directory = OpenCheckedDirectory(directory_);
    if (!directory.Valid())
        return std::nullopt;
    // Without O_NONBLOCK a FIFO in the file's place would hold the open until some writer
    // came; what is not a regular file, or is a link, holds no line of ours.
    const Descriptor file(
        ::openat(directory.Get(), kFileName, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    if (!file.Valid())
        return std::nullopt;
    const std::optional<std::string> bytes = ReadRegularFileStart(file.Get());
    if (!bytes)
        return std::nullopt;

    std::string line = bytes->substr(0, bytes->find('\n'));
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

bool IsPrivateStatusDirectory(int directoryFd) {
    struct stat status {};
    return ::fstat(directoryFd, &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::geteuid() && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

std::filesystem::path ProgramDirectory() {
    std::error_code ec;
    const fs::path executable = fs::read_symlink("/proc/self/exe", ec);
    if (!ec)
        return executable.parent_path();
    return fs::current_path(ec);
}

std::vector<std::filesystem::path> StatusDirectoryCandidates(
    const std::filesystem::path& programDirectory) {
    std::vector<fs::path> candidates{programDirectory};
    if (const std::optional<fs::path> runtime = AbsolutePathVariable("XDG_RUNTIME_DIR"))
        candidates.push_back(*runtime / "bulex");
    if (const std::optional<fs::path> state = AbsolutePathVariable("XDG_STATE_HOME"))
        candidates.push_back(*state / "bulex");
    else if (const fs::path home = HomeDirectory(); home.is_absolute())
        candidates.push_back(home / ".local" / "state" / "bulex");
    const fs::path temporary = AbsolutePathVariable("TMPDIR").value_or("/tmp");
    candidates.push_back(temporary / ("bulex-" + std::to_string(::geteuid())));
    return candidates;
}

std::filesystem::path ChooseStatusDirectory(const std::vector<std::filesystem::path>& candidates) {
    if (candidates.empty())
        return {};
    if (IsFitProgramDirectory(candidates.front()))
        return candidates.front();
    for (auto candidate = candidates.begin() + 1; candidate != candidates.end(); ++candidate) {
        if (IsFitPrivateDirectory(*candidate))
            return *candidate;
    }
    return candidates.back();
}

}  // namespace bulex
