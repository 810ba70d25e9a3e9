#include "pla_messages.h"

#include <string>

namespace bulex {
namespace {

std::string Quoted(std::string_view text) {
    return "«" + std::string(text) + "»";
}

PlaError OnLine(int line, const std::string& text) {
    return {"Строка " + std::to_string(line) + ": " + text + ".", line};
}

// The end of a refusal of what is not a function of binary arguments.
constexpr const char* kOnlyBinary = "Булекс не минимизирует, только функции двоичных аргументов";

}  // namespace

PlaError FileTooLarge(std::size_t maxBytes) {
    return {"Файл длиннее " + std::to_string(maxBytes >> 20) +
                " МиБ: функция до восьми аргументов столько места не занимает.",
            0};
}

PlaError ControlCharacter(int line) {
    return OnLine(line, "управляющий символ — это не текстовый файл PLA");
}

PlaError UnknownEncoding(int line) {
    return OnLine(line, "текст не в кодировке UTF-8 и не в Windows-1251");
}

PlaError UnknownKeyword(std::string_view keyword, int line) {
    return OnLine(line, "неизвестное ключевое слово " + Quoted(keyword) +
                            "; читаются .i, .o, .ilb, .ob, .p, .type и .e");
}

PlaError RepeatedKeyword(std::string_view keyword, int line, int firstLine) {
    return OnLine(line, "ключевое слово " + Quoted(keyword) + " уже стояло в строке " +
                            std::to_string(firstLine));
}

PlaError NumberExpected(std::string_view keyword, std::string_view found, int line) {
    if (found.empty())
        return OnLine(line, "после " + Quoted(keyword) + " должно стоять число");
    return OnLine(
        line, "после " + Quoted(keyword) + " должно стоять одно число, а стоит " + Quoted(found));
}

PlaError InputCountOutOfRange(std::string_view count, int maxInputs, int line) {
    return OnLine(line, "число входов — " + std::string(count) +
                            ", а Булекс минимизирует функции от 1 до " + std::to_string(maxInputs) +
                            " аргументов");
}

PlaError OutputCountOutOfRange(std::string_view count, int maxOutputs, int line) {
    return OnLine(line, "число выходов — " + std::string(count) + ", а их должно быть от 1 до " +
                            std::to_string(maxOutputs));
}

PlaError CountMissingBefore(std::string_view what, std::string_view missing, int line) {
    const std::string before = what.empty() ? std::string("куба") : Quoted(what);
    return OnLine(line, Quoted(missing) + " должно стоять раньше " + before);
}

PlaError NameCountMismatch(std::string_view keyword, std::size_t names, int count, int line) {
    const char* counted = keyword == ".ilb" ? ", а входов — " : ", а выходов — ";
    return OnLine(line, "в " + Quoted(keyword) + " имён — " + std::to_string(names) + counted +
                            std::to_string(count));
}

PlaError UnknownType(std::string_view type, int line) {
    const std::string kinds = "f, fd, fr, fdr, r или dr";
    if (type.empty())
        return OnLine(line, "после «.type» должен стоять тип: " + kinds);
    return OnLine(line, "неизвестный тип " + Quoted(type) + "; тип бывает " + kinds);
}

PlaError TypeAfterCubes(int line) {
    return OnLine(line, "«.type» должно стоять раньше кубов");
}

PlaError CubeLengthMismatch(std::size_t symbols, int inputs, int outputs, int line) {
    return OnLine(line, "в кубе знаков — " + std::to_string(symbols) + ", а должно быть " +
                            std::to_string(inputs + outputs) + ": входов — " +
                            std::to_string(inputs) + ", выходов — " + std::to_string(outputs));
}

PlaError BadInputSymbol(std::string_view symbol, int input, int line) {
    return OnLine(line, "знак " + Quoted(symbol) + " на месте входа " + std::to_string(input) +
                            "; входы пишутся знаками 0, 1, - и 2");
}

PlaError BadOutputSymbol(std::string_view symbol, int output, int line) {
    return OnLine(line, "знак " + Quoted(symbol) + " на месте выхода " + std::to_string(output) +
                            "; выходы пишутся знаками 0, 1, -, ~, 2, 3 и 4");
}

PlaError MultipleValuedKeyword(std::string_view keyword, int line) {
    return OnLine(line, Quoted(keyword) + " описывает многозначные переменные — такие функции " +
                            kOnlyBinary);
}

PlaError StateMachineKeyword(std::string_view keyword, int line) {
    return OnLine(line, Quoted(keyword) + " описывает конечный автомат — автоматы " + kOnlyBinary);
}

PlaError StateTransition(std::string_view from, std::string_view to, int line) {
    return OnLine(line, "куб описывает переход конечного автомата из " + Quoted(from) + " в " +
                            Quoted(to) + " — автоматы " + kOnlyBinary);
}

PlaError ContradictoryValues(int set, std::string_view digits, int output, char value, int line,
                             int otherLine) {
    const char other = value == '1' ? '0' : '1';
    return OnLine(line, "на наборе " + std::to_string(set) + " (" + std::string(digits) +
                            ") выход " + std::to_string(output) + " равен " + value +
                            ", а в строке " + std::to_string(otherLine) + " — " + other);
}

PlaError ProductCountMismatch(std::string_view declared, std::size_t cubes, int line) {
    return OnLine(line, "в «.p» указано " + std::string(declared) + ", а кубов в файле — " +
                            std::to_string(cubes));
}

PlaError KeywordMissing(std::string_view keyword, int lastLine) {
    return OnLine(lastLine, "файл кончился, а " + Quoted(keyword) + " в нём так и не было");
}

}  // namespace bulex
