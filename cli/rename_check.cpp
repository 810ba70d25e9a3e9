#include "rename_check.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "common/error_reason.h"

namespace bulex::cli {
namespace {

namespace fs = std::filesystem;

// The folder's own limit where it tells one, the system's otherwise.
std::size_t Limit(const fs::path& folder, int name, long fallback) {
    const long limit = ::pathconf(folder.c_str(), name);
    return static_cast<std::size_t>(limit > 0 ? limit : fallback);
}

// In a sticky folder only the file's owner, the folder's owner or root may replace a file, as
// in /tmp; root stands for the capability that lifts the rule.
bool KeptByTheStickyBit(const fs::path& folder, const fs::path& target) {
    struct stat directory {};
    struct stat file {};
    if (::stat(folder.c_str(), &directory) != 0 || (directory.st_mode & S_ISVTX) == 0 ||
        ::lstat(target.c_str(), &file) != 0)
        return false;
    const uid_t user = ::geteuid();
    return user != 0 && file.st_uid != user && directory.st_uid != user;
}

}  // namespace

std::optional<std::string> RenameRefusal(const fs::path& target) {
    const fs::path folder = target.parent_path().empty() ? "." : target.parent_path();
    // PATH_MAX counts the closing NUL.
    if (target.filename().native().size() > Limit(folder, _PC_NAME_MAX, NAME_MAX) ||
        target.native().size() >= Limit(folder, _PC_PATH_MAX, PATH_MAX))
        return ErrorReason(ENAMETOOLONG);
    if (KeptByTheStickyBit(folder, target))
        return ErrorReason(EPERM);
    return std::nullopt;
}

}  // namespace bulex::cli
