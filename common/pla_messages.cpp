#include "pla_messages.h"

#include <string>
#include <vector>

#include "i18n/translation.h"

namespace bulex {
namespace {

// A fault of line `line`: `pattern` gives the line as %1, `arguments` as %2 on.
PlaError OnLine(int line, const char* pattern, std::initializer_list<std::string_view> arguments) {
    const std::string number = std::to_string(line);
    std::vector<std::string_view> all{number};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return {WithArguments(pattern, all), line};
}

}  // namespace

PlaError FileTooLarge(std::size_t maxBytes) {
    return {WithArguments(
                BULEX_TR(
                    "Pla",
                    "Файл длиннее %1 МиБ: функция до восьми аргументов столько места не занимает."),
                {std::to_string(maxBytes >> 20)}),
            0};
}

PlaError ControlCharacter(int line) {
    return OnLine(
        line, BULEX_TR("Pla", "Строка %1: управляющий символ — это не текстовый файл PLA."), {});
}

PlaError UnknownEncoding(int line) {
    return OnLine(
        line, BULEX_TR("Pla", "Строка %1: текст не в кодировке UTF-8 и не в Windows-1251."), {});
}

PlaError UnknownKeyword(std::string_view keyword, int line) {
    return OnLine(line,
                  BULEX_TR("Pla",
                           "Строка %1: неизвестное ключевое слово «%2»; читаются .i, .o, .ilb, "
                           ".ob, .p, .type и .e."),
                  {keyword});
}

PlaError RepeatedKeyword(std::string_view keyword, int line, int firstLine) {
    return OnLine(line, BULEX_TR("Pla", "Строка %1: ключевое слово «%2» уже стояло в строке %3."),
                  {keyword, std::to_string(firstLine)});
}

PlaError NumberExpected(std::string_view keyword, std::string_view found, int line) {
    if (found.empty())
        return OnLine(line, BULEX_TR("Pla", "Строка %1: после «%2» должно стоять число."),
                      {keyword});
    return OnLine(line,
                  BULEX_TR("Pla", "Строка %1: после «%2» должно стоять одно число, а стоит «%3»."),
                  {keyword, found});
}

PlaError InputCountOutOfRange(std::string_view count, int maxInputs, int line) {
    return OnLine(
        line,
        BULEX_TR(
            "Pla",
            "Строка %1: число входов — %2, а Булекс минимизирует функции от 1 до %3 аргументов."),
        {count, std::to_string(maxInputs)});
}

PlaError OutputCountOutOfRange(std::string_view count, int maxOutputs, int line) {
    return OnLine(line,
                  BULEX_TR("Pla", "Строка %1: число выходов — %2, а их должно быть от 1 до %3."),
                  {count, std::to_string(maxOutputs)});
}

PlaError CountMissingBefore(std::string_view what, std::string_view missing, int line) {
    if (what.empty())
        return OnLine(line, BULEX_TR("Pla", "Строка %1: «%2» должно стоять раньше куба."),
                      {missing});
    return OnLine(line, BULEX_TR("Pla", "Строка %1: «%2» должно стоять раньше «%3»."),
                  {missing, what});
}

PlaError NameCountMismatch(std::string_view keyword, std::size_t names, int count, int line) {
    const std::string named = std::to_string(names);
    const std::string counted = std::to_string(count);
    if (keyword == ".ilb")
        return OnLine(line, BULEX_TR("Pla", "Строка %1: в «%2» имён — %3, а входов — %4."),
                      {keyword, named, counted});
    return OnLine(line, BULEX_TR("Pla", "Строка %1: в «%2» имён — %3, а выходов — %4."),
                  {keyword, named, counted});
}

PlaError UnknownType(std::string_view type, int line) {
    if (type.empty())
        return OnLine(
            line,
            BULEX_TR("Pla",
                     "Строка %1: после «.type» должен стоять тип: f, fd, fr, fdr, r или dr."),
            {});
    return OnLine(
        line,
        BULEX_TR("Pla", "Строка %1: неизвестный тип «%2»; тип бывает f, fd, fr, fdr, r или dr."),
        {type});
}

PlaError TypeAfterCubes(int line) {
    return OnLine(line, BULEX_TR("Pla", "Строка %1: «.type» должно стоять раньше кубов."), {});
}

PlaError CubeLengthMismatch(std::size_t symbols, int inputs, int outputs, int line) {
    return OnLine(
        line,
        BULEX_TR("Pla",
                 "Строка %1: в кубе знаков — %2, а должно быть %3: входов — %4, выходов — %5."),
        {std::to_string(symbols), std::to_string(inputs + outputs), std::to_string(inputs),
         std::to_string(outputs)});
}

PlaError BadInputSymbol(std::string_view symbol, int input, int line) {
    return OnLine(
        line,
        BULEX_TR("Pla",
                 "Строка %1: знак «%2» на месте входа %3; входы пишутся знаками 0, 1, - и 2."),
        {symbol, std::to_string(input)});
}

PlaError BadOutputSymbol(std::string_view symbol, int output, int line) {
    return OnLine(line,
                  BULEX_TR("Pla",
                           "Строка %1: знак «%2» на месте выхода %3; выходы пишутся знаками 0, 1, "
                           "-, ~, 2, 3 и 4."),
                  {symbol, std::to_string(output)});
}

PlaError MultipleValuedKeyword(std::string_view keyword, int line) {
    return OnLine(line,
                  BULEX_TR("Pla",
                           "Строка %1: «%2» описывает многозначные переменные — такие функции "
                           "Булекс не минимизирует, только функции двоичных аргументов."),
                  {keyword});
}

PlaError StateMachineKeyword(std::string_view keyword, int line) {
    return OnLine(line,
                  BULEX_TR("Pla",
                           "Строка %1: «%2» описывает конечный автомат — автоматы Булекс не "
                           "минимизирует, только функции двоичных аргументов."),
                  {keyword});
}

PlaError StateTransition(std::string_view from, std::string_view to, int line) {
    return OnLine(line,
                  BULEX_TR("Pla",
                           "Строка %1: куб описывает переход конечного автомата из «%2» в «%3» — "
                           "автоматы Булекс не минимизирует, только функции двоичных аргументов."),
                  {from, to});
}

PlaError ContradictoryValues(int set, std::string_view digits, int output, char value, int line,
                             int otherLine) {
    const std::string given(1, value);
    const std::string other(1, value == '1' ? '0' : '1');
    return OnLine(
        line,
        BULEX_TR("Pla", "Строка %1: на наборе %2 (%3) выход %4 равен %5, а в строке %6 — %7."),
        {std::to_string(set), digits, std::to_string(output), given, std::to_string(otherLine),
         other});
}

PlaError ProductCountMismatch(std::string_view declared, std::size_t cubes, int line) {
    return OnLine(line, BULEX_TR("Pla", "Строка %1: в «.p» указано %2, а кубов в файле — %3."),
                  {declared, std::to_string(cubes)});
}

PlaError KeywordMissing(std::string_view keyword, int lastLine) {
    return OnLine(lastLine,
                  BULEX_TR("Pla", "Строка %1: файл кончился, а «%2» в нём так и не было."),
                  {keyword});
}

}  // namespace bulex
