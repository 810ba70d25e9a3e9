/*
 * Checks StatusFile, which keeps one line of text in sync.dat inside a given directory, and the
 * functions that choose this directory. The fixture gives each case a temporary directory and can
 * read and write the raw bytes without StatusFile, so writing and reading are also tested apart
 * from each other. Two parameterised fixtures build on it, one for odd contents and one for things
 * that are not regular files. Another case runs a reader thread against a writer. The per-user
 * directory depends on environment variables, which ScopedEnv sets and puts back.
 */
#include "common/status_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include "tests/common/test_case_name.h"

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

TEST_F(StatusFileTest, WritableProgramDirectoryIsUsedItself) {
    EXPECT_EQ(StatusFileDirectory(dir_, dir_ / "fallback"), dir_);
    EXPECT_FALSE(fs::exists(dir_ / "fallback"));
}

TEST_F(StatusFileTest, MissingProgramDirectoryFallsBackToTheCreatedPerUserDirectory) {
    // Two levels are missing here, so the parent has to be created along with the directory
    // itself.
    const fs::path fallback = dir_ / "state" / "bulex";
    EXPECT_EQ(StatusFileDirectory(dir_ / "missing", fallback), fallback);
    EXPECT_TRUE(fs::is_directory(fallback));
    // The second program asks the same question and gets the same answer.
    EXPECT_EQ(StatusFileDirectory(dir_ / "missing", fallback), fallback);
}

TEST_F(StatusFileTest, ReadOnlyProgramDirectoryFallsBack) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write into any directory";
    const fs::path program = dir_ / "program";
    fs::create_directory(program);
    fs::permissions(program, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(StatusFileDirectory(program, dir_ / "fallback"), dir_ / "fallback");
    fs::permissions(program, fs::perms::owner_all);
}

// Restores one environment variable when the case ends.
class ScopedEnv {
public:
    // A null value removes the variable for the lifetime of the object. The old value is copied
    // first, because setenv may invalidate the pointer that getenv returned.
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

private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* name_;
    // Empty when the variable was not set, so that the destructor removes it again and does not
    // leave it set to an empty string.
    std::optional<std::string> old_;
};

TEST(StatusFilePerUserTest, PrefersTheRuntimeDirectoryThenTheStateDirectory) {
    // A fixed HOME makes the expected paths independent of the account that runs the test.
    ScopedEnv home("HOME", "/home/someone");
    {
        ScopedEnv runtime("XDG_RUNTIME_DIR", "/run/user/1000");
        EXPECT_EQ(PerUserStatusDirectory(), fs::path("/run/user/1000/bulex"));
    }
    {
        ScopedEnv runtime("XDG_RUNTIME_DIR", nullptr);
        EXPECT_EQ(PerUserStatusDirectory(), fs::path("/home/someone/.local/state/bulex"));
    }
    {
        ScopedEnv runtime("XDG_RUNTIME_DIR", "relative/dir");  // not a usable runtime directory
        EXPECT_EQ(PerUserStatusDirectory(), fs::path("/home/someone/.local/state/bulex"));
    }
}

TEST(StatusFileProgramTest, ProgramDirectoryHoldsThisTest) {
    const fs::path dir = ProgramDirectory();
    EXPECT_TRUE(dir.is_absolute());
    // Has to match the file name of the built test program, so renaming that program breaks this
    // check.
    EXPECT_TRUE(fs::exists(dir / "common_status_file_test"));
}

}  // namespace
}  // namespace bulex
