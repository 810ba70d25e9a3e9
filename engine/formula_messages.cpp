#include "formula_messages.h"

#include <string>

namespace bulex {
namespace {

std::string Quoted(std::string_view text) {
    return "«" + std::string(text) + "»";
}

std::string At(int position) {
    return " в позиции " + std::to_string(position);
}

}  // namespace

FormulaError UnknownCharacter(std::string_view character, int position) {
    return {"Непонятный символ " + Quoted(character) + At(position) + ".", position};
}

FormulaError UnknownName(std::string_view name, int position) {
    return {"Имя " + Quoted(name) + " не входит в аргументы.", position};
}

FormulaError SharedName(std::string_view name, int position) {
    return {"Имя " + Quoted(name) + " носят несколько аргументов.", position};
}

FormulaError EmptyFormula(int position) {
    return {"Формула пуста.", position};
}

FormulaError MissingOperandBefore(std::string_view sign, int position) {
    return {"Перед знаком " + Quoted(sign) + At(position) + " нет операнда.", position};
}

FormulaError MissingOperandAfter(std::string_view sign, int position) {
    return {"После знака " + Quoted(sign) + At(position) + " нет операнда.", position};
}

FormulaError MissingOperandInBrackets(int openPosition) {
    return {"После открывающей скобки" + At(openPosition) + " нет операнда.", openPosition};
}

FormulaError EmptyBrackets(int openPosition) {
    return {"Пустые скобки" + At(openPosition) + ".", openPosition};
}

FormulaError MissingClosingBracket(int openPosition) {
    return {"Не хватает закрывающей скобки.", openPosition};
}

FormulaError ExtraClosingBracket(int position) {
    return {"Лишняя закрывающая скобка" + At(position) + ".", position};
}

FormulaError MissingSign(std::string_view next, int position) {
    return {"Не хватает знака операции перед " + Quoted(next) + At(position) + ".", position};
}

FormulaError NestedTooDeep(int openPosition) {
    return {"Слишком глубокое вложение скобок" + At(openPosition) + ".", openPosition};
}

}  // namespace bulex
