#include "cli/json_writer.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <cmath>
#include <limits>
#include <random>
#include <sstream>

#include "tests/common/test_case_name.h"

namespace bulex::cli {
namespace {

// The reference: what QJsonDocument writes for the same value.
std::string QtText(const QJsonArray& array) {
    return QJsonDocument(array).toJson(QJsonDocument::Indented).toStdString();
}
std::string QtText(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Indented).toStdString();
}

// A QJsonDocument has an array or an object at its root, so a lone string is wrapped to be
// comparable.
std::string StringArray(std::string_view text) {
    std::ostringstream out;
    JsonWriter json(out);
    json.BeginArray();
    json.String(text);
    json.EndArray();
    return out.str();
}

// `bytes` may hold a zero byte. The case that does gives its length, 5, because construction from
// the plain literal would stop after two bytes.
struct StringCase {
    const char* label;
    std::string bytes;
};

class CliJsonWriterStringTest : public ::testing::TestWithParam<StringCase> {};

TEST_P(CliJsonWriterStringTest, WritesTheBytesQtWrites) {
    const std::string& bytes = GetParam().bytes;
    // fromUtf8 drops a leading byte order mark and puts U+FFFD for malformed input; the writer
    // gets the raw bytes and has to arrive at the same text itself.
    EXPECT_EQ(StringArray(bytes), QtText(QJsonArray{QString::fromUtf8(bytes)}));
}

// Some literals are split because a hex escape takes in every hex digit after it: \xBFabc would be
// a single escape. The refused forms sit right at the limits: F4 90 80 80 would encode 0x110000,
// one past the last code point, and ED A0 80 the first surrogate, D800.
INSTANTIATE_TEST_SUITE_P(
    Texts, CliJsonWriterStringTest,
    ::testing::Values(
        StringCase{"empty", ""}, StringCase{"formula", "Fмднф1=(-X3•-X1)V(-X2•X1)V(X3•X2)"},
        StringCase{"longer than a word", "0123456789abcdefghijklmnopqrstuvwxyz"},
        StringCase{"quote and backslash", "a\"b\\c\"\"\\\\"},
        StringCase{"named escapes", "\b\f\n\r\t"},
        StringCase{"other controls", std::string("\x01\x1f\x00 \x7f", 5)},
        StringCase{"escape in the middle of a word", "abcdefg\"hijklmnopq\x02rstuvw"},
        StringCase{"four-byte character", "\xF0\x9F\x98\x80 U+10FFFF \xF4\x8F\xBF\xBF"},
        StringCase{"noncharacters are kept", "\xEF\xBF\xBE\xEF\xB7\x90\xF0\x9F\xBF\xBF"},
        StringCase{"leading byte order mark is dropped",
                   "\xEF\xBB\xBF"
                   "abc"},
        StringCase{"later byte order mark is kept", "abc\xEF\xBB\xBF"},
        StringCase{"lone continuation byte",
                   "ab\x80"
                   "cd"},
        StringCase{"bytes never in UTF-8", "\xC0\xC1\xF5\xFF"},
        StringCase{"overlong forms", "\xC0\x80\xE0\x80\xAF\xF0\x80\x80\xAF"},
        StringCase{"encoded surrogate", "\xED\xA0\x80\xED\xBF\xBF"},
        StringCase{"above U+10FFFF", "\xF4\x90\x80\x80"},
        StringCase{"cut sequences at the end", "abcdefgh\xE2\x80"},
        StringCase{"cut sequence before ASCII", "\xE2\x80x\xF0\x9F\x98y"},
        StringCase{"broken text with a quote", "\xFF\"\x01"}),
    test::ByLabel());

// Random byte strings drawn from the bytes where UTF-8 and escaping have their edges.
TEST(CliJsonWriterTest, RandomBytesAreWrittenAsQtWritesThem) {
    // The second byte after 0xF4 may be at most 0x8F and after 0xF0 at least 0x90; after 0xED and
    // 0xE0 the limits are 0x9F and 0xA0. Both sides of each limit are here.
    const unsigned char alphabet[] = {0x00, 0x01, 0x09, 0x0A, 0x1F, 0x20, '"',  '\\', 'a',
                                      0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBB, 0xBF, 0xC0,
                                      0xC2, 0xDF, 0xE0, 0xE2, 0xED, 0xEF, 0xF0, 0xF4, 0xF5};
    // With a fixed seed a failing string comes up again on the next run, given the same standard
    // library.
    std::mt19937 random(20240601);
    std::uniform_int_distribution<std::size_t> pick(0, sizeof alphabet - 1);
    std::uniform_int_distribution<int> length(0, 24);
    for (int trial = 0; trial < 3000; ++trial) {
        std::string bytes;
        for (int i = length(random); i > 0; --i)
            bytes += static_cast<char>(alphabet[pick(random)]);
        ASSERT_EQ(StringArray(bytes), QtText(QJsonArray{QString::fromUtf8(bytes)}))
            << QByteArray::fromStdString(bytes).toHex(' ').toStdString();
    }
}

TEST(CliJsonWriterTest, NumbersAreWrittenAsQtWritesThem) {
    const double doubles[] = {0.0,
                              -0.0,
                              63.0,
                              -1.0,
                              0.1,
                              1.5e-7,
                              std::ldexp(1.0, 53),
                              std::ldexp(1.0, 53) + 2,
                              std::ldexp(1.0, 63),
                              std::ldexp(1.0, 173) - 1,
                              1e300,
                              9.1e15,  // integral past 2^53, shorter with an exponent
                              1e16,
                              1e17 + 16,
                              1e-4,
                              0.001,
                              0.00125,
                              2.0 / 3,
                              12345678.9,
                              -2.5e-10,
                              1e-100,
                              5e-324,
                              std::numeric_limits<double>::max(),
                              std::ldexp(1.0, 100),
                              std::ldexp(1.0, 1023),
                              std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN()};
    const std::int64_t integers[] = {0, -1, 7, std::numeric_limits<std::int64_t>::min(),
                                     std::numeric_limits<std::int64_t>::max()};
    std::ostringstream out;
    JsonWriter json(out);
    QJsonArray reference;
    json.BeginArray();
    for (const double number : doubles) {
        json.Double(number);
        reference.append(number);
    }
    for (const std::int64_t number : integers) {
        json.Int(number);
        reference.append(static_cast<qint64>(number));
    }
    json.EndArray();
    EXPECT_EQ(out.str(), QtText(reference));
}

// Empty and nested containers, members after containers, every kind of value.
TEST(CliJsonWriterTest, NestingIsLaidOutAsQtLaysItOut) {
    std::ostringstream out;
    JsonWriter json(out);
    // Keys are given in ascending order because QJsonObject sorts its own, and the bytes must
    // agree.
    json.BeginObject();
    json.Key("a");
    json.BeginArray();
    json.EndArray();
    json.Key("b");
    json.BeginObject();
    json.EndObject();
    json.Key("c");
    json.BeginArray();
    json.BeginArray();
    json.EndArray();
    json.BeginArray();
    json.Int(1);
    json.BeginArray();
    json.Bool(true);
    json.Null();
    json.EndArray();
    json.EndArray();
    json.BeginObject();
    json.Key("d");
    json.Bool(false);
    json.Key("e");
    json.String("x");
    json.EndObject();
    json.EndArray();
    json.Key("f");
    json.Int(-3);
    json.EndObject();

    const QJsonObject reference{
        {"a", QJsonArray{}},
        {"b", QJsonObject{}},
        {"c", QJsonArray{QJsonArray{}, QJsonArray{1, QJsonArray{true, QJsonValue::Null}},
                         QJsonObject{{"d", false}, {"e", "x"}}}},
        {"f", -3}};
    EXPECT_EQ(out.str(), QtText(reference));
}

// Deeper than the blanks written in one copy.
TEST(CliJsonWriterTest, DeepNestingKeepsItsIndent) {
    // At four blanks a level, the innermost number is indented by 160.
    constexpr int kDepth = 40;
    std::ostringstream out;
    JsonWriter json(out);
    for (int level = 0; level < kDepth; ++level) {
        json.BeginArray();
        json.Int(level);
    }
    for (int level = 0; level < kDepth; ++level)
        json.EndArray();

    // Built from the inside out: [39], then [38, [39]], and so on to level 0, the same nesting
    // that the loop above opens from the outside.
    QJsonArray reference{kDepth - 1};
    for (int level = kDepth - 2; level >= 0; --level)
        reference = QJsonArray{level, reference};
    EXPECT_EQ(out.str(), QtText(reference));
}

// Texts far beyond the writer's pieces, and a single string longer than all of them.
TEST(CliJsonWriterTest, LongTextsReachTheStreamWhole) {
    const std::string line = "Fмднф1=(-X3•-X1)V(\"X2\"•X1)\t";
    const std::string longLine(300000, 'x');
    std::ostringstream out;
    JsonWriter json(out);
    QJsonArray reference;
    json.BeginArray();
    // The line's 35 bytes take 46 in the output, with three escapes, two quotes, four blanks, a
    // comma and a line end, so this loop alone makes 920000 bytes.
    for (int i = 0; i < 20000; ++i) {
        json.String(line);
        reference.append(QString::fromStdString(line));
    }
    json.String(longLine);
    reference.append(QString::fromStdString(longLine));
    json.EndArray();
    EXPECT_EQ(out.str(), QtText(reference));
}

}  // namespace
}  // namespace bulex::cli
