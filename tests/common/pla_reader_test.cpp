#include "common/pla_reader.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/common/test_case_name.h"

namespace bulex {
namespace {

using Names = std::vector<std::string>;

// One accepted text and all that the reader should return for it. Spell out the whole result for a
// new case, since the test compares every field but the label and the text.
struct GoodFile {
    const char* label;
    std::string text;
    // The number of inputs. It fixes the length of each string in outputs at 2^n characters: 8 for
    // three inputs, 256 for eight.
    int n;
    // Stays empty when the text has no .ilb, as no names are made up for the inputs. Names are
    // expected in UTF-8 even when the file has them in Windows-1251.
    Names inputNames;
    Names outputNames;
    std::vector<std::string> outputs;  // per output, set 0 first
};

class PlaReadTest : public ::testing::TestWithParam<GoodFile> {};

TEST_P(PlaReadTest, ReadsEveryOutputAsItsValueColumn) {
    const GoodFile& c = GetParam();
    const PlaReadResult result = ReadPla(c.text);
    // Has to be an ASSERT, because the lines below dereference function. The reader's own message
    // goes to the log and tells why a good text was refused.
    ASSERT_TRUE(result.function) << result.error.message;
    EXPECT_EQ(result.function->n, c.n);
    EXPECT_EQ(result.function->inputNames, c.inputNames);
    EXPECT_EQ(result.function->outputNames, c.outputNames);
    // Compares whole vectors, so a missing or extra output fails the case as well as a wrong
    // value.
    EXPECT_EQ(result.function->outputs, c.outputs);
}

INSTANTIATE_TEST_SUITE_P(
    Files, PlaReadTest,
    ::testing::Values(
        GoodFile{"labelled, default type fd",
                 "# a comment\n.i 3\n.o 1\n.ilb a b c\n.ob F\n.p 2\n1-0 1\n011 -\n.e\n",
                 3,
                 {"a", "b", "c"},
                 {"F"},
                 {"000-1010" /* a•-c, don't care at 011 */}},
        GoodFile{"2 is the don't-care symbol",
                 ".i 2\n.o 1\n.type fd\n21 1\n00 2\n",
                 2,
                 {},
                 {},
                 {"-101"}},
        GoodFile{"type f: only the ON-set",
                 ".i 2\n.o 1\n.type f\n1- 1\n-1 -\n00 0\n",
                 2,
                 {},
                 {},
                 {"0011"}},
        GoodFile{"type fr: unplaced sets do not matter, - says nothing",
                 ".i 2\n.o 1\n.type fr\n11 1\n00 0\n-1 -\n",
                 2,
                 {},
                 {},
                 {"0--1"}},
        GoodFile{"type fdr with ~, two outputs",
                 ".i 2\n.o 2\n.type fdr\n11 1~\n00 0-\n01 -1\n10 ~0\n",
                 2,
                 {},
                 {},
                 {"0--1", "-10-"}},
        GoodFile{"type r: unplaced sets are ones, 1 says nothing",
                 ".i 2\n.o 1\n.type r\n0- 0\n00 1\n",
                 2,
                 {},
                 {},
                 {"0011"}},
        GoodFile{"type dr", ".i 2\n.o 1\n.type dr\n00 0\n11 -\n", 2, {}, {}, {"011-"}},
        GoodFile{"a don't-care cube wins over the ON-set",
                 ".i 2\n.o 1\n1- 1\n11 -\n",
                 2,
                 {},
                 {},
                 {"001-"}},
        GoodFile{"three named outputs",
                 ".i 2\n.o 3\n.ob x y z\n01 100\n1- 011\n11 ~-1\n",
                 2,
                 {},
                 {"x", "y", "z"},
                 {"0100", "001-", "0011"}},
        GoodFile{"blanks, CR LF, byte-order mark, .end and what follows it",
                 "\xEF\xBB\xBF  .i 2\r\n.o\t1\r\n  0 1  1  \r\n.end\r\n.mv 3\r\n\x01\r\n",
                 2,
                 {},
                 {},
                 {"0100"}},
        GoodFile{"CR line ends, no end at the last line", ".i 1\r.o 1\r1 1", 1, {}, {}, {"01"}},
        GoodFile{"inputs and outputs written together",
                 ".i 2\n.o 2\n0110\n",
                 2,
                 {},
                 {},
                 {"0100", "0000"}},
        GoodFile{"Windows-1251 names",
                 ".i 2\n.o 1\n.ilb \xE0 \xE1\n11 1\n",
                 2,
                 {"а", "б"},
                 {},
                 {"0001"}},
        GoodFile{"UTF-8 names, keywords in any order",
                 ".o 1\n.type f\n.i 2\n11 1\n.ilb вх1 вх2\n.p 1\n",
                 2,
                 {"вх1", "вх2"},
                 {},
                 {"0001"}},
        GoodFile{"no cubes", ".i 2\n.o 1\n.p 0\n", 2, {}, {}, {"0000"}},
        GoodFile{"type fd: 0 says nothing, - is don't care",
                 ".i 2\n.o 1\n.type fd\n1- 1\n11 0\n0- -\n",
                 2,
                 {},
                 {},
                 {"--11"}},
        GoodFile{"| between the planes and between any positions",
                 ".i 3\n.o 2\n10-|10\n0|1|1 | 0|1\n",
                 3,
                 {},
                 {},
                 {"00001100", "00010000"}},
        GoodFile{"a comment after a complete cube",
                 ".i 3\n.o 1\n212 1 # a benchmark's note\n000 1#tight\n",
                 3,
                 {},
                 {},
                 {"10110011" /* X2, and set 0 */}},
        GoodFile{"4 stands for 1 and 3 for ~ among the outputs",
                 ".i 1\n.o 2\n.type fr\n1 43\n0 30\n",
                 1,
                 {},
                 {},
                 {"-1", "0-"}},
        GoodFile{"eight inputs",
                 ".i 8\n.o 1\n1------- 1\n",
                 8,
                 {},
                 {},
                 {std::string(128, '0') + std::string(128, '1')}}),
    test::ByLabel());

struct BadFile {
    const char* label;
    std::string text;
    int line;
    std::string message;
};

class PlaRefuseTest : public ::testing::TestWithParam<BadFile> {};

// A refusal gives no function at all, not a partly read one. The message is compared to the
// letter, so any rewording in the reader has to be repeated in the table.
TEST_P(PlaRefuseTest, RefusesWithItsLineAndReason) {
    const BadFile& c = GetParam();
    const PlaReadResult result = ReadPla(c.text);
    EXPECT_FALSE(result.function);
    EXPECT_EQ(result.error.line, c.line);
    EXPECT_EQ(result.error.message, c.message);
}

const std::string kHead = ".i 2\n.o 1\n";

INSTANTIATE_TEST_SUITE_P(
    Files, PlaRefuseTest,
    ::testing::Values(
        BadFile{"empty file", "", 1, "Строка 1: файл кончился, а «.i» в нём так и не было."},
        BadFile{"no .o", ".i 2\n# only this\n", 2,
                "Строка 2: файл кончился, а «.o» в нём так и не было."},
        BadFile{"multiple-valued variables", kHead + ".mv 3 0 2 2\n", 3,
                "Строка 3: «.mv» описывает многозначные переменные — такие функции Булекс не "
                "минимизирует, только функции двоичных аргументов."},
        BadFile{"a symbolic variable", kHead + ".symbolic a b ; x y ;\n", 3,
                "Строка 3: «.symbolic» описывает многозначные переменные — такие функции "
                "Булекс не минимизирует, только функции двоичных аргументов."},
        BadFile{"a state machine of espresso", ".kiss\n", 1,
                "Строка 1: «.kiss» описывает конечный автомат — автоматы Булекс не "
                "минимизирует, только функции двоичных аргументов."},
        BadFile{"a KISS2 state machine", ".i 1\n.o 1\n.p 2\n.s 2\n.r st0\n0 st0 st1 1\n", 4,
                "Строка 4: «.s» описывает конечный автомат — автоматы Булекс не минимизирует, "
                "только функции двоичных аргументов."},
        BadFile{"a state machine's transition", ".i 2\n.o 1\n1- st0 st1 0\n", 3,
                "Строка 3: куб описывает переход конечного автомата из «st0» в «st1» — автоматы "
                "Булекс не минимизирует, только функции двоичных аргументов."},
        BadFile{"states written as digits are a cube too long", ".i 1\n.o 1\n0 1 0 1\n", 3,
                "Строка 3: в кубе знаков — 4, а должно быть 2: входов — 1, выходов — 1."},
        BadFile{"keyword in capitals", ".I 2\n", 1,
                "Строка 1: неизвестное ключевое слово «.I»; читаются .i, .o, .ilb, .ob, .p, "
                ".type и .e."},
        BadFile{"repeated .i", kHead + "01 1\n.i 2\n", 4,
                "Строка 4: ключевое слово «.i» уже стояло в строке 1."},
        BadFile{"count in words", ".i two\n", 1,
                "Строка 1: после «.i» должно стоять одно число, а стоит «two»."},
        BadFile{"count missing", ".i 2\n.o\n", 2, "Строка 2: после «.o» должно стоять число."},
        BadFile{"two counts", ".i 2 3\n", 1,
                "Строка 1: после «.i» должно стоять одно число, а стоит «2 3»."},
        BadFile{"nine inputs", ".i 9\n", 1,
                "Строка 1: число входов — 9, а Булекс минимизирует функции от 1 до 8 "
                "аргументов."},
        BadFile{"no inputs", ".i 0\n", 1,
                "Строка 1: число входов — 0, а Булекс минимизирует функции от 1 до 8 "
                "аргументов."},
        BadFile{"a count past every integer", ".i 99999999999999999999\n", 1,
                "Строка 1: число входов — 99999999999999999999, а Булекс минимизирует функции "
                "от 1 до 8 аргументов."},
        BadFile{"no outputs", ".i 2\n.o 0\n", 2,
                "Строка 2: число выходов — 0, а их должно быть от 1 до 1024."},
        BadFile{"too many outputs", ".i 2\n.o 1025\n", 2,
                "Строка 2: число выходов — 1025, а их должно быть от 1 до 1024."},
        BadFile{"labels before the count", ".ilb a b\n.i 2\n", 1,
                "Строка 1: «.i» должно стоять раньше «.ilb»."},
        BadFile{"output labels before the count", ".i 2\n.ob f\n.o 1\n", 2,
                "Строка 2: «.o» должно стоять раньше «.ob»."},
        BadFile{"cube before .i", "01 1\n", 1, "Строка 1: «.i» должно стоять раньше куба."},
        BadFile{"cube before .o", ".i 2\n01 1\n", 2, "Строка 2: «.o» должно стоять раньше куба."},
        BadFile{"too few labels", ".i 3\n.o 1\n.ilb a b\n", 3,
                "Строка 3: в «.ilb» имён — 2, а входов — 3."},
        BadFile{"too many output labels", kHead + ".ob f g\n", 3,
                "Строка 3: в «.ob» имён — 2, а выходов — 1."},
        BadFile{"unknown type", kHead + ".type fx\n", 3,
                "Строка 3: неизвестный тип «fx»; тип бывает f, fd, fr, fdr, r или dr."},
        BadFile{"type missing", kHead + ".type\n", 3,
                "Строка 3: после «.type» должен стоять тип: f, fd, fr, fdr, r или dr."},
        BadFile{"type after the cubes", kHead + "01 1\n.type f\n", 4,
                "Строка 4: «.type» должно стоять раньше кубов."},
        BadFile{"cube too short", ".i 3\n.o 1\n01 1\n", 3,
                "Строка 3: в кубе знаков — 3, а должно быть 4: входов — 3, выходов — 1."},
        BadFile{"cube too long", kHead + "01 10\n", 3,
                "Строка 3: в кубе знаков — 4, а должно быть 3: входов — 2, выходов — 1."},
        BadFile{"x for an absent input", kHead + "0x 1\n", 3,
                "Строка 3: знак «x» на месте входа 2; входы пишутся знаками 0, 1, - и 2."},
        BadFile{"~ among the inputs", kHead + "~1 1\n", 3,
                "Строка 3: знак «~» на месте входа 1; входы пишутся знаками 0, 1, - и 2."},
        BadFile{"a dash that is not a hyphen", kHead + "0– 1\n", 3,
                "Строка 3: знак «–» на месте входа 2; входы пишутся знаками 0, 1, - и 2."},
        BadFile{"bad output symbol", kHead + "01 x\n", 3,
                "Строка 3: знак «x» на месте выхода 1; выходы пишутся знаками 0, 1, -, ~, 2, 3 "
                "и 4."},
        BadFile{"a comment before the cube is complete", kHead + "0 # 1\n", 3,
                "Строка 3: знак «#» на месте входа 2; входы пишутся знаками 0, 1, - и 2."},
        BadFile{"a comment after a cube too long", kHead + "01 10 # c\n", 3,
                "Строка 3: в кубе знаков — 4, а должно быть 3: входов — 2, выходов — 1."},
        BadFile{"| among the keywords' counts", ".i 2|\n", 1,
                "Строка 1: после «.i» должно стоять одно число, а стоит «2|»."},
        BadFile{"1 and 0 on one set", kHead + ".type fr\n1- 1\n11 0\n", 5,
                "Строка 5: на наборе 3 (11) выход 1 равен 0, а в строке 4 — 1."},
        BadFile{"0 and 1 on one set of the second output", ".i 1\n.o 2\n.type fdr\n0 01\n- 00\n", 5,
                "Строка 5: на наборе 0 (0) выход 2 равен 0, а в строке 4 — 1."},
        BadFile{"fewer cubes than .p says", kHead + ".p 2\n01 1\n.e\n01 1\n", 3,
                "Строка 3: в «.p» указано 2, а кубов в файле — 1."},
        BadFile{".p not a number", kHead + ".p many\n", 3,
                "Строка 3: после «.p» должно стоять одно число, а стоит «many»."},
        BadFile{"a control character", kHead + "01\x01 1\n", 3,
                "Строка 3: управляющий символ — это не текстовый файл PLA."},
        BadFile{"a byte neither UTF-8 nor Windows-1251 has", ".i 1\n.ilb \x98\n", 2,
                "Строка 2: текст не в кодировке UTF-8 и не в Windows-1251."},
        BadFile{"too large", std::string(kMaxPlaFileBytes + 1, '#'), 0,
                "Файл длиннее 4 МиБ: функция до восьми аргументов столько места не занимает."}),
    test::ByLabel());

// A stream is read up to one byte past the limit, so a longer file is still told apart.
TEST(PlaReadBytesTest, StopsOneBytePastTheLimit) {
    std::istringstream small(".i 1\n");
    EXPECT_EQ(ReadPlaBytes(small), ".i 1\n");
    // Ten bytes too many tell the possible cuts apart: reading it all would give the limit plus
    // 10, and stopping at the limit would give the limit itself.
    std::istringstream large(std::string(kMaxPlaFileBytes + 10, '#'));
    const std::optional<std::string> bytes = ReadPlaBytes(large);
    // Must hold before bytes is dereferenced. The length expected below is the one that the "too
    // large" case hands to ReadPla, so a stream cut there is still refused.
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), kMaxPlaFileBytes + 1);
}

}  // namespace
}  // namespace bulex
