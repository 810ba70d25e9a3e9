/*
 * Builds the Russian sentences for formula faults, each with the position and length to mark in
 * the input. Faults of a sign or name go through Spanning, which takes the length from the quoted
 * text; bracket faults give only a position and keep FormulaError's default length of 1.
 */
#include "formula_messages.h"

#include <string>

#include "utf8_text.h"

namespace bulex {
namespace {

std::string Quoted(std::string_view text) {
    return "«" + std::string(text) + "»";
}

// The leading blank lets callers append this straight after a word.
std::string At(int position) {
    return " в позиции " + std::to_string(position);
}

// A fault that spans `text` from `position`.
FormulaError Spanning(std::string message, std::string_view text, int position) {
    // The length counts characters, not bytes, to match the unit of `position`: a name of two
    // Cyrillic letters takes four bytes in UTF-8 but has length 2.
    return {std::move(message), position, CharacterCount(text)};
}

}  // namespace

FormulaError UnknownCharacter(std::string_view character, int position) {
    return Spanning("Непонятный символ " + Quoted(character) + At(position) + ".", character,
                    position);
}

FormulaError UnknownName(std::string_view name, int position) {
    return Spanning("Имя " + Quoted(name) + " не входит в аргументы.", name, position);
}

FormulaError SharedName(std::string_view name, int position) {
    return Spanning("Имя " + Quoted(name) + " носят несколько аргументов.", name, position);
}

FormulaError EmptyFormula(int position) {
    // Length 0, since there is no character to mark.
    return {"Формула пуста.", position, 0};
}

FormulaError MissingOperandBefore(std::string_view sign, int position) {
    return Spanning("Перед знаком " + Quoted(sign) + At(position) + " нет операнда.", sign,
                    position);
}

FormulaError MissingOperandAfter(std::string_view sign, int position) {
    return Spanning("После знака " + Quoted(sign) + At(position) + " нет операнда.", sign,
                    position);
}

FormulaError MissingOperandInBrackets(int openPosition) {
    return {"После открывающей скобки" + At(openPosition) + " нет операнда.", openPosition};
}

FormulaError EmptyBrackets(int openPosition) {
    return {"Пустые скобки" + At(openPosition) + ".", openPosition};
}

FormulaError MissingClosingBracket(int openPosition) {
    // Points at the bracket left open, as the place where the closing one belongs cannot be told.
    return {"Не хватает закрывающей скобки.", openPosition};
}

FormulaError ExtraClosingBracket(int position) {
    return {"Лишняя закрывающая скобка" + At(position) + ".", position};
}

FormulaError MissingSign(std::string_view next, int position) {
    return Spanning("Не хватает знака операции перед " + Quoted(next) + At(position) + ".", next,
                    position);
}

FormulaError NestedTooDeep(int openPosition) {
    return {"Слишком глубокое вложение скобок" + At(openPosition) + ".", openPosition};
}

}  // namespace bulex
