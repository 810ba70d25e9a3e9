#include "command_line_parser.h"

#include <algorithm>

#include "i18n/translation.h"
#include "utf8_repair.h"

namespace bulex::cli {
namespace {

constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);
constexpr std::size_t kHelpWidth = 79;
constexpr std::size_t kMaxNamesWidth = 50;

// An argument as the messages show it: UTF-8 kept, every other byte as "?".
std::string Shown(const std::string& argument) {
    std::string shown;
    std::string_view rest = argument;
    while (!rest.empty()) {
        const std::size_t length = WellFormedSequenceLength(rest);
        shown += length == 0 ? std::string_view("?") : rest.substr(0, length);
        rest.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return shown;
}

bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// "-h, --help <VALUE>" as the help lists an option.
std::string NamesColumn(const CommandLineOption& option) {
    std::string names;
    for (const std::string& name : option.names) {
        if (!names.empty())
            names += ", ";
        names += (name.size() == 1 ? "-" : "--") + name;
    }
    if (!option.valueName.empty())
        names += " <" + option.valueName + ">";
    return names;
}

// Characters, not bytes: the column of the help's descriptions.
std::size_t Width(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string Padded(std::string text, std::size_t width) {
    const std::size_t current = Width(text);
    if (current < width)
        text.append(width - current, ' ');
    return text;
}

// One entry of the help: the names, then the description broken at the last blank before the
// line's end (or anywhere when it has none) and at every line break. The character that
// starts a broken line is taken as it is, a blank there dropped first.
std::string Entry(const std::string& names, std::size_t namesWidth, const std::string& text) {
    std::string entry;
    std::size_t namesAt = 0;
    const auto nextNames = [&] {
        const std::string section = names.substr(std::min(namesAt, names.size()), namesWidth);
        namesAt += section.size();
        return section;
    };
    const std::size_t max = kHelpWidth - (2 + namesWidth + 1);
    const std::size_t length = text.size();
    std::size_t lineStart = 0;
    std::size_t lastBreakable = kNotFound;
    std::size_t x = 0;
    for (std::size_t i = 0; i < length; ++i) {
        ++x;
        const char c = text[i];
        if (IsSpace(c))
            lastBreakable = i;
        std::size_t breakAt = kNotFound;
        std::size_t nextLineStart = kNotFound;
        if (x > max && lastBreakable != kNotFound) {
            breakAt = lastBreakable;
            nextLineStart = lastBreakable + 1;
        } else if ((x > max - 1 && lastBreakable == kNotFound) || i == length - 1) {
            breakAt = i + 1;
            nextLineStart = breakAt;
        } else if (c == '\n') {
            breakAt = i;
            nextLineStart = i + 1;
        }
        if (breakAt == kNotFound)
            continue;
        entry += "  " + Padded(nextNames(), namesWidth) + ' ';
        entry += text.substr(lineStart, breakAt - lineStart) + '\n';
        x = 0;
        lastBreakable = kNotFound;
        lineStart = nextLineStart;
        if (lineStart < length && IsSpace(text[lineStart]))
            ++lineStart;
        i = lineStart;
    }
    while (namesAt < names.size())
        entry += "  " + nextNames() + '\n';
    return entry;
}

}  // namespace

void CommandLineParser::AddOption(const CommandLineOption& option) {
    options_.push_back(&option);
}

void CommandLineParser::AddPositionalArgument(std::string name, std::string description,
                                              std::string syntax) {
    positionalDefinitions_.push_back({std::move(name), std::move(description), std::move(syntax)});
}

std::size_t CommandLineParser::Find(const std::string& name) const {
    for (std::size_t i = 0; i < options_.size(); ++i) {
        if (std::find(options_[i]->names.begin(), options_[i]->names.end(), name) !=
            options_[i]->names.end())
            return i;
    }
    return kNotFound;
}

std::size_t CommandLineParser::IndexOf(const CommandLineOption& option) const {
    return static_cast<std::size_t>(std::find(options_.begin(), options_.end(), &option) -
                                    options_.begin());
}

bool CommandLineParser::Register(const std::string& name) {
    const std::size_t index = Find(name);
    if (index == kNotFound) {
        unknownNames_.push_back(Shown(name));
        return false;
    }
    found_[index] = true;
    return true;
}

// The value of the option `name` found in `argument`: after its "=", or the next argument.
bool CommandLineParser::TakeValue(const std::string& name, const std::string& argument,
                                  std::vector<std::string>::const_iterator& next,
                                  std::vector<std::string>::const_iterator end) {
    const std::size_t index = Find(name);
    if (index == kNotFound)
        return true;
    const std::size_t assign = argument.find('=');
    if (options_[index]->valueName.empty()) {
        if (assign == std::string::npos)
            return true;
        errorText_ = WithArguments(BULEX_TR("CliUsage", "Лишнее значение после «%1»."),
                                   {Shown(argument.substr(0, assign))});
        return false;
    }
    if (assign != std::string::npos) {
        values_[index].push_back(argument.substr(assign + 1));
        return true;
    }
    if (++next == end) {
        errorText_ =
            WithArguments(BULEX_TR("CliUsage", "Нет значения после «%1»."), {Shown(argument)});
        return false;
    }
    values_[index].push_back(*next);
    return true;
}

// "-abc": the letters a, b and c, up to the first that takes a value, which takes the rest.
bool CommandLineParser::ParseLetters(const std::string& argument,
                                     std::vector<std::string>::const_iterator& next,
                                     std::vector<std::string>::const_iterator end) {
    bool ok = true;
    std::string name;
    for (std::size_t at = 1; at < argument.size();) {
        const std::size_t length = std::max<std::size_t>(
            WellFormedSequenceLength(std::string_view(argument).substr(at)), 1);
        name = argument.substr(at, length);
        const std::size_t after = at + length;
        if (!Register(name)) {
            ok = false;
        } else if (const std::size_t index = Find(name); !options_[index]->valueName.empty()) {
            if (after < argument.size()) {
                values_[index].push_back(
                    argument.substr(argument[after] == '=' ? after + 1 : after));
                return ok;
            }
            break;
        } else if (after < argument.size() && argument[after] == '=') {
            break;
        }
        at = after;
    }
    return TakeValue(name, argument, next, end) && ok;
}

bool CommandLineParser::Parse(const std::vector<std::string>& arguments) {
    found_.assign(options_.size(), false);
    values_.assign(options_.size(), {});
    positional_.clear();
    unknownNames_.clear();
    errorText_.clear();
    programName_ = arguments.empty() ? std::string() : RepairedUtf8(arguments.front());
    bool ok = true;
    bool onlyPositional = false;
    const auto end = arguments.end();
    for (auto next = arguments.empty() ? end : arguments.begin() + 1; next != end; ++next) {
        const std::string& argument = *next;
        if (onlyPositional) {
            positional_.push_back(argument);
        } else if (argument == "--") {
            onlyPositional = true;
        } else if (argument.starts_with("--")) {
            const std::string name = argument.substr(2, argument.find('=') - 2);
            if (!Register(name) || !TakeValue(name, argument, next, end))
                ok = false;
        } else if (argument.starts_with('-') && argument.size() > 1) {
            if (!ParseLetters(argument, next, end))
                ok = false;
        } else {
            positional_.push_back(argument);
        }
        if (next == end)
            break;
    }
    return ok;
}

std::string CommandLineParser::ErrorText() const {
    if (!errorText_.empty())
        return errorText_;
    if (unknownNames_.size() == 1)
        return WithArguments(BULEX_TR("CliUsage", "Неизвестный параметр «%1»."),
                             {unknownNames_.front()});
    if (unknownNames_.empty())
        return {};
    std::string names = unknownNames_.front();
    for (std::size_t i = 1; i < unknownNames_.size(); ++i)
        names += ", " + unknownNames_[i];
    return WithArguments(BULEX_TR("CliUsage", "Неизвестные параметры: %1."), {names});
}

bool CommandLineParser::IsSet(const CommandLineOption& option) const {
    const std::size_t index = IndexOf(option);
    return index < found_.size() && found_[index];
}

std::string CommandLineParser::Value(const CommandLineOption& option) const {
    const std::vector<std::string> values = Values(option);
    return values.empty() ? std::string() : values.back();
}

std::vector<std::string> CommandLineParser::Values(const CommandLineOption& option) const {
    const std::size_t index = IndexOf(option);
    if (index < values_.size() && !values_[index].empty())
        return values_[index];
    if (option.defaultValue.empty())
        return {};
    return {option.defaultValue};
}

std::string CommandLineParser::HelpText() const {
    std::string usage = programName_;
    if (!options_.empty())
        usage += BULEX_TR("CliHelp", " [параметры]");
    for (const Positional& positional : positionalDefinitions_)
        usage += ' ' + positional.syntax;
    std::string text = WithArguments(BULEX_TR("CliHelp", "Использование: %1"), {usage}) + '\n';
    if (!description_.empty())
        text += description_ + '\n';
    text += '\n';
    if (!options_.empty())
        text += BULEX_TR("CliHelp", "Параметры:\n");
    std::vector<std::string> names;
    std::size_t namesWidth = 0;
    for (const CommandLineOption* option : options_) {
        names.push_back(NamesColumn(*option));
        namesWidth = std::max(namesWidth, Width(names.back()));
    }
    namesWidth = std::min(kMaxNamesWidth, namesWidth + 1);
    for (std::size_t i = 0; i < options_.size(); ++i)
        text += Entry(names[i], namesWidth, options_[i]->description);
    if (!positionalDefinitions_.empty()) {
        if (!options_.empty())
            text += '\n';
        text += BULEX_TR("CliHelp", "Аргументы:\n");
        for (const Positional& positional : positionalDefinitions_)
            text += Entry(positional.name, namesWidth, positional.description);
    }
    return text;
}

}  // namespace bulex::cli
