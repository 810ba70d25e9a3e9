#include "pla_input.h"

#include <cassert>

#include "cli_failure.h"
#include "common/pla_reader.h"
#include "engine/typed_names.h"

namespace bulex::cli {
namespace {

std::string OutputCount(std::size_t outputs) {
    return std::to_string(outputs) + (outputs == 1 ? " output" : " outputs");
}

std::size_t ChosenOutput(const PlaFunction& function, const CliOptions& options,
                         const std::string& label) {
    const std::size_t outputs = function.outputs.size();
    if (!options.output) {
        if (outputs == 1)
            return 0;
        throw UsageError(label + " has " + OutputCount(outputs) +
                         ": choose one with --output N, from 1 to " + std::to_string(outputs));
    }
    if (*options.output > outputs)
        throw UsageError(label + " has " + OutputCount(outputs) + "; --output takes 1 to " +
                         std::to_string(outputs));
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
        throw InputError(label + ": cannot be read");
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
