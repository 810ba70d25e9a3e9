#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace bulex::cli {

// One option of the command line: its names (one letter for "-x", longer for "--name"), the
// line of help and, for an option that takes a value, the value's name in the help and its
// default.
struct CommandLineOption {
    CommandLineOption(std::vector<std::string> optionNames, std::string help,
                      std::string value = {}, std::string valueDefault = {})
        : names(std::move(optionNames)),
          description(std::move(help)),
          valueName(std::move(value)),
          defaultValue(std::move(valueDefault)) {}

    std::vector<std::string> names;
    std::string description;
    std::string valueName;  // empty: the option takes no value
    std::string defaultValue;
};

// Parses arguments as bytes the way bulex-cli always has, with the same messages and help:
// "--name VALUE", "--name=VALUE", single letters compacted as "-hh", "-" as an argument of
// its own, "--" before arguments that are never options, and options after FILE too. Unknown
// options are all gathered into one message; a missing or an unexpected value is the message
// of the last one found.
class CommandLineParser {
public:
    // The options stay the caller's and must outlive the parser.
    void AddOption(const CommandLineOption& option);
    void SetDescription(std::string description) { description_ = std::move(description); }
    void AddPositionalArgument(std::string name, std::string description, std::string syntax);

    // `arguments` start with the program's name. False on an error, whose text ErrorText gives.
    bool Parse(const std::vector<std::string>& arguments);
    std::string ErrorText() const;

    bool IsSet(const CommandLineOption& option) const;
    // The last value given, or the default.
    std::string Value(const CommandLineOption& option) const;
    // Every value given, in order, or the default alone.
    std::vector<std::string> Values(const CommandLineOption& option) const;
    const std::vector<std::string>& PositionalArguments() const { return positional_; }

    // The help: the usage line with the program's name, the description, the options and the
    // arguments, their texts wrapped to 79 columns.
    std::string HelpText() const;

private:
    struct Positional {
        std::string name;
        std::string description;
        std::string syntax;
    };

    // The option of `name`, or npos.
    std::size_t Find(const std::string& name) const;
    std::size_t IndexOf(const CommandLineOption& option) const;
    bool Register(const std::string& name);
    bool TakeValue(const std::string& name, const std::string& argument,
                   std::vector<std::string>::const_iterator& next,
                   std::vector<std::string>::const_iterator end);
    bool ParseLetters(const std::string& argument, std::vector<std::string>::const_iterator& next,
                      std::vector<std::string>::const_iterator end);

    std::vector<const CommandLineOption*> options_;
    std::string description_;
    std::vector<Positional> positionalDefinitions_;

    std::string programName_;
    std::vector<bool> found_;
    std::vector<std::vector<std::string>> values_;
    std::vector<std::string> positional_;
    std::vector<std::string> unknownNames_;
    std::string errorText_;
};

}  // namespace bulex::cli
