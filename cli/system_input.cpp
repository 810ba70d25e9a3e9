#include "system_input.h"

#include <cassert>

#include "cli_failure.h"
#include "engine/typed_names.h"
#include "function_input.h"
#include "i18n/translation.h"
#include "pla_input.h"

namespace bulex::cli {
namespace {

std::vector<std::string> SplitColumns(const std::string& text) {
    std::vector<std::string> columns;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        columns.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos)
            return columns;
        start = comma + 1;
    }
}

FunctionSystem ValuesSystem(const CliOptions& options) {
    const std::vector<std::string> columns = SplitColumns(*options.values);
    if (columns.size() > static_cast<std::size_t>(kMaxSystemOutputs))
        throw UsageError(WithArguments(
            BULEX_TR("CliUsage", "--values: столбцов %1, а в системе их не больше %2"),
            {std::to_string(columns.size()), std::to_string(kMaxSystemOutputs)}));
    FunctionSystem system;
    FunctionLine first;
    for (std::size_t o = 0; o < columns.size(); ++o) {
        const FunctionLine line = ParseValuesOption(columns[o]);
        if (o == 0)
            first = line;
        else if (line.n != first.n)
            throw UsageError(
                WithArguments(BULEX_TR("CliUsage",
                                       "--values: в столбце %1 значений %2, в столбце 1 — %3; все "
                                       "столбцы системы одной длины"),
                              {std::to_string(o + 1), std::to_string(columns[o].size()),
                               std::to_string(columns[0].size())}));
        system.outputs.push_back(line.values);
    }
    system.n = first.n;
    system.names = ChooseNames(first, options, "--values");
    system.outputNames = NumberedOutputNames(system.OutputCount());
    return system;
}

FunctionSystem PlaSystem(const CliOptions& options, std::istream& standardInput) {
    const std::string label = InputLabel(*options.file);
    PlaFunction function = ReadPlaFile(*options.file, standardInput);
    const std::size_t outputs = function.outputs.size();
    if (outputs > static_cast<std::size_t>(kMaxSystemOutputs))
        throw InputError(
            WithArguments(BULEX_TR("CliFiles", "%1: выходов %2, а в системе их не больше %3"),
                          {label, std::to_string(outputs), std::to_string(kMaxSystemOutputs)}));
    if (options.naming == NamingChoice::FromInput)
        RefuseUnreadableNames(function.inputNames, label + ": .ilb", false);
    FunctionLine line;
    line.n = function.n;
    line.namingMode = function.inputNames.empty() ? NamingMode::Numbered : NamingMode::Typed;
    line.namesText = JoinTypedNames(function.inputNames);
    FunctionSystem system;
    system.n = function.n;
    system.names = ChooseNames(line, options, label);
    system.outputs = std::move(function.outputs);
    // Each output's form is printed under its name.
    for (std::size_t o = 0; o < function.outputNames.size(); ++o) {
        if (const auto fault = NameFault(function.outputNames[o], static_cast<int>(o) + 1))
            throw InputError(label + ": .ob: " + *fault);
    }
    system.outputNames = function.outputNames.empty() ? NumberedOutputNames(system.OutputCount())
                                                      : std::move(function.outputNames);
    if (const std::optional<std::string> fault = SystemFault(system))
        throw InputError(label + ": " + *fault);
    return system;
}

}  // namespace

FunctionSystem LoadSystem(const CliOptions& options, std::istream& standardInput) {
    if (options.values)
        return ValuesSystem(options);
    assert(options.file);
    return PlaSystem(options, standardInput);
}

}  // namespace bulex::cli
