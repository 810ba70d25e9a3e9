#include "cli_options.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli_failure.h"
#include "command_line_parser.h"

namespace bulex::cli {
namespace {

const char* const kDescription =
    "Minimises a Boolean function of 1 to 8 arguments by Quine's method and prints its\n"
    "minimal disjunctive normal forms and their complexity.\n"
    "\n"
    "The function comes from the first line of a function file (FILE, or - for standard\n"
    "input), from a PLA file (FILE ending in .pla, or any FILE with --pla; its labels name\n"
    "the arguments), from --values, the value column as 2^n characters 0, 1 or -, set 0\n"
    "first, or from --formula over the argument names: -a !a ~a ¬a a' for negation,\n"
    "a•b a*b a&b a∧b a b (and ab where every name is one letter) for conjunction, aVb a+b\n"
    "a|b a∨b for disjunction, a^b a⊕b, a->b a→b, a=b a<->b a≡b, the constants 0 and 1,\n"
    "and brackets.\n"
    "Numbered names X1 to X8, and with --letters the letters a to h, set the count to the\n"
    "highest one used.\n"
    "\n"
    "--cnf adds the minimal conjunctive forms; --check ANSWER prints after the result whether\n"
    "ANSWER, a formula over the same names, is equivalent to the function, where it is not,\n"
    "and whether it is a minimal disjunctive or conjunctive form.\n"
    "\n"
    "--circuit FILE draws the two-level circuit of the first minimal form as SVG: in the\n"
    "basis and-or-not (AND, OR, NOT; inverters shared), nand (NAND-NAND) or nor (NOR-NOR,\n"
    "from the first minimal conjunctive form, which --basis nor adds as --cnf does), with\n"
    "its gates, Quine's price (gate inputs, inverters not counted) and depth under it.\n"
    "\n"
    "--system minimises every output of a PLA FILE, or the columns of --values V1,V2,...\n"
    "(all of one length), as one system of functions with shared terms: each output's form\n"
    "under its name, the terms shared by several outputs, and a line with the terms,\n"
    "letters and price, and whether the least was proved. --cost price (the default) is the\n"
    "price of the circuit with shared AND gates: the letters of each distinct term of two\n"
    "or more letters once, and each output's number of terms when it has several (1 for a\n"
    "lone term of one letter); --cost terms takes the fewest terms, then the fewest letters.\n"
    "--write-pla --minimal writes the system's terms as a PLA file of several outputs;\n"
    "--circuit draws the system's circuit, with one AND gate per shared term.\n"
    "\n"
    "The files asked for are written with the usual output as one set: each to a temporary\n"
    "file beside it, renamed into place only once every output was written, so a failure\n"
    "leaves every old file as it was.\n"
    "\n"
    "Exit status: 0 done; 1 the function was refused (the reason on standard error);\n"
    "2 usage error, bad file, a formula or an answer that cannot be read, or the --html,\n"
    "--write-pla or --circuit file cannot be written there; 3 the run failed; 4 an output\n"
    "could not be written (a full disk, a closed pipe, a standard output closed at the\n"
    "start; the reason on standard error);\n"
    "130 interrupted by Ctrl+C; 143 ended by SIGTERM.\n"
    "On any status but 0 the output is not to be used: it may be cut short or empty.\n"
    "0 means every file asked for is new and in place, 130 and 143 that every old file is\n"
    "as it was; only SIGKILL while the files are renamed can leave old and new ones mixed,\n"
    "and never one half-written.";

struct Options {
    CommandLineOption help{{"h", "help"}, "Show this help."};
    CommandLineOption version{{"version"}, "Show the version."};
    CommandLineOption negate{{"negate"}, "Minimise the negation of the function."};
    CommandLineOption full{{"full"}, "Full gluing output: keep a term once per pair gluing it."};
    CommandLineOption log{{"log"}, "Print the gluing log before the result."};
    CommandLineOption json{
        {"json"}, "Print one JSON object with the run's data, gluing log included, instead."};
    CommandLineOption tables{{"tables"}, "With --json: add the six process tables."};
    CommandLineOption letters{{"letters"}, "Name the arguments a, b, c, ..."};
    CommandLineOption names{{"names"},
                            "Name the arguments by NAMES, separated by single spaces; "
                            "their number must equal the number of arguments.",
                            "NAMES"};
    CommandLineOption values{{"values"}, "The function's values, set 0 first.", "VALUES"};
    CommandLineOption formula{
        {"formula"}, "The function as a formula over the argument names.", "EXPR"};
    CommandLineOption dontCare{
        {"dont-care"}, "With --formula: the value does not matter where EXPR is 1.", "EXPR"};
    CommandLineOption printValues{
        {"print-values"}, "Print the function's values as --values takes them, instead of a run."};
    CommandLineOption cnf{{"cnf"},
                          "Also minimise the negation and print the minimal conjunctive forms."};
    CommandLineOption check{{"check"},
                            "After the result, judge ANSWER, a disjunctive or conjunctive form "
                            "written as for --formula: equivalent or not, and minimal or not.",
                            "ANSWER"};
    CommandLineOption maxForms{{"max-forms"},
                               "List at most M minimal forms (0: all; default 1000). All are "
                               "counted, as far as the memory limit allows.",
                               "M",
                               "1000"};
    CommandLineOption memoryLimit{{"memory-limit"},
                                  "Let the whole run use at most MIB MiB of memory (default "
                                  "1024). Past it the run ends with \"Out of memory\", or the "
                                  "minimal forms are listed without their count.",
                                  "MIB"};
    CommandLineOption html{{"html"},
                           "Also write the whole process as one HTML file to FILE; - prints "
                           "it in place of the usual output.",
                           "FILE"};
    CommandLineOption pla{{"pla"}, "Read FILE as a PLA file, whatever its name."};
    CommandLineOption output{
        {"output"}, "Of a PLA file with several outputs, minimise output N (from 1).", "N"};
    CommandLineOption writePla{
        {"write-pla"},
        "Also write the function's values as a PLA file of minterms to PATH; - prints it in "
        "place of the usual output.",
        "PATH"};
    CommandLineOption minimal{{"minimal"},
                              "With --write-pla: write the first minimal form as its cubes."};
    CommandLineOption circuit{{"circuit"},
                              "Also draw the circuit of the first minimal form as an SVG file "
                              "FILE; - prints it in place of the usual output.",
                              "FILE"};
    CommandLineOption basis{
        {"basis"}, "With --circuit: the basis, and-or-not (the default), nand or nor.", "BASIS"};
    CommandLineOption invertedInputs{
        {"inverted-inputs"},
        "With --circuit: every argument comes in both polarities, so no input is inverted by a "
        "gate."};
    CommandLineOption system{{"system"},
                             "Minimise every output of the PLA FILE, or every column of "
                             "--values V1,V2,..., as one system with shared terms."};
    CommandLineOption cost{{"cost"},
                           "With --system: the cost to make least, price (the default) or "
                           "terms.",
                           "COST"};
    CommandLineOption usSymbols{{"us-symbols"},
                                "With --circuit: draw the gates in the US distinctive shapes."};
};

void AddAll(CommandLineParser& parser, const Options& o) {
    parser.SetDescription(kDescription);
    for (const CommandLineOption* option :
         {&o.help,      &o.version,     &o.negate,      &o.full,  &o.log,
          &o.json,      &o.tables,      &o.letters,     &o.names, &o.values,
          &o.formula,   &o.dontCare,    &o.printValues, &o.cnf,   &o.check,
          &o.maxForms,  &o.memoryLimit, &o.html,        &o.pla,   &o.output,
          &o.writePla,  &o.minimal,     &o.circuit,     &o.basis, &o.invertedInputs,
          &o.usSymbols, &o.system,      &o.cost})
        parser.AddOption(*option);
    parser.AddPositionalArgument("FILE", "A function file or a PLA file; - reads standard input.",
                                 "[FILE]");
}

// Exactly one source of the function.
void CheckInput(const CommandLineParser& parser, const Options& o) {
    const std::size_t files = parser.PositionalArguments().size();
    if (files > 1)
        throw UsageError("only one FILE can be given");
    if (parser.IsSet(o.dontCare) && !parser.IsSet(o.formula))
        throw UsageError("--dont-care needs --formula");
    if (parser.IsSet(o.formula) && (files == 1 || parser.IsSet(o.values)))
        throw UsageError("--formula excludes FILE and --values");
    if (files == 1 && parser.IsSet(o.values))
        throw UsageError("give either FILE or --values");
    if (files == 0 && !parser.IsSet(o.values) && !parser.IsSet(o.formula))
        throw UsageError("give FILE or --values, or --formula");
}

// "--name", as the user writes the option.
std::string OptionName(const CommandLineOption& option) {
    return "--" + option.names.front();
}

// A page, a PLA file or a circuit written to "-" takes standard output in place of the usual
// output: one of them at most, and nothing else that would print there.
void CheckStandardOutput(const CommandLineParser& parser, const Options& o) {
    std::vector<std::string> printing;
    for (const CommandLineOption* file : {&o.html, &o.writePla, &o.circuit}) {
        if (parser.IsSet(*file) && parser.Value(*file) == "-")
            printing.push_back(OptionName(*file) + " -");
    }
    if (printing.size() > 1)
        throw UsageError(printing[0] + " and " + printing[1] +
                         " cannot both print to standard output");
    if (printing.empty())
        return;
    for (const CommandLineOption* other : {&o.json, &o.log, &o.check}) {
        if (parser.IsSet(*other))
            throw UsageError(printing.front() +
                             " prints in place of the usual output and excludes " +
                             OptionName(*other));
    }
}

// The options that only say how the circuit is drawn.
void CheckCircuitOptions(const CommandLineParser& parser, const Options& o) {
    if (parser.IsSet(o.circuit))
        return;
    for (const CommandLineOption* option : {&o.basis, &o.invertedInputs, &o.usSymbols}) {
        if (parser.IsSet(*option))
            throw UsageError(OptionName(*option) + " needs --circuit");
    }
}

SystemCost CostOption(const std::string& text) {
    const std::string& key = text;
    if (const std::optional<SystemCost> cost = SystemCostOfKey(key))
        return *cost;
    throw UsageError("--cost takes price or terms, not \"" + key + "\"");
}

bool NamesAPlaFile(const std::string& file) {
    constexpr std::string_view kSuffix = ".pla";
    return file.size() >= kSuffix.size() &&
           std::equal(kSuffix.begin(), kSuffix.end(), file.end() - kSuffix.size(),
                      [](char suffix, char c) {
                          return suffix == (c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
                      });
}

// A system is read from a PLA file or from value columns, and none of the single run's own
// options apply to it.
void CheckSystemOptions(const CommandLineParser& parser, const Options& o) {
    if (!parser.IsSet(o.system)) {
        if (parser.IsSet(o.cost))
            throw UsageError("--cost needs --system");
        return;
    }
    for (const CommandLineOption* single :
         {&o.negate, &o.full, &o.log, &o.tables, &o.formula, &o.dontCare, &o.printValues, &o.cnf,
          &o.check, &o.output, &o.maxForms}) {
        if (parser.IsSet(*single))
            throw UsageError("--system excludes " + OptionName(*single));
    }
    if (!parser.IsSet(o.values) && !parser.IsSet(o.pla) &&
        !(parser.PositionalArguments().size() == 1 &&
          NamesAPlaFile(parser.PositionalArguments().front())))
        throw UsageError("--system needs a PLA FILE or --values V1,V2,...");
}

void CheckCombinations(const CommandLineParser& parser, const Options& o) {
    if (parser.IsSet(o.letters) && parser.IsSet(o.names))
        throw UsageError("--letters and --names exclude each other");
    if (parser.IsSet(o.tables) && !parser.IsSet(o.json))
        throw UsageError("--tables needs --json");
    if (parser.IsSet(o.printValues) &&
        (parser.IsSet(o.json) || parser.IsSet(o.log) || parser.IsSet(o.html) ||
         parser.IsSet(o.minimal) || parser.IsSet(o.cnf) || parser.IsSet(o.check) ||
         parser.IsSet(o.circuit)))
        throw UsageError(
            "--print-values excludes --json, --log, --html, --minimal, --cnf, "
            "--check and --circuit");
    if (parser.IsSet(o.minimal) && !parser.IsSet(o.writePla))
        throw UsageError("--minimal needs --write-pla");
    if (parser.IsSet(o.pla) && parser.PositionalArguments().empty())
        throw UsageError("--pla needs FILE");
    CheckStandardOutput(parser, o);
    CheckCircuitOptions(parser, o);
    CheckSystemOptions(parser, o);
    for (const CommandLineOption* single :
         {&o.names, &o.values, &o.formula, &o.dontCare, &o.check, &o.maxForms, &o.memoryLimit,
          &o.html, &o.output, &o.writePla, &o.circuit, &o.basis, &o.cost}) {
        if (parser.Values(*single).size() > 1)
            throw UsageError(OptionName(*single) + " is given more than once");
    }
    CheckInput(parser, o);
}

// A number as every option takes one: decimal digits alone, where the library's conversions
// would also take a sign and blanks around it.
struct Decimal {
    enum Kind { Number, NotDigits, TooLarge } kind = NotDigits;
    std::size_t value = 0;
};

Decimal ReadDecimal(const std::string& text, std::size_t max) {
    if (text.empty())
        return {};
    std::size_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return {};
        const auto digit = static_cast<std::size_t>(c - '0');
        if (value > (max - digit) / 10)
            return {Decimal::TooLarge};
        value = value * 10 + digit;
    }
    return {Decimal::Number, value};
}

std::size_t MaxForms(const std::string& text) {
    const std::string& digits = text;
    const Decimal count = ReadDecimal(digits, SIZE_MAX);
    if (count.kind == Decimal::TooLarge)
        throw UsageError("--max-forms takes at most " + std::to_string(SIZE_MAX) + " forms, not " +
                         digits);
    if (count.kind == Decimal::NotDigits)
        throw UsageError("--max-forms needs a number of forms, 0 for all, not \"" + digits + "\"");
    return count.value;
}

// The bytes must fit in std::size_t.
std::size_t MemoryLimitMib(const std::string& text) {
    constexpr std::size_t kMaxMib = SIZE_MAX / kBytesPerMib;
    const std::string& digits = text;
    const Decimal mib = ReadDecimal(digits, kMaxMib);
    if (mib.kind == Decimal::TooLarge)
        throw UsageError("--memory-limit takes at most " + std::to_string(kMaxMib) + " MiB, not " +
                         digits);
    if (mib.kind == Decimal::NotDigits || mib.value == 0)
        throw UsageError("--memory-limit needs a positive number of MiB, not \"" + digits + "\"");
    return mib.value;
}

// From 1 to 999999: no file has more outputs.
std::size_t OutputNumber(const std::string& text) {
    const std::string& digits = text;
    const Decimal number = ReadDecimal(digits, 999999);
    if (number.kind != Decimal::Number || number.value == 0)
        throw UsageError("--output needs the number of an output, from 1, not \"" + digits + "\"");
    return number.value;
}

// A local path from an option that names a file to write.
std::string WritePath(const CommandLineParser& parser, const CommandLineOption& option) {
    std::string path = parser.Value(option);
    if (path.empty())
        throw UsageError(OptionName(option) + " needs a file name");
    return path;
}

Basis BasisOption(const std::string& text) {
    const std::string& key = text;
    if (const std::optional<Basis> basis = BasisOfKey(key))
        return *basis;
    throw UsageError("--basis takes and-or-not, nand or nor, not \"" + key + "\"");
}

CircuitChoice CircuitChoiceOf(const CommandLineParser& parser, const Options& o) {
    CircuitChoice choice;
    if (parser.IsSet(o.basis))
        choice.basis = BasisOption(parser.Value(o.basis));
    choice.netlist.invertedInputs = parser.IsSet(o.invertedInputs);
    choice.symbols = parser.IsSet(o.usSymbols) ? GateSymbols::Distinctive : GateSymbols::Gost;
    return choice;
}

CliOptions Collect(const CommandLineParser& parser, const Options& o) {
    CliOptions options;
    options.negate = parser.IsSet(o.negate);
    options.fullGluing = parser.IsSet(o.full);
    options.log = parser.IsSet(o.log);
    options.json = parser.IsSet(o.json);
    options.tables = parser.IsSet(o.tables);
    options.maxForms = MaxForms(parser.Value(o.maxForms));
    if (parser.IsSet(o.memoryLimit))
        options.memoryLimitMib = MemoryLimitMib(parser.Value(o.memoryLimit));
    if (parser.IsSet(o.letters))
        options.naming = NamingChoice::Letters;
    if (parser.IsSet(o.names)) {
        options.naming = NamingChoice::Typed;
        options.namesText = parser.Value(o.names);
    }
    if (parser.IsSet(o.values))
        options.values = parser.Value(o.values);
    if (parser.IsSet(o.formula))
        options.formula = parser.Value(o.formula);
    if (parser.IsSet(o.dontCare))
        options.dontCare = parser.Value(o.dontCare);
    options.printValues = parser.IsSet(o.printValues);
    options.cnf = parser.IsSet(o.cnf);
    if (parser.IsSet(o.check))
        options.check = parser.Value(o.check);
    if (parser.IsSet(o.html))
        options.html = WritePath(parser, o.html);
    if (parser.IsSet(o.writePla))
        options.writePla = WritePath(parser, o.writePla);
    options.minimal = parser.IsSet(o.minimal);
    if (parser.IsSet(o.circuit))
        options.circuit = WritePath(parser, o.circuit);
    options.circuitChoice = CircuitChoiceOf(parser, o);
    options.system = parser.IsSet(o.system);
    if (parser.IsSet(o.cost))
        options.cost = CostOption(parser.Value(o.cost));
    if (!parser.PositionalArguments().empty()) {
        const std::string& file = parser.PositionalArguments().front();
        options.file = file;
        options.pla = parser.IsSet(o.pla) || NamesAPlaFile(file);
    }
    if (parser.IsSet(o.output)) {
        if (!options.pla)
            throw UsageError("--output needs a PLA file");
        options.output = OutputNumber(parser.Value(o.output));
    }
    return options;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLineParser parser;
    const Options o;
    AddAll(parser, o);
    if (!parser.Parse(arguments))
        throw UsageError(parser.ErrorText());

    CommandLine commandLine;
    if (parser.IsSet(o.help)) {
        commandLine.action = CliAction::Help;
        commandLine.helpText = parser.HelpText();
        return commandLine;
    }
    if (parser.IsSet(o.version)) {
        commandLine.action = CliAction::Version;
        return commandLine;
    }
    CheckCombinations(parser, o);
    commandLine.options = Collect(parser, o);
    return commandLine;
}

}  // namespace bulex::cli
