#include "file_replace.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <system_error>

#include "error_reason.h"

namespace bulex {
namespace {

namespace fs = std::filesystem;

std::string Reason(int error) {
    return ErrorReason(error);
}

constexpr const char* kNotAFile = "Это не обычный файл, он оставлен как есть";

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
struct Target {
    fs::path path;
    std::optional<std::string> refusal;
};

Target FollowLinks(const fs::path& path) {
    fs::path hop = path;
    for (int links = 0; links <= kMaxLinks; ++links) {
        std::error_code ec;
        const fs::path directory =
            fs::canonical(hop.parent_path().empty() ? "." : hop.parent_path(), ec);
        if (ec)
            return {hop, std::nullopt};  // a missing directory: writing into it reports that
        if (InProcessFileSystem(directory))
            return {{}, kNotAFile};
        hop = directory / hop.filename();
        if (!fs::is_symlink(hop, ec))
            return {hop, std::nullopt};
        const fs::path link = fs::read_symlink(hop, ec);
        if (ec)
            return {hop, std::nullopt};
        hop = directory / link;  // an absolute link replaces the directory
    }
    return {{}, Reason(ELOOP)};
}

// Only a regular file is replaced, or a new one created: a device, a FIFO or a directory in
// its place stays what it is.
bool IsRegularOrMissing(const fs::path& target) {
    struct stat status {};
    return ::stat(target.c_str(), &status) != 0 || S_ISREG(status.st_mode);
}

// A file descriptor closed when it goes out of scope, unless closed before.
class OpenFile {
public:
    explicit OpenFile(int fd) : fd_(fd) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (fd_ >= 0)
            ::close(fd_);
    }

    int Fd() const { return fd_; }
    // The error of closing, or 0.
    int Close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd_;
};

struct Temporary {
    fs::path path;
    int fd = -1;
    int error = 0;
};

// Creates a new file beside `target`, named after it so a leftover is recognisable. O_EXCL
// makes the name ours alone, whoever else saves into the same directory.
Temporary CreateTemporary(const fs::path& target) {
    std::random_device random;
    const fs::path directory = target.parent_path().empty() ? "." : target.parent_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate = directory / ("." + target.filename().string() + "." +
                                                std::to_string(random()) + ".tmp");
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            return {candidate, fd, 0};
        if (errno != EEXIST)
            return {{}, -1, errno};
    }
    return {{}, -1, EEXIST};
}

// The error of writing all of `bytes`, or 0.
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

// An existing file's permissions carry over to its replacement; a new file gets the
// umask's, as open() gave it.
int KeepPermissions(int fd, const fs::path& target) {
    struct stat old {};
    if (::stat(target.c_str(), &old) != 0)
        return 0;
    return ::fchmod(fd, old.st_mode & 07777) == 0 ? 0 : errno;
}

// The error of writing the temporary file through to the disk, or 0.
int FillTemporary(OpenFile& file, const fs::path& target, std::string_view bytes) {
    if (const int error = WriteAll(file.Fd(), bytes))
        return error;
    if (const int error = KeepPermissions(file.Fd(), target))
        return error;
    if (::fsync(file.Fd()) != 0)
        return errno;
    return file.Close();
}

// Makes the rename itself durable; a failure here loses nothing already visible.
void SyncDirectory(const fs::path& target) {
    const fs::path directory = target.parent_path().empty() ? "." : target.parent_path();
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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

std::optional<std::string> ReplaceFileContents(const std::filesystem::path& path,
                                               std::string_view bytes) {
    const Target followed = FollowLinks(path);
    if (followed.refusal)
        return followed.refusal;
    const fs::path& target = followed.path;
    if (!IsRegularOrMissing(target))
        return kNotAFile;
    if (const int error = CheckReplaceable(target))
        return Reason(error);
    Temporary temporary = CreateTemporary(target);
    if (temporary.fd < 0)
        return Reason(temporary.error);

    OpenFile file(temporary.fd);
    int error = FillTemporary(file, target, bytes);
    if (error == 0 && ::rename(temporary.path.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.path.c_str());
        return Reason(error);
    }
    SyncDirectory(target);
    return std::nullopt;
}

}  // namespace bulex
