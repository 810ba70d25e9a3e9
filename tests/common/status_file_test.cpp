#include "common/status_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include "tests/common/test_case_name.h"
#include "tests/common/victim_file.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <thread>

namespace bulex {
namespace {

namespace fs = std::filesystem;

// Each case gets its own directory, removed afterwards.
class StatusFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the real name over the six X characters, so it needs a string that can be
        // changed, and pattern holds the name of the new directory afterwards.
        std::string pattern = (fs::temp_directory_path() / "bulex-status-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        // Set only after the check, so a failed mkdtemp leaves dir_ empty and TearDown has nothing
        // to remove.
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string FileBytes() const {
        std::ifstream in(dir_ / "sync.dat", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void WriteRaw(const std::string& bytes) const {
        // The stream is a temporary and closes at the end of this statement, so the bytes are in
        // the file before a test reads it.
        std::ofstream(dir_ / "sync.dat", std::ios::binary) << bytes;
    }
    // The order of directory entries is unspecified, so compare the result with a single path or
    // by its size only.
    std::vector<fs::path> Entries() const {
        return {fs::directory_iterator(dir_), fs::directory_iterator()};
    }

    fs::path dir_;
};

TEST_F(StatusFileTest, WritesOneLineEndedByCrLfAndReadsItBack) {
    const StatusFile file(dir_);
    // The last, empty line is stored as a bare CR LF and must come back as an empty string, not as
    // nullopt, which stands for no line at all.
    for (const std::string line : {"Bulex started", "12", "  12  ", "cancel", "finished", ""}) {
        ASSERT_TRUE(file.WriteStatusLine(line));
        EXPECT_EQ(FileBytes(), line + "\r\n");
        EXPECT_EQ(file.ReadStatusLine(), line);
    }
}

TEST_F(StatusFileTest, ReplacesTheWholeFileAndLeavesNoTemporaryFile) {
    const StatusFile file(dir_);
    // The longer line goes first: if the second write did not cut the file, the tail of this one
    // would remain after "11".
    ASSERT_TRUE(file.WriteStatusLine("a much longer line than the next"));
    ASSERT_TRUE(file.WriteStatusLine("11"));
    EXPECT_EQ(FileBytes(), "11\r\n");
    EXPECT_EQ(Entries(), std::vector<fs::path>{dir_ / "sync.dat"});
}

TEST_F(StatusFileTest, RefusesALineWithALineBreakAndKeepsTheFile) {
    const StatusFile file(dir_);
    ASSERT_TRUE(file.WriteStatusLine("finished"));
    EXPECT_FALSE(file.WriteStatusLine("cancel\r\nfinished"));
    // Even a break at the very end is refused, since the line end is added by the writing itself.
    EXPECT_FALSE(file.WriteStatusLine("cancel\n"));
    EXPECT_EQ(FileBytes(), "finished\r\n");
}

TEST_F(StatusFileTest, MissingFileReadsAsNothing) {
    EXPECT_EQ(StatusFile(dir_).ReadStatusLine(), std::nullopt);
}

TEST_F(StatusFileTest, DirectoryInPlaceOfTheFileReadsAsNothingAndCannotBeWritten) {
    fs::create_directory(dir_ / "sync.dat");
    const StatusFile file(dir_);
    EXPECT_EQ(file.ReadStatusLine(), std::nullopt);
    EXPECT_FALSE(file.WriteStatusLine("finished"));
    // The failed write must clean up after itself too: the directory named sync.dat is still the
    // only entry.
    EXPECT_EQ(Entries(), std::vector<fs::path>{dir_ / "sync.dat"});
}

TEST_F(StatusFileTest, MissingDirectoryCannotBeWritten) {
    const StatusFile file(dir_ / "gone");
    EXPECT_FALSE(file.WriteStatusLine("finished"));
    EXPECT_EQ(file.ReadStatusLine(), std::nullopt);
}

struct RawCase {
    const char* label;
    std::string bytes;
    std::string line;
};

// Adds only the parameter interface, because StatusFileTest already derives from ::testing::Test
// and TestWithParam would bring in a second copy of it.
class StatusFileReadTest : public StatusFileTest, public ::testing::WithParamInterface<RawCase> {};

TEST_P(StatusFileReadTest, ReadsTheFirstLineWithoutItsEnd) {
    WriteRaw(GetParam().bytes);
    EXPECT_EQ(StatusFile(dir_).ReadStatusLine(), GetParam().line) << GetParam().label;
}

// An empty file reads as an empty line, unlike a missing one, which reads as nullopt. One CR at
// most goes with the LF: "a\r\r\n" loses "\r\n" and leaves "a\r".
INSTANTIATE_TEST_SUITE_P(
    Files, StatusFileReadTest,
    ::testing::Values(RawCase{"CR LF", "cancel\r\n", "cancel"}, RawCase{"LF", "cancel\n", "cancel"},
                      RawCase{"no line end", "cancel", "cancel"},
                      RawCase{"second line ignored", "12\r\nfinished\r\n", "12"},
                      RawCase{"empty file", "", ""}, RawCase{"empty line", "\r\n", ""},
                      RawCase{"blanks kept", " cancel \r\n", " cancel "},
                      RawCase{"only the last CR goes", "a\r\r\n", "a\r"}),
    test::ByLabel());

// What is not a regular file holds no line of ours. A FIFO above all must not be opened for a
// read that waits for a writer: the stop program would hang and outlive the main program.
struct NotAFileCase {
    const char* label;
    std::function<void(const fs::path& dir)> make;  // puts it in place of sync.dat
};

// GoogleTest finds this by the argument's type and prints the label, where it would otherwise dump
// the bytes of the struct.
void PrintTo(const NotAFileCase& c, std::ostream* os) {
    *os << c.label;
}

class StatusFileNotAFileTest : public StatusFileTest,
                               public ::testing::WithParamInterface<NotAFileCase> {};

// A reader held in open() of a FIFO goes on once a writer has come and gone.
void ReleaseReaders(const fs::path& fifo) {
    // With O_NONBLOCK the call returns at once either way: it fails when no reader has the FIFO
    // open, and otherwise succeeds and frees the reader, which meets the end of file after the
    // close.
    const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0)
        ::close(fd);
}

TEST_P(StatusFileNotAFileTest, ReadsAsNoLineAtOnce) {
    // Made for each case, though the device case has no use for it.
    ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0600), 0);
    GetParam().make(dir_);
    const StatusFile file(dir_);
    // Reads on a thread of its own, so that this one can notice when the read does not return.
    std::future<std::optional<std::string>> read =
        std::async(std::launch::async, [&file] { return file.ReadStatusLine(); });
    if (read.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
        ADD_FAILURE() << "the read waits for a writer";
        // Without this a reader stuck on a FIFO would hang the test instead of failing it, as
        // get() below waits for the thread.
        ReleaseReaders(dir_ / "sync.dat");
    }
    EXPECT_EQ(read.get(), std::nullopt);
}

// Through a link it is the target that counts. /dev/zero never ends and holds no line feed, so a
// search for the line end there would not finish.
INSTANTIATE_TEST_SUITE_P(
    Files, StatusFileNotAFileTest,
    ::testing::Values(
        NotAFileCase{"a FIFO",
                     [](const fs::path& dir) { fs::rename(dir / "pipe", dir / "sync.dat"); }},
        NotAFileCase{"a link to a FIFO",
                     [](const fs::path& dir) { fs::create_symlink("pipe", dir / "sync.dat"); }},
        NotAFileCase{
            "a link to a device",
            [](const fs::path& dir) { fs::create_symlink("/dev/zero", dir / "sync.dat"); }}),
    test::ByLabel());

// The stop program polls while the main program writes: it must never see a half-written
// file, only the old line or the new one.
TEST_F(StatusFileTest, ConcurrentReaderSeesOnlyWholeLines) {
    const StatusFile file(dir_);
    // Written before the reader starts, because the reader also counts a missing file as torn.
    ASSERT_TRUE(file.WriteStatusLine("finished"));
    std::atomic<bool> done{false};
    std::atomic<int> torn{0};
    std::thread reader([&] {
        while (!done) {
            const auto line = file.ReadStatusLine();
            // A nullopt differs from both strings and is counted too, so the file must not vanish
            // even for a moment between two lines.
            if (line != "finished" && line != "cancel")
                ++torn;
        }
    });
    for (int i = 0; i < 2000; ++i)
        ASSERT_TRUE(file.WriteStatusLine(i % 2 ? "finished" : "cancel"));
    done = true;
    reader.join();
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(Entries().size(), 1u);
}

// Restores one environment variable when the case ends.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* name_;
    // Empty when the variable was not set, so that the destructor removes it again and does not
    // leave it set to an empty string.
    std::optional<std::string> old_;
};

// The name the status file's temporary file once had, which anyone could foresee.
fs::path ForeseeableTemporaryName() {
    return "sync.dat." + std::to_string(::getpid()) + ".tmp";
}

void MakeFolder(const fs::path& folder, fs::perms mode) {
    fs::create_directories(folder);
    fs::permissions(folder, mode);
}

constexpr fs::perms kShared = fs::perms::all;  // 0777
constexpr fs::perms kPrivate = fs::perms::owner_all;
constexpr fs::perms kUsual =  // 0755
    fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
    fs::perms::others_exec;

// What another user with write access to a folder would leave there: links aimed at the
// victim under the file's name and the temporary name.
void PlantLinks(const fs::path& folder, const fs::path& victim) {
    fs::create_symlink(victim, folder / "sync.dat");
    fs::create_symlink(victim, folder / ForeseeableTemporaryName());
}

// The names in `folder`, to show that nothing was written there.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (auto entry = fs::directory_iterator(folder, ec); !ec && entry != fs::directory_iterator();
         entry.increment(ec))
        names.push_back(entry->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A link in the file's own private folder, left from a time it was not private or by the user,
// is replaced by the write and never followed.
struct PlantedLinkCase {
    const char* label;
    std::function<fs::path()> name;
};

void PrintTo(const PlantedLinkCase& c, std::ostream* os) {
    *os << c.label;
}

class StatusFilePlantedLinkTest : public StatusFileTest,
                                  public ::testing::WithParamInterface<PlantedLinkCase> {};

TEST_P(StatusFilePlantedLinkTest, IsNotFollowedAndTheVictimStaysUntouched) {
    const test::VictimFile victim;
    const fs::path planted = dir_ / GetParam().name();
    fs::create_symlink(victim.Path(), planted);
    const StatusFile file(dir_);
    if (planted == file.Path()) {
        EXPECT_EQ(file.ReadStatusLine(), std::nullopt) << "the victim's first line was read";
    }

    ASSERT_TRUE(file.WriteStatusLine("Bulex started"));
    EXPECT_TRUE(victim.Untouched());
    EXPECT_FALSE(fs::is_symlink(file.Path()));
    EXPECT_EQ(FileBytes(), "Bulex started\r\n");
    EXPECT_EQ(file.ReadStatusLine(), "Bulex started");
}

INSTANTIATE_TEST_SUITE_P(
    Links, StatusFilePlantedLinkTest,
    ::testing::Values(PlantedLinkCase{"at sync.dat", [] { return fs::path("sync.dat"); }},
                      PlantedLinkCase{"at the foreseeable temporary name",
                                      [] { return ForeseeableTemporaryName(); }}),
    test::ByLabel());

// A folder someone else may write into, or that is someone else's, or a link, is not the
// user's alone: whatever lies there, nothing is read from it or written into it. Else another
// user could aim the file at the victim's, or stop the user's runs with "cancel".
struct UnfitFolderCase {
    const char* label;
    bool needsAnotherUser;
    // Makes the folder below the case's directory, ready for the attack, and gives its name.
    std::function<fs::path(const fs::path& dir, const fs::path& victim)> make;
};

void PrintTo(const UnfitFolderCase& c, std::ostream* os) {
    *os << c.label;
}

class StatusFileUnfitFolderTest : public StatusFileTest,
                                  public ::testing::WithParamInterface<UnfitFolderCase> {};

TEST_P(StatusFileUnfitFolderTest, IsNeitherReadNorWritten) {
    if (GetParam().needsAnotherUser && !test::CanActAsAnotherUser())
        GTEST_SKIP() << "only root can make a folder of another user";
    const test::VictimFile victim;
    const fs::path folder = GetParam().make(dir_, victim.Path());
    const std::vector<std::string> names = Names(folder);
    const StatusFile file(folder);

    EXPECT_EQ(file.ReadStatusLine(), std::nullopt);
    EXPECT_FALSE(file.WriteStatusLine("Bulex started"));
    EXPECT_FALSE(file.WriteStatusLine("finished"));
    EXPECT_TRUE(victim.Untouched());
    EXPECT_EQ(Names(folder), names);
}

fs::path SharedFolderWithLinks(const fs::path& dir, const fs::path& victim, fs::perms mode) {
    MakeFolder(dir / "shared", mode);
    PlantLinks(dir / "shared", victim);
    return dir / "shared";
}

INSTANTIATE_TEST_SUITE_P(
    Folders, StatusFileUnfitFolderTest,
    ::testing::Values(
        UnfitFolderCase{"mode 0777", false,
                        [](const fs::path& dir, const fs::path& victim) {
                            return SharedFolderWithLinks(dir, victim, kShared);
                        }},
        UnfitFolderCase{"mode 1777, sticky as /tmp", false,
                        [](const fs::path& dir, const fs::path& victim) {
                            return SharedFolderWithLinks(dir, victim,
                                                         kShared | fs::perms::sticky_bit);
                        }},
        UnfitFolderCase{"mode 0770, the group may write", false,
                        [](const fs::path& dir, const fs::path& victim) {
                            return SharedFolderWithLinks(
                                dir, victim, fs::perms::owner_all | fs::perms::group_all);
                        }},
        UnfitFolderCase{"mode 0777 holding a stop request", false,
                        [](const fs::path& dir, const fs::path&) {
                            MakeFolder(dir / "shared", kShared);
                            std::ofstream(dir / "shared" / "sync.dat", std::ios::binary)
                                << "cancel\r\n";
                            return dir / "shared";
                        }},
        UnfitFolderCase{"a link to a private folder", false,
                        [](const fs::path& dir, const fs::path&) {
                            MakeFolder(dir / "private", kPrivate);
                            std::ofstream(dir / "private" / "sync.dat", std::ios::binary)
                                << "cancel\r\n";
                            fs::create_directory_symlink(dir / "private", dir / "link");
                            return dir / "link";
                        }},
        UnfitFolderCase{"mode 0700 of another user", true,
                        [](const fs::path& dir, const fs::path& victim) {
                            const fs::path folder = SharedFolderWithLinks(dir, victim, kPrivate);
                            EXPECT_EQ(::chown(folder.c_str(), test::kOtherUser, test::kOtherUser),
                                      0);
                            return folder;
                        }}),
    test::ByLabel());

// The places to choose from, as StatusDirectoryCandidates gives them: the program's own, the
// runtime folder, the state folder and the temporary folder's, all below the case's directory.
struct Places {
    explicit Places(const fs::path& dir)
        : program(dir / "program"),
          runtime(dir / "runtime" / "bulex"),
          state(dir / "state" / "bulex"),
          temporary(dir / "tmp" / "bulex-uid") {}
    std::vector<fs::path> All() const { return {program, runtime, state, temporary}; }

    fs::path program;
    fs::path runtime;
    fs::path state;
    fs::path temporary;
};

struct ChoiceCase {
    const char* label;
    bool needsAnotherUser;
    // Leaves the places as the case has them; the program's folder is there with mode 0755.
    std::function<void(const Places& places, const fs::path& victim)> prepare;
    int chosen;  // an index into Places::All()
};

void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.label;
}

class StatusFileChoiceTest : public StatusFileTest,
                             public ::testing::WithParamInterface<ChoiceCase> {};

struct FolderState {
    bool exists = false;
    uid_t owner = 0;
    mode_t mode = 0;
    std::vector<std::string> names;
    bool operator==(const FolderState&) const = default;
};

FolderState StateOf(const fs::path& folder) {
    struct stat status {};
    if (::lstat(folder.c_str(), &status) != 0)
        return {};
    return {true, status.st_uid, status.st_mode, Names(folder)};
}

TEST_P(StatusFileChoiceTest, TakesTheFirstPrivateFolderAndLeavesTheOthersAsTheyWere) {
    const ChoiceCase& c = GetParam();
    if (c.needsAnotherUser && !test::CanActAsAnotherUser())
        GTEST_SKIP() << "only root can make a folder of another user";
    const test::VictimFile victim;
    const Places places(dir_);
    MakeFolder(places.program, kUsual);
    c.prepare(places, victim.Path());
    std::vector<FolderState> before;
    for (const fs::path& place : places.All())
        before.push_back(StateOf(place));

    const fs::path chosen = ChooseStatusDirectory(places.All());
    ASSERT_EQ(chosen, places.All()[static_cast<std::size_t>(c.chosen)]);
    for (int passed = 0; passed < c.chosen; ++passed) {
        const auto index = static_cast<std::size_t>(passed);
        if (before[index].exists) {
            EXPECT_EQ(StateOf(places.All()[index]), before[index]) << places.All()[index];
        }
    }
    if (c.chosen > 0) {
        struct stat status {};
        ASSERT_EQ(::lstat(chosen.c_str(), &status), 0);
        EXPECT_TRUE(S_ISDIR(status.st_mode));
        EXPECT_EQ(status.st_uid, ::geteuid());
        EXPECT_EQ(status.st_mode & 07777, 0700u);
    }
    const StatusFile file(chosen);
    ASSERT_TRUE(file.WriteStatusLine("Bulex started"));
    EXPECT_EQ(file.ReadStatusLine(), "Bulex started");
    EXPECT_TRUE(victim.Untouched());
}

void Chown(const fs::path& folder) {
    ASSERT_EQ(::chown(folder.c_str(), test::kOtherUser, test::kOtherUser), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Places, StatusFileChoiceTest,
    ::testing::Values(
        ChoiceCase{"own folder of the user, mode 0755", false,
                   [](const Places&, const fs::path&) {}, 0},
        ChoiceCase{"own folder shared, mode 0777", false,
                   [](const Places& places, const fs::path& victim) {
                       fs::permissions(places.program, kShared);
                       PlantLinks(places.program, victim);
                   },
                   1},
        ChoiceCase{"own folder sticky, mode 1777", false,
                   [](const Places& places, const fs::path& victim) {
                       fs::permissions(places.program, kShared | fs::perms::sticky_bit);
                       PlantLinks(places.program, victim);
                   },
                   1},
        ChoiceCase{"own folder the group may write, mode 0775", false,
                   [](const Places& places, const fs::path&) {
                       fs::permissions(places.program, fs::perms::group_write,
                                       fs::perm_options::add);
                   },
                   1},
        ChoiceCase{"own folder missing", false,
                   [](const Places& places, const fs::path&) { fs::remove(places.program); }, 1},
        ChoiceCase{"own folder of another user", true,
                   [](const Places& places, const fs::path&) { Chown(places.program); }, 1},
        ChoiceCase{"runtime folder shared, mode 0777", false,
                   [](const Places& places, const fs::path& victim) {
                       fs::permissions(places.program, kShared);
                       MakeFolder(places.runtime, kShared);
                       PlantLinks(places.runtime, victim);
                   },
                   2},
        ChoiceCase{"runtime folder of the user, mode 0755", false,
                   [](const Places& places, const fs::path&) {
                       fs::remove(places.program);
                       MakeFolder(places.runtime, kUsual);
                   },
                   2},
        ChoiceCase{"runtime folder a link to a private folder", false,
                   [](const Places& places, const fs::path&) {
                       fs::remove(places.program);
                       MakeFolder(places.runtime.parent_path() / "private", kPrivate);
                       fs::create_directory_symlink("private", places.runtime);
                   },
                   2},
        ChoiceCase{"runtime folder of another user, mode 0700", true,
                   [](const Places& places, const fs::path& victim) {
                       fs::remove(places.program);
                       MakeFolder(places.runtime, kPrivate);
                       PlantLinks(places.runtime, victim);
                       Chown(places.runtime);
                   },
                   2},
        ChoiceCase{"runtime folder of another user, planted as /tmp/bulex-<uid> was", true,
                   [](const Places& places, const fs::path& victim) {
                       fs::remove(places.program);
                       MakeFolder(places.runtime, kShared);
                       PlantLinks(places.runtime, victim);
                       Chown(places.runtime);
                       MakeFolder(places.state, kShared);
                       Chown(places.state);
                   },
                   3},
        ChoiceCase{"runtime and state folders a file each", false,
                   [](const Places& places, const fs::path&) {
                       fs::remove(places.program);
                       fs::create_directories(places.runtime.parent_path());
                       std::ofstream(places.runtime) << "not a folder";
                       std::ofstream(places.state.parent_path()) << "not a folder";
                   },
                   3}),
    test::ByLabel());

// Not a case of the table above: scripts/rerun-skipped-unprivileged.sh finds a skipped test by
// its name, which for a case of a table carries its parameter.
TEST_F(StatusFileTest, ReadOnlyProgramDirectoryFallsBack) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write into any directory";
    const Places places(dir_);
    MakeFolder(places.program, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(ChooseStatusDirectory(places.All()), places.runtime);
    fs::permissions(places.program, fs::perms::owner_all);
}

TEST_F(StatusFileTest, WhenNoFolderIsFitTheLastIsGivenAndNothingIsWritten) {
    const test::VictimFile victim;
    const Places places(dir_);
    for (const fs::path& place : places.All()) {
        MakeFolder(place, kShared);
        PlantLinks(place, victim.Path());
    }
    const fs::path chosen = ChooseStatusDirectory(places.All());
    EXPECT_EQ(chosen, places.temporary);
    EXPECT_FALSE(StatusFile(chosen).WriteStatusLine("Bulex started"));
    EXPECT_TRUE(victim.Untouched());
    for (const fs::path& place : places.All())
        EXPECT_EQ(fs::status(place).permissions(), kShared) << place;
}

// The umask may take the owner's own bits away; a folder the choice makes is 0700 all the same.
TEST_F(StatusFileTest, AFolderMadeForTheFileHasMode0700WhateverTheUmask) {
    const Places places(dir_);
    for (const mode_t mask : {mode_t{0}, mode_t{022}, mode_t{077}, mode_t{0277}}) {
        fs::create_directory(places.runtime.parent_path());
        const mode_t old = ::umask(mask);
        const fs::path chosen = ChooseStatusDirectory(places.All());
        ::umask(old);
        ASSERT_EQ(chosen, places.runtime) << "umask " << std::oct << mask;
        EXPECT_EQ(fs::status(chosen).permissions(), kPrivate) << "umask " << std::oct << mask;
        fs::remove_all(places.runtime.parent_path());
    }
}

struct CandidatesCase {
    const char* label;
    const char* runtime;             // XDG_RUNTIME_DIR, nullptr for unset
    const char* state;               // XDG_STATE_HOME
    const char* home;                // HOME
    const char* temporary;           // TMPDIR
    std::vector<std::string> after;  // what follows the program's folder; "<uid>" for the user
};

void PrintTo(const CandidatesCase& c, std::ostream* os) {
    *os << c.label;
}

class StatusFileCandidatesTest : public ::testing::TestWithParam<CandidatesCase> {};

TEST_P(StatusFileCandidatesTest, FollowTheEnvironment) {
    const CandidatesCase& c = GetParam();
    const ScopedEnv runtime("XDG_RUNTIME_DIR", c.runtime);
    const ScopedEnv state("XDG_STATE_HOME", c.state);
    const ScopedEnv home("HOME", c.home);
    const ScopedEnv temporary("TMPDIR", c.temporary);
    std::vector<fs::path> expected{"/opt/bulex"};
    for (std::string place : c.after) {
        if (const std::size_t uid = place.find("<uid>"); uid != std::string::npos)
            place.replace(uid, 5, std::to_string(::geteuid()));
        expected.emplace_back(place);
    }
    EXPECT_EQ(StatusDirectoryCandidates("/opt/bulex"), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, StatusFileCandidatesTest,
    ::testing::Values(CandidatesCase{"runtime folder, then HOME state, then tmp",
                                     "/run/user/1000",
                                     nullptr,
                                     "/home/someone",
                                     nullptr,
                                     {"/run/user/1000/bulex", "/home/someone/.local/state/bulex",
                                      "/tmp/bulex-<uid>"}},
                      CandidatesCase{"XDG_STATE_HOME before HOME",
                                     nullptr,
                                     "/var/state",
                                     "/home/someone",
                                     "/scratch",
                                     {"/var/state/bulex", "/scratch/bulex-<uid>"}},
                      CandidatesCase{"relative paths passed over",
                                     "relative/run",
                                     "relative/state",
                                     "/home/someone",
                                     "relative/tmp",
                                     {"/home/someone/.local/state/bulex", "/tmp/bulex-<uid>"}}),
    test::ByLabel());

// The main program and the stop program each choose the folder at their start, from the same
// program folder and environment: in every case of the fallback they name the same file.
struct MeetingCase {
    const char* label;
    fs::perms programMode;
    bool runtime;        // XDG_RUNTIME_DIR set
    bool state;          // XDG_STATE_HOME set; else HOME
    bool homeUnusable;   // HOME a file, so that no state folder can be made below it
    const char* chosen;  // below the case's directory
};

void PrintTo(const MeetingCase& c, std::ostream* os) {
    *os << c.label;
}

class StatusFileMeetingTest : public StatusFileTest,
                              public ::testing::WithParamInterface<MeetingCase> {};

TEST_P(StatusFileMeetingTest, BothProgramsNameTheSameFile) {
    const MeetingCase& c = GetParam();
    const fs::path program = dir_ / "program";
    MakeFolder(program, c.programMode);
    std::ofstream(dir_ / "file") << "not a folder";
    const ScopedEnv runtime("XDG_RUNTIME_DIR", c.runtime ? (dir_ / "runtime").c_str() : nullptr);
    const ScopedEnv state("XDG_STATE_HOME", c.state ? (dir_ / "state").c_str() : nullptr);
    const ScopedEnv home("HOME", (dir_ / (c.homeUnusable ? "file" : "home")).c_str());
    const ScopedEnv temporary("TMPDIR", (dir_ / "tmp").c_str());
    fs::create_directories(dir_ / "runtime");
    fs::create_directories(dir_ / "tmp");
    std::string chosen = c.chosen;
    if (const std::size_t uid = chosen.find("<uid>"); uid != std::string::npos)
        chosen.replace(uid, 5, std::to_string(::geteuid()));

    const StatusFile mainProgram(StatusFileDirectory(program));
    ASSERT_EQ(mainProgram.Directory(), dir_ / chosen);
    ASSERT_TRUE(mainProgram.WriteStatusLine("12"));
    const StatusFile stopProgram(StatusFileDirectory(program));
    ASSERT_EQ(stopProgram.Directory(), dir_ / chosen);
    EXPECT_EQ(stopProgram.ReadStatusLine(), "12");
    ASSERT_TRUE(stopProgram.WriteStatusLine("cancel"));
    EXPECT_EQ(mainProgram.ReadStatusLine(), "cancel");
}

INSTANTIATE_TEST_SUITE_P(
    Fallbacks, StatusFileMeetingTest,
    ::testing::Values(MeetingCase{"own folder private", kUsual, true, true, false, "program"},
                      MeetingCase{"own folder shared, to the runtime folder", kShared, true, true,
                                  false, "runtime/bulex"},
                      MeetingCase{"no XDG_RUNTIME_DIR, to XDG_STATE_HOME", kShared, false, true,
                                  false, "state/bulex"},
                      MeetingCase{"no XDG_RUNTIME_DIR, to the state folder below HOME", kShared,
                                  false, false, false, "home/.local/state/bulex"},
                      MeetingCase{"neither, to the temporary folder", kShared, false, false, true,
                                  "tmp/bulex-<uid>"}),
    test::ByLabel());

TEST(StatusFileProgramTest, ProgramDirectoryHoldsThisTest) {
    const fs::path dir = ProgramDirectory();
    EXPECT_TRUE(dir.is_absolute());
    // Has to match the file name of the built test program, so renaming that program breaks this
    // check.
    EXPECT_TRUE(fs::exists(dir / "common_status_file_test"));
}

}  // namespace
}  // namespace bulex
