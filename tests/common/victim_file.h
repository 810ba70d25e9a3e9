#pragma once

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace bulex::test {

// Another local user for the cases that need one: nobody. Only root can make files of
// another user (chown, lchown); elsewhere those cases skip.
inline constexpr uid_t kOtherUser = 65534;

inline bool CanActAsAnotherUser() {
    return ::geteuid() == 0;
}

// A private file of the user's, mode 0600, in a folder of its own, that a planted link aims
// at: whatever the case does, it must stay as it was.
class VictimFile {
public:
    VictimFile() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "bulex-victim-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            return;
        directory_ = pattern;
        path_ = directory_ / "secret";
        std::ofstream(path_, std::ios::binary) << kContent;
        std::filesystem::permissions(
            path_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    ~VictimFile() {
        if (!directory_.empty())
            std::filesystem::remove_all(directory_);
    }
    VictimFile(const VictimFile&) = delete;
    VictimFile& operator=(const VictimFile&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    // Its bytes, mode and kind as they were made; the folder holds nothing else.
    ::testing::AssertionResult Untouched() const {
        struct stat status {};
        if (::lstat(path_.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
            return ::testing::AssertionFailure() << path_ << " is no longer a regular file";
        if ((status.st_mode & 07777) != 0600)
            return ::testing::AssertionFailure() << path_ << " changed its mode";
        std::ifstream in(path_, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        if (bytes != kContent)
            return ::testing::AssertionFailure() << path_ << " holds \"" << bytes << '"';
        if (std::distance(std::filesystem::directory_iterator(directory_),
                          std::filesystem::directory_iterator()) != 1)
            return ::testing::AssertionFailure() << directory_ << " holds a new file";
        return ::testing::AssertionSuccess();
    }

private:
    static constexpr const char* kContent = "the user's own secret\n";
    std::filesystem::path directory_;
    std::filesystem::path path_;
};

}  // namespace bulex::test
