#include "pla_input.h"

#include <cassert>

#include "cli_failure.h"
#include "common/pla_reader.h"
#include "engine/typed_names.h"
#include "i18n/translation.h"

namespace bulex::cli {
namespace {

std::size_t ChosenOutput(const PlaFunction& function, const CliOptions& options,
                         const std::string& label) {
    const std::size_t outputs = function.outputs.size();
    if (!options.output) {
        if (outputs == 1)
            return 0;
        throw UsageError(WithArguments(
            BULEX_TR("CliUsage", "%1: выходов %2; выберите один: --output N, от 1 до %2"),
            {label, std::to_string(outputs)}));
    }
    if (*options.output > outputs)
        throw UsageError(
            outputs == 1
                ? WithArguments(BULEX_TR("CliUsage", "%1: выход один; --output принимает только 1"),
                                {label})
                : WithArguments(
                      BULEX_TR("CliUsage", "%1: выходов %2; --output принимает от 1 до %2"),
                      {label, std::to_string(outputs)}));
    return *options.output - 1;
}

// The labels as typed names, numbered names without them.
FunctionLine NamedLine(const PlaFunction& function, std::string values) {
    FunctionLine line;
    line.n = function.n;
    line.values = std::move(values);
    line.namingMode = function.inputNames.empty() ? NamingMode::Numbered : NamingMode::Typed;
    line.namesText = JoinTypedNames(function.inputNames);
    return line;
}

}  // namespace

PlaFunction ReadPlaFile(const std::string& file, std::istream& standardInput) {
    const std::string label = InputLabel(file);
    std::optional<std::string> bytes;
    if (file == "-") {
        bytes = ReadPlaBytes(standardInput);
    } else {
        std::ifstream in = OpenInputFile(file);
        bytes = ReadPlaBytes(in);
    }
    if (!bytes)
        throw InputError(WithArguments(BULEX_TR("CliFiles", "%1: не удаётся прочитать"), {label}));
    PlaReadResult read = ReadPla(*bytes);
    if (!read.function)
        throw InputError(label + ": " + read.error.message);
    return std::move(*read.function);
}

CliFunction LoadPlaFunction(const CliOptions& options, std::istream& standardInput) {
    assert(options.file && options.pla);
    const std::string label = InputLabel(*options.file);
    PlaFunction function = ReadPlaFile(*options.file, standardInput);
    const std::size_t output = ChosenOutput(function, options, label);
    if (options.naming == NamingChoice::FromInput)
        RefuseUnreadableNames(function.inputNames, label + ": .ilb", false);
    const FunctionLine line = NamedLine(function, std::move(function.outputs[output]));
    CliFunction loaded{line.n, line.values, ChooseNames(line, options, label)};
    if (!function.outputNames.empty())
        loaded.outputName = function.outputNames[output];
    return loaded;
}

}  // namespace bulex::cli
