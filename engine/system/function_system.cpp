#include "function_system.h"

#include "i18n/translation.h"

#include <set>

namespace bulex {

std::optional<std::string> SystemFault(const FunctionSystem& system, int maxOutputs) {
    if (system.n < 1 || system.n > 8)
        return BULEX_TR("System", "Число аргументов системы должно быть от 1 до 8.");
    const int outputs = system.OutputCount();
    if (outputs == 0)
        return BULEX_TR("System", "В системе нет ни одного выхода.");
    if (outputs > maxOutputs)
        return WithArguments(BULEX_TR("System", "В системе выходов — %1, а можно не более %2."),
                             {std::to_string(outputs), std::to_string(maxOutputs)});
    const std::size_t sets = std::size_t{1} << system.n;
    for (int o = 0; o < outputs; ++o) {
        const std::string& column = system.outputs[static_cast<std::size_t>(o)];
        const std::string which = std::to_string(o + 1);
        if (column.size() != sets)
            return WithArguments(
                BULEX_TR("System", "Столбец выхода %1 содержит %2 значений, а должен — %3."),
                {which, std::to_string(column.size()), std::to_string(sets)});
        if (column.find_first_not_of("01-") != std::string::npos)
            return WithArguments(
                BULEX_TR("System", "Столбец выхода %1 содержит знак, отличный от «0», «1» и «-»."),
                {which});
    }
    if (static_cast<int>(system.names.size()) != system.n)
        return WithArguments(BULEX_TR("System", "Имён аргументов — %1, а аргументов — %2."),
                             {std::to_string(system.names.size()), std::to_string(system.n)});
    if (static_cast<int>(system.outputNames.size()) != outputs)
        return WithArguments(BULEX_TR("System", "Имён выходов — %1, а выходов — %2."),
                             {std::to_string(system.outputNames.size()), std::to_string(outputs)});
    std::set<std::string> seen;
    for (const std::string& name : system.outputNames) {
        if (name.empty())
            return BULEX_TR("System", "У выхода нет имени.");
        if (!seen.insert(name).second)
            return WithArguments(BULEX_TR("System", "Имя «%1» носят несколько выходов."), {name});
    }
    return std::nullopt;
}

std::vector<std::string> NumberedOutputNames(int outputs) {
    std::vector<std::string> names;
    for (int o = 1; o <= outputs; ++o)
        names.push_back("F" + std::to_string(o));
    return names;
}

FunctionSystem NegatedSystem(FunctionSystem system) {
    for (std::string& column : system.outputs) {
        for (char& value : column) {
            if (value == '0')
                value = '1';
            else if (value == '1')
                value = '0';
        }
    }
    return system;
}

}  // namespace bulex
