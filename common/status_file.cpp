#include "status_file.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace bulex {
namespace {

namespace fs = std::filesystem;

// A status line is a few characters; a file larger than this is not ours to read whole.
constexpr std::size_t kMaxStatusLineBytes = 4096;

bool IsWritableDirectory(const fs::path& directory) {
    std::error_code ec;
    return fs::is_directory(directory, ec) && ::access(directory.c_str(), W_OK | X_OK) == 0;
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
    if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr)
        return entry->pw_dir;
    return {};
}

}  // namespace

StatusFile::StatusFile(std::filesystem::path directory) : directory_(std::move(directory)) {}

bool StatusFile::WriteStatusLine(const std::string& line) const {
    if (line.find_first_of("\r\n") != std::string::npos)
        return false;

    // The process id keeps the two programs' temporary files apart.
    const fs::path temporary =
        directory_ / (std::string(kFileName) + "." + std::to_string(::getpid()) + ".tmp");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << line << "\r\n";
        out.close();
        if (!out) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temporary, Path(), ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return false;
    }
    return true;
}

std::optional<std::string> StatusFile::ReadStatusLine() const {
    // Without O_NONBLOCK a FIFO in the file's place would hold the open until some writer
    // came; what is not a regular file holds no line of ours.
    const int fd = ::open(Path().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    const std::optional<std::string> bytes = ReadRegularFileStart(fd);
    ::close(fd);
    if (!bytes)
        return std::nullopt;

    std::string line = bytes->substr(0, bytes->find('\n'));
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

std::filesystem::path ProgramDirectory() {
    std::error_code ec;
    const fs::path executable = fs::read_symlink("/proc/self/exe", ec);
    if (!ec)
        return executable.parent_path();
    return fs::current_path(ec);
}

std::filesystem::path PerUserStatusDirectory() {
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        runtime != nullptr && fs::path(runtime).is_absolute())
        return fs::path(runtime) / "bulex";
    if (const fs::path home = HomeDirectory(); !home.empty())
        return home / ".local" / "state" / "bulex";
    std::error_code ec;
    return fs::temp_directory_path(ec) / ("bulex-" + std::to_string(::getuid()));
}

std::filesystem::path StatusFileDirectory(const std::filesystem::path& programDirectory,
                                          const std::filesystem::path& fallbackDirectory) {
    if (IsWritableDirectory(programDirectory))
        return programDirectory;
    std::error_code ec;
    fs::create_directories(fallbackDirectory, ec);
    // Failing to create it is reported by the first write, as for any unwritable file.
    return fallbackDirectory;
}

}  // namespace bulex
