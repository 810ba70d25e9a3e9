#include "common/function_file.h"

#include <gtest/gtest.h>

#include "tests/common/test_case_name.h"

#include <sstream>

namespace bulex {
namespace {

// Example: "2011-3p q" splits into n = 2, the four values "011-", naming mode 3 and the names text
// "p q".
struct GoodLine {
    const char* label;
    std::string bytes;
    int n;
    std::string values;
    int namingMode;
    std::string namesText;
};

class FunctionFileParseTest : public ::testing::TestWithParam<GoodLine> {};

TEST_P(FunctionFileParseTest, ReadsCountValuesAndNaming) {
    const GoodLine& c = GetParam();
    const FunctionLineResult result = ParseFunctionLine(c.bytes);
    // Stops the test on a refused line, as the checks below dereference the function; the parser's
    // own message is printed with it.
    ASSERT_TRUE(result.function) << c.label << ": " << result.error;
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.function->n, c.n) << c.label;
    EXPECT_EQ(result.function->values, c.values) << c.label;
    EXPECT_EQ(static_cast<int>(result.function->namingMode), c.namingMode) << c.label;
    EXPECT_EQ(result.function->namesText, c.namesText) << c.label;
}

// 128 + 127 + 1 = 256 = 2^8 characters, the full count for eight arguments, with each of the three
// value characters present.
const std::string k256Values = std::string(128, '1') + std::string(127, '0') + "-";

// A naming digit that is missing or not 1 to 3 is no error: the mode falls back to 1. Names are
// taken as they stand, blanks and tabs included, but only in mode 3. Bytes that are not valid
// UTF-8 are read as Windows-1251, so E0 E1 E2 becomes "абв". The byte-order mark is a literal of
// its own because a hex escape would swallow the digits after it. The longest line is 6 bytes of
// "2011-3" plus the rest of the limit in names.
INSTANTIATE_TEST_SUITE_P(
    Lines, FunctionFileParseTest,
    ::testing::Values(GoodLine{"numbered", "2011-1", 2, "011-", 1, ""},
                      GoodLine{"typed", "2011-3p q", 2, "011-", 3, "p q"},
                      GoodLine{"letters",
                               "3"
                               "01-10011"
                               "2",
                               3, "01-10011", 2, ""},
                      GoodLine{"one argument", "1102", 1, "10", 2, ""},
                      GoodLine{"eight arguments", "8" + k256Values + "1", 8, k256Values, 1, ""},
                      GoodLine{"naming digit missing", "2011-", 2, "011-", 1, ""},
                      GoodLine{"naming digit out of range", "2011-7", 2, "011-", 1, ""},
                      GoodLine{"naming not a digit", "2011-x", 2, "011-", 1, ""},
                      GoodLine{"text after modes 1 and 2 ignored", "2011-2p q", 2, "011-", 2, ""},
                      GoodLine{"typed, names text empty", "2011-3", 2, "011-", 3, ""},
                      GoodLine{"typed names keep blanks", "2011-3 p  q ", 2, "011-", 3, " p  q "},
                      GoodLine{"tab is part of a name", "2011-3p\tq", 2, "011-", 3, "p\tq"},
                      GoodLine{"UTF-8 names kept", "2011-3абв гд", 2, "011-", 3, "абв гд"},
                      GoodLine{"Windows-1251 names decoded", "2011-3\xE0\xE1\xE2 \xE3\xE4", 2,
                               "011-", 3, "абв гд"},
                      GoodLine{"UTF-8 byte-order mark skipped",
                               "\xEF\xBB\xBF"
                               "2011-1",
                               2, "011-", 1, ""},
                      GoodLine{"longest line allowed",
                               "2011-3" + std::string(kMaxFunctionLineBytes - 6, 'p'), 2, "011-", 3,
                               std::string(kMaxFunctionLineBytes - 6, 'p')}),
    test::ByLabel());

// namingDigit is what the line held, while namingMode is what came of it: "2011-7" keeps '7' here
// although its mode becomes 1, and a line that ends after the values gives nullopt.
struct DigitCase {
    const char* label;
    std::string bytes;
    std::optional<char> namingDigit;
};

class FunctionFileDigitTest : public ::testing::TestWithParam<DigitCase> {};

TEST_P(FunctionFileDigitTest, KeepsTheNamingDigitAsItStood) {
    const FunctionLineResult result = ParseFunctionLine(GetParam().bytes);
    ASSERT_TRUE(result.function) << result.error;
    EXPECT_EQ(result.function->namingDigit, GetParam().namingDigit);
}

INSTANTIATE_TEST_SUITE_P(Lines, FunctionFileDigitTest,
                         ::testing::Values(DigitCase{"typed", "2011-3p", '3'},
                                           DigitCase{"odd", "2011-7", '7'},
                                           DigitCase{"missing", "2011-", std::nullopt},
                                           DigitCase{"after a byte-order mark",
                                                     "\xEF\xBB\xBF"
                                                     "10-2",
                                                     '2'}),
                         test::ByLabel());

// `bytes` is the whole file: the function's line, CR LF, then resultText with a CR LF of its own.
// An empty result adds nothing, not even a line end.
struct WrittenFile {
    const char* label;
    FunctionLine function;
    std::string resultText;
    std::string bytes;
};

class FunctionFileWriteTest : public ::testing::TestWithParam<WrittenFile> {};

TEST_P(FunctionFileWriteTest, WritesTheExactBytesAndReadsThemBack) {
    const WrittenFile& c = GetParam();
    const std::string bytes = FunctionFileBytes(c.function, c.resultText);
    EXPECT_EQ(bytes, c.bytes);
    std::istringstream in(bytes);
    // Only the first line is read back, so the result text never reaches the parser. The table's
    // functions all have to give a line that can be read, as both optionals are dereferenced.
    const FunctionLineResult back = ParseFunctionLine(*ReadFunctionFileLine(in));
    ASSERT_TRUE(back.function) << back.error;
    EXPECT_EQ(back.function->values, c.function.values);
    EXPECT_EQ(back.function->namingMode, c.function.namingMode);
    // A names text outside naming mode 3 is not written.
    EXPECT_EQ(back.function->namesText,
              c.function.namingMode == NamingMode::Typed ? c.function.namesText : "");
}

// Names are written in Windows-1251 when it has all their letters: "аб в" becomes E0 E1 20 E2,
// which is not valid UTF-8 and so is decoded correctly on the way back. Greek letters are not in
// that code page, so "α β" stays UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Files, FunctionFileWriteTest,
    ::testing::Values(WrittenFile{"numbered, no result",
                                  {2, "01-1", NamingMode::Numbered, "ignored", {}},
                                  "",
                                  "201-11\r\n"},
                      WrittenFile{"letters with a result",
                                  {1, "10", NamingMode::Letters, "", {}},
                                  "F = a\r\nx",
                                  "1102\r\nF = a\r\nx\r\n"},
                      WrittenFile{"typed names in the code page",
                                  {2, "0001", NamingMode::Typed, "аб в", {}},
                                  "",
                                  "200013\xE0\xE1 \xE2\r\n"},
                      WrittenFile{"beyond the code page stays UTF-8",
                                  {1, "01", NamingMode::Typed, "α β", {}},
                                  "",
                                  "1013α β\r\n"}),
    test::ByLabel());

struct BadLine {
    const char* label;
    std::string bytes;
    std::string reason;  // a word the message must hold
};

class FunctionFileRefuseTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(FunctionFileRefuseTest, RefusesWithAClearReason) {
    const BadLine& c = GetParam();
    const FunctionLineResult result = ParseFunctionLine(c.bytes);
    EXPECT_FALSE(result.function) << c.label;
    // Looks for a part of the message, so its wording may change around that part.
    EXPECT_NE(result.error.find(c.reason), std::string::npos)
        << c.label << ": \"" << result.error << "\" lacks \"" << c.reason << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Lines, FunctionFileRefuseTest,
    ::testing::Values(
        BadLine{"empty", "", "пуста"}, BadLine{"only a byte-order mark", "\xEF\xBB\xBF", "пуста"},
        BadLine{"count 9", "9" + std::string(512, '0') + "1", "цифра от 1 до 8"},
        BadLine{"count 0", "0011-1", "цифра от 1 до 8"},
        BadLine{"letter first", "a011-1", "цифра от 1 до 8"},
        BadLine{"blank first", " 2011-1", "цифра от 1 до 8"},
        BadLine{"too short", "2011", "слишком коротка"},
        BadLine{"count only", "3", "слишком коротка"},
        BadLine{"NUL byte", std::string("2011\0-1", 7), "управляющие символы"},
        BadLine{"control byte in names", "2011-3p\x01q", "управляющие символы"},
        BadLine{"DEL byte", "2011-3p\x7F", "управляющие символы"},
        BadLine{"C1 line break in UTF-8 names", "2011-3p\xC2\x85q", "управляющие символы"},
        BadLine{"invalid value", "201a-1", "значение 3"},
        BadLine{"blank as a value", "2011 1", "значение 4"},
        BadLine{"x as a value", "2x11-1", "значение 1"},
        BadLine{"neither UTF-8 nor Windows-1251", "2011-3\x98", "ни в UTF-8"},
        BadLine{"over-long", "2011-3" + std::string(kMaxFunctionLineBytes - 5, 'p'), "длиннее"}),
    test::ByLabel());

struct StreamCase {
    const char* label;
    std::string bytes;
    std::string line;
};

class FunctionFileReadTest : public ::testing::TestWithParam<StreamCase> {};

TEST_P(FunctionFileReadTest, ReadsUpToTheFirstLineBreak) {
    std::istringstream in(GetParam().bytes);
    // The result is an optional, so an empty stream must give an empty string and not nullopt;
    // refusing the empty line is left to ParseFunctionLine.
    EXPECT_EQ(ReadFunctionFileLine(in), GetParam().line) << GetParam().label;
}

INSTANTIATE_TEST_SUITE_P(
    Streams, FunctionFileReadTest,
    ::testing::Values(StreamCase{"CR LF and a result", "2011-1\r\nFмднф1=(X1)\r\n", "2011-1"},
                      StreamCase{"LF", "2011-3p q\nrest", "2011-3p q"},
                      StreamCase{"lone CR", "2011-1\rrest", "2011-1"},
                      StreamCase{"no line break", "2011-1", "2011-1"}, StreamCase{"empty", "", ""}),
    test::ByLabel());

// One byte past the limit is enough for ParseFunctionLine to see that the line is too long, so the
// rest of a huge line need not be held in memory. The stream position shows that nothing beyond
// that byte was consumed.
TEST(FunctionFileReadTest, StopsOneBytePastTheLimitOfAHugeLine) {
    std::istringstream in("2011-3" + std::string(4 * kMaxFunctionLineBytes, 'p') + "\r\n");
    const auto line = ReadFunctionFileLine(in);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->size(), kMaxFunctionLineBytes + 1);
    EXPECT_EQ(static_cast<std::size_t>(in.tellg()), kMaxFunctionLineBytes + 1);
    EXPECT_FALSE(ParseFunctionLine(*line).function);
}

// A byte-order mark is no part of the line: the limit counts what follows it, and a line
// past the limit is refused, never cut.
TEST(FunctionFileReadTest, TheLimitCountsTheLineAfterAByteOrderMark) {
    const std::string longest = "2011-3" + std::string(kMaxFunctionLineBytes - 6, 'p');
    // Each line is paired with whether it must be accepted: exactly the limit, one byte more, and
    // 70006 bytes.
    const std::pair<std::string, bool> cases[] = {
        {longest, true}, {longest + "p", false}, {"2011-3" + std::string(70000, 'p'), false}};
    for (const auto& [line, accepted] : cases) {
        // The mark adds three bytes in the stream. If they counted, the longest allowed line would
        // be refused here.
        std::istringstream in("\xEF\xBB\xBF" + line + "\r\n");
        const std::optional<std::string> read = ReadFunctionFileLine(in);
        ASSERT_TRUE(read);
        const FunctionLineResult parsed = ParseFunctionLine(*read);
        ASSERT_EQ(parsed.function.has_value(), accepted) << line.size() << " bytes";
        if (accepted) {
            // Skips the six bytes of "2011-3"; the rest must come back whole, which would fail if
            // the mark had cost the line its last bytes.
            EXPECT_EQ(parsed.function->namesText, line.substr(6));
        }
    }
}

}  // namespace
}  // namespace bulex
