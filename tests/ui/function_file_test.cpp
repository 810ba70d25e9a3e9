#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ui/names_window.h"
#include "window_fixture.h"

namespace bulex::ui::test {
namespace {

class FunctionFileTest : public WindowTest {
protected:
    // Uses the same f.txt on each call, so a later save replaces the earlier one and a test can
    // open the file again by that name.
    std::string SaveAndRead() {
        const QString path = PathOf("f.txt");
        services.dialogs.answers = {path};
        window.Save();
        QFile file(path);
        // An ASSERT would not compile here, since it returns without a value. After a failed open
        // the result is empty and the comparison in the caller fails too.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll().toStdString();
    }
    void Write(const QString& path, const std::string& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The length is passed explicitly because the bytes may hold zeros, which would end a C
        // string early.
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    void OpenBytes(const std::string& bytes) {
        Write(PathOf("in.txt"), bytes);
        services.dialogs.answers = {PathOf("in.txt")};
        window.Open();
    }
    void TypeNames(const char* text) {
        window.Option3()->click();
        window.Names()->SetText(QString::fromUtf8(text));
        window.Names()->CmdOK()->click();
    }
};

// "2011-3p q" reads as count 2, values 011-, naming 3, names "p q". Names go out in Windows-1251
// where it has their letters, one byte for ж, and in UTF-8 where it does not, as for α.
TEST_F(FunctionFileTest, SaveWritesTheExactBytes) {
    const struct {
        const char* label;
        int count;
        int naming;         // 1, 2, or 3 with `names`
        const char* names;  // UTF-8
        const char* values;
        std::string bytes;
    } cases[] = {
        {"numbered", 2, 1, "", "011-", "2011-1\r\n"},
        {"typed", 2, 3, "p q", "011-", "2011-3p q\r\n"},
        {"letters", 3, 2, "", "01-10011", "301-100112\r\n"},
        {"Cyrillic names in Windows-1251", 2, 3, "ж з", "0001", "200013\xE6 \xE7\r\n"},
        {"names Windows-1251 cannot hold", 2, 3, "α β", "0001", "200013α β\r\n"},
    };
    for (const auto& c : cases) {
        // The window is shared by all cases, so the naming left by the previous one is put back
        // first, and the count is set before values of that length are typed.
        window.Option1()->click();
        window.SetCount(c.count);
        if (c.naming == 2)
            window.Option2()->click();
        if (c.naming == 3)
            TypeNames(c.names);
        SetValues(window, c.values);
        EXPECT_EQ(SaveAndRead(), c.bytes) << c.label;
    }
    EXPECT_TRUE(services.messages.texts.isEmpty());
}

TEST_F(FunctionFileTest, SaveAppendsTheResultInWindows1251AndOpenKeepsTheResultBox) {
    window.Option2()->click();
    SetValues(window, "10");
    // The file can hold a result only once the run has finished. The value is 1 where a is 0, so
    // the minimal form is (-a).
    ASSERT_TRUE(MinimiseAndWait(window));
    const std::string result = window.ResultText();
    ASSERT_EQ(result, "Fмднф1=(-a)\r\nСложность: 1\r\n");
    // The literal is split after \xF4 because a hex escape takes all the hex digits that follow
    // and would swallow the 1. The result's own line break is followed by one more.
    EXPECT_EQ(SaveAndRead(),
              "1102\r\nF\xEC\xE4\xED\xF4"
              "1=(-a)\r\n\xD1\xEB\xEE\xE6\xED\xEE\xF1\xF2\xFC: 1\r\n\r\n");

    // Count, naming and result are all moved away from what was saved, so the checks below can
    // pass only if Open() restores the first two and leaves the result box alone.
    window.Option1()->click();
    window.SetCount(4);
    window.CleanResult();
    services.dialogs.answers = {PathOf("f.txt")};
    window.Open();
    EXPECT_EQ(window.ArgumentCount(), 1);
    EXPECT_EQ(Values(), "10");
    EXPECT_EQ(static_cast<int>(window.NamingMode()), 2);
    EXPECT_TRUE(window.Option2()->isChecked());
    EXPECT_TRUE(window.ResultText().empty()) << "the saved result is not read back";
}

// When the typed names disagree with the count digit the names win and the values are dropped:
// "2011-3p q r" gives three arguments and eight zeros. A naming digit that is missing or unknown
// falls back to numbered names, with the values kept.
TEST_F(FunctionFileTest, OpenRestoresCountValuesAndNaming) {
    const struct {
        const char* label;
        int count;  // before opening, numbered names, values all "0"
        std::string bytes;
        int count_after;
        const char* values;
        const char* header;
        int mode;
    } cases[] = {
        {"same count", 2, "2011-1\r\n", 2, "011-", "X2|X1", 1},
        {"other count", 5, "2011-1\r\n", 2, "011-", "X2|X1", 1},
        {"no line break", 3, "2011-2", 2, "011-", "a|b", 2},
        {"typed names decide the count", 2, "2011-3p q r\r\n", 3, "00000000", "p|q|r", 3},
        {"typed names of the count keep the values", 1, "2011-3p q\r\n", 2, "011-", "p|q", 3},
        {"Windows-1251 names", 1, "2011-3\xE6 \xE7\r\nF\xEC\r\n", 2, "011-", "ж|з", 3},
        {"UTF-8 names", 1, "2011-3ж з\r\n", 2, "011-", "ж|з", 3},
        {"naming not a digit", 1, "2011-x\r\n", 2, "011-", "X2|X1", 1},
        {"naming missing", 1, "2011-\r\n", 2, "011-", "X2|X1", 1},
        {"naming digit out of range", 1, "2011-7\r\n", 2, "011-", "X2|X1", 1},
    };
    for (const auto& c : cases) {
        window.Option1()->click();
        window.SetCount(c.count);
        window.FillZeros();
        OpenBytes(c.bytes);
        EXPECT_EQ(window.ArgumentCount(), c.count_after) << c.label;
        EXPECT_EQ(Values(), c.values) << c.label;
        EXPECT_EQ(Header(), c.header) << c.label;
        EXPECT_EQ(static_cast<int>(window.NamingMode()), c.mode) << c.label;
        EXPECT_TRUE(window.isEnabled()) << c.label;
    }
}

TEST_F(FunctionFileTest, BadFilesChangeNothing) {
    // The case with count 9 carries all 512 values, so the count alone is wrong. The binary case
    // passes its length of 6, as the zeros would otherwise end the string, and keeps "1" in a
    // separate literal so that it does not join the octal escape before it.
    const struct {
        const char* label;
        std::string bytes;
    } cases[] = {
        {"empty file", ""},
        {"count 9", "9" + std::string(512, '0') + "1\r\n"},
        {"count 0", "001\r\n"},
        {"a letter first", "a011-1\r\n"},
        {"too short for the values", "3011\r\n"},
        {"a value that is not 0, 1 or -", "201x01\r\n"},
        {"binary", std::string("2\0\0\0\0"
                               "1",
                               6)},
    };
    // Restored before each file, so that a case that did change the table cannot affect the next
    // one.
    for (const auto& c : cases) {
        window.Option2()->click();
        window.SetCount(3);
        SetValues(window, "01-10011");
        OpenBytes(c.bytes);
        EXPECT_EQ(window.ArgumentCount(), 3) << c.label;
        EXPECT_EQ(Values(), "01-10011") << c.label;
        EXPECT_EQ(static_cast<int>(window.NamingMode()), 2) << c.label;
    }
    // Each queued answer serves one Open(): first a path that does not exist, then a directory.
    // The third call finds the queue empty.
    services.dialogs.answers = {PathOf("missing.txt")};
    window.Open();
    services.dialogs.answers = {directory.path()};
    window.Open();
    window.Open();  // cancelled
    EXPECT_EQ(Values(), "01-10011");
    EXPECT_TRUE(services.messages.texts.isEmpty()) << "opening reports nothing";
}

TEST_F(FunctionFileTest, FailedSaveIsReportedAndCancelledSaveIsSilent) {
    window.Save();  // cancelled
    EXPECT_TRUE(services.messages.texts.isEmpty());

    // The system's reason, in Russian, on the last line.
    const std::pair<QString, QString> failures[] = {
        {PathOf("no such folder/f.txt"), "Нет такого файла или каталога"},
        {directory.path(), "Это не обычный файл, он оставлен как есть"}};
    for (const auto& [path, reason] : failures) {
        services.messages.texts.clear();
        services.dialogs.answers = {path};
        window.Save();
        ASSERT_EQ(services.messages.texts.size(), 1) << path.toStdString();
        EXPECT_EQ(services.messages.texts[0],
                  "Функция не сохранена: не удалось записать файл\r\n" + path + "\r\n" + reason);
        EXPECT_EQ(services.messages.captions[0], "Булекс");
    }
    EXPECT_TRUE(QDir(directory.path()).exists()) << "a failed save replaces nothing";
}

TEST_F(FunctionFileTest, SaveReplacesAnExistingFile) {
    // Longer than the new contents, so a save that overwrote without truncating would leave a tail
    // behind. The untouched window then saves as one argument, two zeros and numbered naming.
    Write(PathOf("f.txt"), "old contents that are longer than the new ones\r\n");
    EXPECT_EQ(SaveAndRead(), "1001\r\n");
}

}  // namespace
}  // namespace bulex::ui::test
