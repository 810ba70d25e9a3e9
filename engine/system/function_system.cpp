#include "function_system.h"

#include <set>

namespace bulex {

std::optional<std::string> SystemFault(const FunctionSystem& system, int maxOutputs) {
    if (system.n < 1 || system.n > 8)
        return "Число аргументов системы должно быть от 1 до 8.";
    const int outputs = system.OutputCount();
    if (outputs == 0)
        return "В системе нет ни одного выхода.";
    if (outputs > maxOutputs)
        return "В системе выходов — " + std::to_string(outputs) + ", а можно не более " +
               std::to_string(maxOutputs) + ".";
    const std::size_t sets = std::size_t{1} << system.n;
    for (int o = 0; o < outputs; ++o) {
        const std::string& column = system.outputs[static_cast<std::size_t>(o)];
        const std::string which = "Столбец выхода " + std::to_string(o + 1);
        if (column.size() != sets)
            return which + " содержит " + std::to_string(column.size()) + " значений, а должен — " +
                   std::to_string(sets) + ".";
        if (column.find_first_not_of("01-") != std::string::npos)
            return which + " содержит знак, отличный от «0», «1» и «-».";
    }
    if (static_cast<int>(system.names.size()) != system.n)
        return "Имён аргументов — " + std::to_string(system.names.size()) + ", а аргументов — " +
               std::to_string(system.n) + ".";
    if (static_cast<int>(system.outputNames.size()) != outputs)
        return "Имён выходов — " + std::to_string(system.outputNames.size()) + ", а выходов — " +
               std::to_string(outputs) + ".";
    std::set<std::string> seen;
    for (const std::string& name : system.outputNames) {
        if (name.empty())
            return "У выхода нет имени.";
        if (!seen.insert(name).second)
            return "Имя «" + name + "» носят несколько выходов.";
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
