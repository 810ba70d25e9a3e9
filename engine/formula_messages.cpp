#include "formula_messages.h"

#include <string>

#include "i18n/translation.h"
#include "utf8_text.h"

namespace bulex {
namespace {

// A fault that spans `text` from `position`.
FormulaError Spanning(std::string message, std::string_view text, int position) {
    // The length counts characters, not bytes, to match the unit of `position`: a name of two
    // Cyrillic letters takes four bytes in UTF-8 but has length 2.
    return {std::move(message), position, CharacterCount(text)};
}

std::string Number(int position) {
    return std::to_string(position);
}

}  // namespace

FormulaError UnknownCharacter(std::string_view character, int position) {
    return Spanning(WithArguments(BULEX_TR("Formula", "Непонятный символ «%1» в позиции %2."),
                                  {character, Number(position)}),
                    character, position);
}

FormulaError UnknownName(std::string_view name, int position) {
    return Spanning(WithArguments(BULEX_TR("Formula", "Имя «%1» не входит в аргументы."), {name}),
                    name, position);
}

FormulaError SharedName(std::string_view name, int position) {
    return Spanning(
        WithArguments(BULEX_TR("Formula", "Имя «%1» носят несколько аргументов."), {name}), name,
        position);
}

FormulaError EmptyFormula(int position) {
    return {BULEX_TR("Formula", "Формула пуста."), position, 0};
}

FormulaError MissingOperandBefore(std::string_view sign, int position) {
    return Spanning(
        WithArguments(BULEX_TR("Formula", "Перед знаком «%1» в позиции %2 нет операнда."),
                      {sign, Number(position)}),
        sign, position);
}

FormulaError MissingOperandAfter(std::string_view sign, int position) {
    return Spanning(
        WithArguments(BULEX_TR("Formula", "После знака «%1» в позиции %2 нет операнда."),
                      {sign, Number(position)}),
        sign, position);
}

FormulaError MissingOperandInBrackets(int openPosition) {
    return {
        WithArguments(BULEX_TR("Formula", "После открывающей скобки в позиции %1 нет операнда."),
                      {Number(openPosition)}),
        openPosition};
}

FormulaError EmptyBrackets(int openPosition) {
    return {
        WithArguments(BULEX_TR("Formula", "Пустые скобки в позиции %1."), {Number(openPosition)}),
        openPosition};
}

FormulaError MissingClosingBracket(int openPosition) {
    return {BULEX_TR("Formula", "Не хватает закрывающей скобки."), openPosition};
}

FormulaError ExtraClosingBracket(int position) {
    return {WithArguments(BULEX_TR("Formula", "Лишняя закрывающая скобка в позиции %1."),
                          {Number(position)}),
            position};
}

FormulaError MissingSign(std::string_view next, int position) {
    return Spanning(
        WithArguments(BULEX_TR("Formula", "Не хватает знака операции перед «%1» в позиции %2."),
                      {next, Number(position)}),
        next, position);
}

FormulaError NestedTooDeep(int openPosition) {
    return {WithArguments(BULEX_TR("Formula", "Слишком глубокое вложение скобок в позиции %1."),
                          {Number(openPosition)}),
            openPosition};
}

}  // namespace bulex
