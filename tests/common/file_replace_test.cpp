#include "common/file_replace.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>

#include "tests/common/test_case_name.h"
#include "tests/common/victim_file.h"

namespace bulex {
namespace {

namespace fs = std::filesystem;

// Each case gets its own directory, removed afterwards.
class ReplaceFileContentsTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so it needs this writable string, and
        // the finished name is read back from it.
        std::string pattern = (fs::temp_directory_path() / "bulex-replace-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        // Deleting entries needs write and search permission on the directory itself, which a case
        // may have taken away; without this remove_all could fail.
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir_);
    }

    // Binary mode keeps CR LF as two bytes. A file that can't be opened also gives "", so an
    // expected empty content says little until Names shows that the file exists.
    static std::string Bytes(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Write(const fs::path& path, const std::string& bytes) {
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before the caller goes on. Old content is truncated.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // The names in `directory`, so a leftover temporary file shows.
    static std::vector<std::string> Names(const fs::path& directory) {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(directory))
            names.push_back(entry.path().filename().string());
        // A directory iterator gives entries in no fixed order, so they are sorted to compare with
        // a literal list.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_;
};

TEST_F(ReplaceFileContentsTest, WritesANewFileByteForByte) {
    const std::string bytes("<html>\r\nСложность: 9\0\xFF", 25);
    EXPECT_EQ(ReplaceFileContents(dir_ / "page.html", bytes), std::nullopt);
    EXPECT_EQ(Bytes(dir_ / "page.html"), bytes);
    EXPECT_EQ(Names(dir_), std::vector<std::string>{"page.html"});
}

// The old 10000 bytes are longer than either new content, so any tail left behind would show. Mode
// 0640 is set explicitly, as a fresh file's mode would depend on the umask, and it must survive
// the replacement.
TEST_F(ReplaceFileContentsTest, ReplacesTheOldContentAndKeepsItsPermissions) {
    Write(dir_ / "page.html", std::string(10000, 'o'));
    fs::permissions(dir_ / "page.html",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(ReplaceFileContents(dir_ / "page.html", "new"), std::nullopt);
    EXPECT_EQ(Bytes(dir_ / "page.html"), "new");
    EXPECT_EQ(fs::status(dir_ / "page.html").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(ReplaceFileContents(dir_ / "page.html", ""), std::nullopt);
    EXPECT_EQ(Bytes(dir_ / "page.html"), "");
    EXPECT_EQ(Names(dir_), std::vector<std::string>{"page.html"});
}

TEST_F(ReplaceFileContentsTest, ThroughALinkTheLinkedFileIsReplaced) {
    Write(dir_ / "page.html", "old");
    // The relative target is resolved from the link's own directory, so this leads to
    // dir_/page.html. Afterwards the link must still be a link and the new bytes must be found
    // behind it.
    fs::create_symlink("page.html", dir_ / "link.html");
    EXPECT_EQ(ReplaceFileContents(dir_ / "link.html", "new"), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(dir_ / "link.html"));
    EXPECT_EQ(Bytes(dir_ / "page.html"), "new");
    EXPECT_EQ(Names(dir_), (std::vector<std::string>{"link.html", "page.html"}));
}

// Shared by the directory case and the special-file cases, which must all be refused with this
// same message.
const char* const kNotAFile = "Это не обычный файл, он оставлен как есть";

struct FailureCase {
    const char* label;
    const char* target;  // below the case's directory, which holds "file" and "folder/old"
    const char* reason;
};

// Failures name the case, not its bytes.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.label;
}

// The base fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class ReplaceFileContentsFailureTest : public ReplaceFileContentsTest,
                                       public testing::WithParamInterface<FailureCase> {};

TEST_P(ReplaceFileContentsFailureTest, GivesTheReasonAndLeavesEverythingAsItWas) {
    Write(dir_ / "file", "old");
    fs::create_directory(dir_ / "folder");
    Write(dir_ / "folder" / "old", "kept");
    const std::optional<std::string> reason = ReplaceFileContents(dir_ / GetParam().target, "new");
    // An assertion that stops the test, because the next line dereferences the optional.
    ASSERT_TRUE(reason.has_value());
    EXPECT_EQ(*reason, GetParam().reason);
    EXPECT_EQ(Bytes(dir_ / "file"), "old");
    EXPECT_EQ(Bytes(dir_ / "folder" / "old"), "kept");
    // Besides temporary files, this shows that "missing" was not created on the way to
    // "missing/page.html".
    EXPECT_EQ(Names(dir_), (std::vector<std::string>{"file", "folder"}));
    EXPECT_EQ(Names(dir_ / "folder"), std::vector<std::string>{"old"});
}

INSTANTIATE_TEST_SUITE_P(Targets, ReplaceFileContentsFailureTest,
                         testing::Values(FailureCase{"missing directory", "missing/page.html",
                                                     "Нет такого файла или каталога"},
                                         FailureCase{"a file as directory", "file/page.html",
                                                     "Это не каталог"},
                                         FailureCase{"a directory as target", "folder", kNotAFile}),
                         test::ByLabel());

// Only a regular file or a new name is written. Anything else is refused and stays what it
// was: a FIFO, and a process's link to an open file (/dev/stdout leads to one), whose
// replacement would lose what was written to that file before.
struct NotAFileCase {
    const char* label;
    // The target below the case's directory, which holds the FIFO "pipe" and the regular file
    // "file", open as `openFd`.
    std::function<fs::path(const fs::path& dir, int openFd)> target;
};

void PrintTo(const NotAFileCase& c, std::ostream* os) {
    *os << c.label;
}

class ReplaceFileContentsNotAFileTest : public ReplaceFileContentsTest,
                                        public testing::WithParamInterface<NotAFileCase> {};

TEST_P(ReplaceFileContentsNotAFileTest, IsRefusedAndLeftAsItIs) {
    ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0600), 0);
    Write(dir_ / "file", "old");
    // The descriptor has to stay open until ReplaceFileContents returns: its entry under
    // /proc/self/fd exists only as long as it does.
    const int fd = ::open((dir_ / "file").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const fs::path target = GetParam().target(dir_, fd);
    // Taken after the target is made, since some cases add a link to the directory while making
    // it; listed earlier, that link would count as a change.
    const std::vector<std::string> names = Names(dir_);

    EXPECT_EQ(ReplaceFileContents(target, "new"), kNotAFile);
    ::close(fd);
    // Asks only for the file type. Opening the FIFO to read it would block for want of a writer.
    EXPECT_TRUE(fs::is_fifo(dir_ / "pipe"));
    EXPECT_EQ(Bytes(dir_ / "file"), "old");
    EXPECT_EQ(Names(dir_), names);
}

// Descriptor 5 gives "/proc/self/fd/5", which the kernel resolves to the file open under that
// number in this process.
fs::path OpenFileLink(int fd) {
    return "/proc/self/fd/" + std::to_string(fd);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, ReplaceFileContentsNotAFileTest,
    testing::Values(NotAFileCase{"a FIFO", [](const fs::path& dir, int) { return dir / "pipe"; }},
                    NotAFileCase{"a link to a FIFO",
                                 [](const fs::path& dir, int) {
                                     fs::create_symlink("pipe", dir / "link");
                                     return dir / "link";
                                 }},
                    NotAFileCase{"the process's link to an open file",
                                 [](const fs::path&, int fd) { return OpenFileLink(fd); }},
                    NotAFileCase{"a link to the process's link, as /dev/stdout",
                                 [](const fs::path& dir, int fd) {
                                     // Two links in a row: dir/stdout leads to the process's link,
                                     // and that one to "file". Looking only at the first link's
                                     // target would not yet reach the file.
                                     fs::create_symlink(OpenFileLink(fd), dir / "stdout");
                                     return dir / "stdout";
                                 }},
                    NotAFileCase{
                        "a name in a linked directory of the process's links, as /dev/fd/1",
                        [](const fs::path& dir, int fd) {
                            // Here the link is a directory in the middle of the path, not its last
                            // name: with descriptor 5, dir/fd/5 is /proc/self/fd/5.
                            fs::create_symlink("/proc/self/fd", dir / "fd");
                            return dir / "fd" / std::to_string(fd);
                        }}),
    test::ByLabel());

// Whoever may write anywhere (root) cannot see these refusals; the cases then skip.
TEST_F(ReplaceFileContentsTest, AReadOnlyFileOrDirectoryIsLeftWhole) {
    Write(dir_ / "page.html", "old");
    fs::permissions(dir_ / "page.html", fs::perms::owner_read);
    if (::access((dir_ / "page.html").c_str(), W_OK) == 0)
        GTEST_SKIP() << "this user may write read-only files";
    // The directory is still writable, so renaming a new file over this one would be allowed; the
    // refusal has to come from the file's own permissions.
    EXPECT_EQ(ReplaceFileContents(dir_ / "page.html", "new"), "Отказано в доступе");
    EXPECT_EQ(Bytes(dir_ / "page.html"), "old");

    fs::permissions(dir_ / "page.html", fs::perms::owner_write, fs::perm_options::add);
    // Now the reverse: the file is writable but the directory is 0500, so its names can be listed
    // and opened but none added. The expected answer is a refusal, not a write into the existing
    // file.
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(ReplaceFileContents(dir_ / "page.html", "new"), "Отказано в доступе");
    EXPECT_EQ(Bytes(dir_ / "page.html"), "old");
    fs::permissions(dir_, fs::perms::owner_all);
    EXPECT_EQ(Names(dir_), std::vector<std::string>{"page.html"});
}

// Links as the kernel's protection of shared folders has them, whatever its setting: in a
// sticky folder that others may write into, another user's link is not followed, unless
// that user owns the folder. Elsewhere, and for the user's own links, a link is followed.
struct SharedLinkCase {
    const char* label;
    fs::perms folderMode;
    bool folderOfAnotherUser;
    bool linkOfAnotherUser;
    bool throughAFolderLink;  // the link names the victim's folder, the target a file in it
    bool followed;
};

void PrintTo(const SharedLinkCase& c, std::ostream* os) {
    *os << c.label;
}

class ReplaceFileContentsSharedLinkTest : public ReplaceFileContentsTest,
                                          public testing::WithParamInterface<SharedLinkCase> {};

constexpr fs::perms kSticky = fs::perms::all | fs::perms::sticky_bit;  // 1777, as /tmp

TEST_P(ReplaceFileContentsSharedLinkTest, FollowsOnlyWhatTheKernelsProtectionWould) {
    const SharedLinkCase& c = GetParam();
    if ((c.folderOfAnotherUser || c.linkOfAnotherUser) && !test::CanActAsAnotherUser())
        GTEST_SKIP() << "only root can make a link of another user";
    const test::VictimFile victim;
    const fs::path folder = dir_ / "shared";
    fs::create_directory(folder);
    fs::permissions(folder, c.folderMode);
    const fs::path link = folder / "page.html";
    if (c.throughAFolderLink)
        fs::create_directory_symlink(victim.Path().parent_path(), link);
    else
        fs::create_symlink(victim.Path(), link);
    if (c.linkOfAnotherUser) {
        ASSERT_EQ(::lchown(link.c_str(), test::kOtherUser, test::kOtherUser), 0);
    }
    if (c.folderOfAnotherUser) {
        ASSERT_EQ(::chown(folder.c_str(), test::kOtherUser, test::kOtherUser), 0);
    }
    const fs::path target = c.throughAFolderLink ? link / victim.Path().filename() : link;

    FileReplacement::Opened opened = FileReplacement::Open(target);
    if (!c.followed) {
        ASSERT_FALSE(opened.replacement.has_value());
        EXPECT_EQ(opened.unfollowedLink, link);
        EXPECT_EQ(opened.refusal, "Переход по ссылке " + link.string() +
                                      " не выполнен: ссылка лежит в общем каталоге и "
                                      "принадлежит другому пользователю");
        EXPECT_EQ(ReplaceFileContents(target, "the page"), opened.refusal);
        EXPECT_TRUE(victim.Untouched());
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(Names(folder), std::vector<std::string>{"page.html"});
        return;
    }
    ASSERT_TRUE(opened.replacement.has_value()) << opened.refusal;
    opened.replacement->Discard();
    EXPECT_EQ(ReplaceFileContents(target, "the page"), std::nullopt);
    EXPECT_EQ(Bytes(victim.Path()), "the page");
    EXPECT_TRUE(fs::is_symlink(link));
}

INSTANTIATE_TEST_SUITE_P(
    Links, ReplaceFileContentsSharedLinkTest,
    testing::Values(SharedLinkCase{"another user's link in a sticky folder for all", kSticky, false,
                                   true, false, false},
                    SharedLinkCase{"another user's link to a folder in a sticky folder for all",
                                   kSticky, false, true, true, false},
                    SharedLinkCase{"the user's own link in a sticky folder for all", kSticky, false,
                                   false, false, true},
                    SharedLinkCase{"the folder owner's link in a sticky folder for all", kSticky,
                                   true, true, false, true},
                    SharedLinkCase{"another user's link in a private folder", fs::perms::owner_all,
                                   false, true, false, true},
                    SharedLinkCase{"the user's own link in a private folder", fs::perms::owner_all,
                                   false, false, false, true}),
    test::ByLabel());

// The temporary file's name is ours alone: whatever is planted under the names tried, a link
// above all, is passed over and never opened.
TEST_F(ReplaceFileContentsTest, TheTemporaryFileNeverOpensAPlantedName) {
    const test::VictimFile victim;
    constexpr std::uint32_t kFirst = 0xfffffffe;  // the numbers wrap round to 0
    for (const char* planted : {".sync.dat.fffffffe.tmp", ".sync.dat.ffffffff.tmp"})
        fs::create_symlink(victim.Path(), dir_ / planted);
    const int directory = ::open(dir_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(directory, 0);

    const TemporaryFile file = CreateTemporaryFile(directory, "sync.dat", 0600, kFirst);
    ASSERT_GE(file.fd, 0) << file.error;
    EXPECT_EQ(file.name, ".sync.dat.00000000.tmp");
    EXPECT_EQ(WriteAll(file.fd, "new"), 0);
    ::close(file.fd);
    EXPECT_TRUE(victim.Untouched());
    EXPECT_EQ(Bytes(dir_ / file.name), "new");

    for (std::uint32_t number = 1; number < 100; ++number) {
        char name[32];
        std::snprintf(name, sizeof name, ".sync.dat.%08x.tmp", number);
        fs::create_symlink(victim.Path(), dir_ / name);
    }
    const TemporaryFile none = CreateTemporaryFile(directory, "sync.dat", 0600, 0);
    EXPECT_EQ(none.fd, -1);
    EXPECT_EQ(none.error, EEXIST);
    ::close(directory);
    EXPECT_TRUE(victim.Untouched());
}

}  // namespace
}  // namespace bulex
