#include "cli/command_line_parser.h"

#include <gtest/gtest.h>

#include <QCommandLineParser>
#include <QStringList>

namespace bulex::cli {
namespace {

// The options of both parsers: letters and words, with and without values, one with a
// default, and descriptions long enough to wrap, with a break and a word too long for a line.
struct OptionSet {
    CommandLineOption help{{"h", "help"}, "Show this help."};
    CommandLineOption flag{{"flag"}, "A flag."};
    CommandLineOption name{{"name"}, "A value.", "TEXT"};
    CommandLineOption count{{"count"}, "A number with a default.", "N", "1000"};
    CommandLineOption wide{{"a-rather-long-option-name"},
                           "A description that goes on well past the end of one line, so that "
                           "it is broken at the last blank before the edge, and once more.\n"
                           "A line of its own after a break, then "
                           "averyveryveryveryveryveryveryveryveryveryveryveryveryverylongword "
                           "and more.",
                           "VALUE"};

    std::vector<const CommandLineOption*> All() const {
        return {&help, &flag, &name, &count, &wide};
    }
};

const char* const kDescription = "What the program does,\nover two lines.";

QStringList QtNames(const CommandLineOption& option) {
    QStringList names;
    for (const std::string& name : option.names)
        names << QString::fromStdString(name);
    return names;
}

// The same arguments through QCommandLineParser.
struct QtParse {
    bool ok;
    std::string error;
    std::vector<bool> set;
    std::vector<std::vector<std::string>> values;
    std::vector<std::string> positional;
    std::string help;
};

std::vector<std::string> Bytes(const QStringList& texts) {
    std::vector<std::string> bytes;
    for (const QString& text : texts)
        bytes.push_back(text.toStdString());
    return bytes;
}

QtParse ParseWithQt(const OptionSet& set, const std::vector<std::string>& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(kDescription));
    std::vector<QCommandLineOption> options;
    for (const CommandLineOption* option : set.All()) {
        options.emplace_back(QtNames(*option), QString::fromStdString(option->description),
                             QString::fromStdString(option->valueName),
                             QString::fromStdString(option->defaultValue));
        parser.addOption(options.back());
    }
    parser.addPositionalArgument("FILE", "A file; - reads standard input.", "[FILE]");
    QStringList texts;
    for (const std::string& argument : arguments)
        texts << QString::fromStdString(argument);
    QtParse parsed{parser.parse(texts),
                   parser.errorText().toStdString(),
                   {},
                   {},
                   Bytes(parser.positionalArguments()),
                   parser.helpText().toStdString()};
    for (const QCommandLineOption& option : options) {
        parsed.set.push_back(parser.isSet(option));
        parsed.values.push_back(Bytes(parser.values(option)));
    }
    return parsed;
}

class CommandLineParserTest : public ::testing::TestWithParam<std::vector<std::string>> {};

// Whatever the command line, the parser finds what QCommandLineParser found, and says so in
// its words.
TEST_P(CommandLineParserTest, ReadsTheCommandLineAsQtDid) {
    // Qt's help names the program so when there is no application object.
    std::vector<std::string> arguments{"<executable_name>"};
    arguments.insert(arguments.end(), GetParam().begin(), GetParam().end());
    const OptionSet set;
    CommandLineParser parser;
    parser.SetDescription(kDescription);
    for (const CommandLineOption* option : set.All())
        parser.AddOption(*option);
    parser.AddPositionalArgument("FILE", "A file; - reads standard input.", "[FILE]");
    const bool ok = parser.Parse(arguments);
    const QtParse qt = ParseWithQt(set, arguments);

    EXPECT_EQ(ok, qt.ok);
    EXPECT_EQ(parser.ErrorText(), qt.error);
    for (std::size_t i = 0; i < set.All().size(); ++i) {
        EXPECT_EQ(parser.IsSet(*set.All()[i]), qt.set[i]) << set.All()[i]->names.back();
        EXPECT_EQ(parser.Values(*set.All()[i]), qt.values[i]) << set.All()[i]->names.back();
    }
    EXPECT_EQ(parser.PositionalArguments(), qt.positional);
    EXPECT_EQ(parser.HelpText(), qt.help);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, CommandLineParserTest,
    ::testing::Values(std::vector<std::string>{}, std::vector<std::string>{"--flag", "f.txt"},
                      std::vector<std::string>{"--name", "x", "--name=y", "--name="},
                      std::vector<std::string>{"--name", "--flag"},  // a value that looks an option
                      std::vector<std::string>{"--name"}, std::vector<std::string>{"--flag=1"},
                      std::vector<std::string>{"--flag=1", "--name"},
                      std::vector<std::string>{"-h"}, std::vector<std::string>{"-hh"},
                      std::vector<std::string>{"-h=1"}, std::vector<std::string>{"-hx", "-y"},
                      std::vector<std::string>{"-flag"}, std::vector<std::string>{"-xh=1"},
                      std::vector<std::string>{"--unknown", "--other=1", "-q"},
                      std::vector<std::string>{"--unknown", "--name"},
                      std::vector<std::string>{"a", "--flag", "b"},
                      std::vector<std::string>{"--", "--flag", "-h"},
                      std::vector<std::string>{"--name", "--", "--flag"},
                      std::vector<std::string>{"-", "--"}, std::vector<std::string>{"--=x", "-="},
                      std::vector<std::string>{"", "--count", "7", "--count=8"},
                      std::vector<std::string>{"--фл", "-ж", "--name", "значение"}));

TEST(CommandLineParserTest, BytesThatAreNotUtf8AreShownAsQuestionMarks) {
    CommandLineParser parser;
    EXPECT_FALSE(parser.Parse({"bulex-cli", "--a\xFF\xE2\x82"}));
    EXPECT_EQ(parser.ErrorText(), "Unknown option 'a" + std::string(3, '?') + "'.");
}

TEST(CommandLineParserTest, TheUsageLineNamesTheProgramInUtf8) {
    CommandLineParser parser;
    ASSERT_TRUE(parser.Parse({"bin/b\xFFx"}));
    EXPECT_EQ(parser.HelpText(), "Usage: bin/b\xEF\xBF\xBDx\n\n");
}

}  // namespace
}  // namespace bulex::cli
