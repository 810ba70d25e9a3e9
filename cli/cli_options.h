#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/system/system_cost.h"
#include "export/circuit_svg.h"
#include "i18n/messages_language.h"

namespace bulex::cli {

inline constexpr std::size_t kBytesPerMib = std::size_t{1} << 20;

// Where the argument names come from.
enum class NamingChoice {
    FromInput,  // the file's naming; numbered names for --values and --formula
    Letters,    // --letters
    Typed,      // --names TEXT
};

struct CliOptions {
    bool negate = false;
    bool fullGluing = false;
    bool log = false;
    bool json = false;
    bool tables = false;
    std::size_t maxForms = 1000;  // minimal forms listed; 0 lists all
    // The run's memory budget in MiB (positive, within the address space); nullopt for the
    // run's default.
    std::optional<std::size_t> memoryLimitMib;
    NamingChoice naming = NamingChoice::FromInput;
    std::string namesText;                // UTF-8, for NamingChoice::Typed
    std::optional<std::string> values;    // --values, as given
    std::optional<std::string> formula;   // --formula, UTF-8
    std::optional<std::string> dontCare;  // --dont-care, UTF-8, with --formula only
    bool printValues = false;             // print the value column instead of running
    bool cnf = false;                     // also the minimal conjunctive forms
    std::optional<std::string> check;     // --check: the answer to judge, UTF-8
    std::optional<std::string> file;      // FILE as a local path, "-" for standard input
    bool pla = false;                     // FILE is a PLA file: --pla, or its name ends in .pla
    std::optional<std::size_t> output;    // --output N, from 1: the PLA file's output to take
    std::optional<std::string> html;      // --html FILE as a local path, "-" for standard output
    std::optional<std::string> writePla;  // --write-pla PATH as a local path
    bool minimal = false;                 // --minimal: the first minimal form, not the values
    std::optional<std::string> circuit;   // --circuit FILE as a local path, "-" for standard output
    CircuitChoice circuitChoice;          // --basis, --inverted-inputs, --us-symbols
    bool system = false;                  // --system: every output minimised as one system
    SystemCost cost = SystemCost::Price;  // --cost, with --system
};

enum class CliAction { Run, Help, Version };

struct CommandLine {
    CliAction action = CliAction::Run;
    CliOptions options;
    std::string helpText;  // UTF-8, for CliAction::Help
};

// Parses bulex-cli's arguments, the program name first, as bytes: the texts and paths of the
// options are the bytes given. Throws a usage CliFailure for unknown options, a missing or
// doubled input, and options that exclude each other.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The language --language asks for among `arguments`, read before the rest so that the help
// and every message are in it; nullopt without the option. Throws a UsageError for a value that
// names no language.
std::optional<Language> LanguageOption(const std::vector<std::string>& arguments);

}  // namespace bulex::cli
