#include "function_input.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cerrno>
#include <filesystem>
#include <fstream>

#include "cli_failure.h"
#include "common/error_reason.h"
#include "common/text_encoding.h"
#include "engine/formula_messages.h"
#include "engine/typed_names.h"
#include "engine/utf8_text.h"
#include "formula_input.h"
#include "i18n/translation.h"
#include "pla_input.h"

namespace bulex::cli {
namespace {

// Bounds the --values length at 2^8 = 256; the refusal in ParseValuesOption spells the same limit
// out in words, so the two must change together.
constexpr int kMaxArguments = 8;

FunctionLine ParseLine(const std::string& label, std::istream& in) {
    const std::optional<std::string> bytes = ReadFunctionFileLine(in);
    if (!bytes)
        throw InputError(WithArguments(BULEX_TR("CliFiles", "%1: не удаётся прочитать"), {label}));
    FunctionLineResult parsed = ParseFunctionLine(*bytes);
    if (!parsed.function)
        throw InputError(label + ": " + parsed.error);
    return std::move(*parsed.function);
}

std::vector<std::string> CheckedCount(std::vector<std::string> names, int n,
                                      const std::string& source, bool fromCommandLine) {
    if (static_cast<int>(names.size()) == n)
        return names;
    const std::string message =
        WithArguments(BULEX_TR("CliFiles", "%1: имён %2, а у функции аргументов %3"),
                      {source, std::to_string(names.size()), std::to_string(n)});
    throw fromCommandLine ? UsageError(message) : InputError(message);
}

// The names of --names for a function of n arguments.
std::vector<std::string> TypedNames(const std::string& text, int n) {
    return CheckedCount(CommandLineNames(text), n, "--names", true);
}

// As the window reads the line; typed names that do not number n are refused, and where the
// window would keep the names in force there are none but the numbered ones.
std::vector<std::string> NamesFromLine(const FunctionLine& line, const std::string& inputLabel) {
    // A file's naming digits are the naming modes.
    const TypedNamesOutcome saved =
        SavedNaming(static_cast<ArgumentNaming>(line.namingMode), line.namesText);
    if (saved.naming == ArgumentNaming::Letters)
        return LetterNames(line.n);
    if (saved.naming == ArgumentNaming::Typed && !saved.names.empty()) {
        const std::string source =
            WithArguments(BULEX_TR("CliFiles", "%1: текст имён"), {inputLabel});
        std::vector<std::string> names = CheckedCount(saved.names, line.n, source, false);
        RefuseUnreadableNames(names, source, false);
        return names;
    }
    return NumberedNames(line.n);
}

}  // namespace

FunctionLine ParseValuesOption(const std::string& values) {
    const std::size_t length = values.size();
    if (length < 2 || length > (std::size_t{1} << kMaxArguments) || !std::has_single_bit(length))
        throw UsageError(WithArguments(
            BULEX_TR(
                "CliUsage",
                "--values требует 2^n значений при n = 1..8 (2, 4, 8, ... 256 символов), а не %1"),
            {std::to_string(CharacterCount(values))}));
    if (!std::all_of(values.begin(), values.end(),
                     [](char c) { return c == '0' || c == '1' || c == '-'; }))
        throw UsageError(BULEX_TR("CliUsage", "--values принимает только символы 0, 1 и -"));
    FunctionLine line;
    line.n = std::countr_zero(length);
    line.values = values;
    return line;
}

std::string InputLabel(const std::string& file) {
    return file == "-" ? std::string(BULEX_TR("CliFiles", "стандартный ввод")) : file;
}

std::ifstream OpenInputFile(const std::string& file) {
    // With an error code the directory test does not throw; for a missing file it yields false,
    // and the open below then supplies the reason.
    std::error_code ec;
    // Tested first because a stream can open a directory on some systems and fail only when it is
    // read.
    if (std::filesystem::is_directory(file, ec))
        throw InputError(file + ": " + ErrorReason(EISDIR));
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw InputError(file + ": " + ErrorReason(errno));
    return in;
}

FunctionLine ReadFunctionFile(const std::string& file, std::istream& standardInput) {
    if (file == "-")
        return ParseLine(InputLabel(file), standardInput);
    std::ifstream in = OpenInputFile(file);
    return ParseLine(file, in);
}

std::vector<std::string> ChooseNames(const FunctionLine& line, const CliOptions& options,
                                     const std::string& inputLabel) {
    switch (options.naming) {
        case NamingChoice::Letters:
            return LetterNames(line.n);
        case NamingChoice::Typed:
            return TypedNames(options.namesText, line.n);
        case NamingChoice::FromInput:
            break;
    }
    return NamesFromLine(line, inputLabel);
}

void RefuseUnreadableNames(const std::vector<std::string>& names, const std::string& source,
                           bool fromCommandLine) {
    const auto refuse = [&](const std::string& fault) {
        const std::string message = source + ": " + fault;
        throw fromCommandLine ? UsageError(message) : InputError(message);
    };
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (const std::optional<std::string> fault = NameFault(names[i], static_cast<int>(i) + 1))
            refuse(*fault);
    }
    for (auto name = names.begin(); name != names.end(); ++name) {
        if (std::find(names.begin(), name, *name) != name)
            refuse(SharedName(*name, 0).message);
    }
}

std::vector<std::string> CommandLineNames(const std::string& text) {
    // The names window takes an empty text for the naming in force; here it would hide a
    // mistake in a script.
    if (text.empty())
        throw UsageError(
            BULEX_TR("CliUsage",
                     "--names пуст: укажите по одному имени на аргумент через одиночные пробелы"));
    // The file reader refuses the same in a names text.
    if (!IsPlainText(text))
        throw UsageError(
            BULEX_TR("CliUsage", "--names принимает текст UTF-8 без управляющих символов"));
    std::vector<std::string> names = SplitTypedNames(text);
    RefuseUnreadableNames(names, "--names", true);
    return names;
}

CliFunction LoadFunction(const CliOptions& options, std::istream& standardInput) {
    // The last path below dereferences options.file without another test and relies on this
    // precondition.
    assert(options.values || options.file || options.formula);
    // The order of the tests is the precedence: a formula wins over --values, and both win over a
    // file.
    if (options.formula)
        return LoadFormulaFunction(options);
    if (options.values) {
        const FunctionLine line = ParseValuesOption(*options.values);
        return CliFunction{line.n, line.values, ChooseNames(line, options, "--values")};
    }
    // Decided before anything is read, since ReadFunctionFile would already take the first line
    // from standard input.
    if (options.pla)
        return LoadPlaFunction(options, standardInput);
    const FunctionLine line = ReadFunctionFile(*options.file, standardInput);
    return CliFunction{line.n, line.values, ChooseNames(line, options, InputLabel(*options.file))};
}

TruthTable BuildTable(const CliFunction& function) {
    TruthTable table = BuildTruthTable(function.n, function.names);
    table.SetValues(function.values);
    return table;
}

}  // namespace bulex::cli
