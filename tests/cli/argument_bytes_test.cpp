#include "cli/argument_bytes.h"

#include <gtest/gtest.h>

#include "cli/cli_options.h"

namespace bulex::cli {
namespace {

TEST(ArgumentBytesTest, MainsArgumentsKeepTheirOrderAndBytes) {
    const char* const argv[] = {"bulex-cli", "--html", "\xFF.html", "-"};
    EXPECT_EQ(ArgumentList(4, argv),
              (std::vector<std::string>{"bulex-cli", "--html", "\xFF.html", "-"}));
}

// File names and texts reach the options as the bytes given, whether UTF-8 or not.
TEST(ArgumentBytesTest, TheOptionsKeepEveryByte) {
    std::string every;
    for (int b = 1; b < 256; ++b)
        every += static_cast<char>(b);
    const std::string cases[] = {
        "страница.html", "\xF0\x9F\x98\x80.txt", "\xF1\xF2\xF0.txt", "\xFF\xFE.txt", "a\xD0",
        "\xC0\xAF",      "\xED\xB3\xBF",         "\xEF\xBF\xBD",     every,
    };
    for (const std::string& bytes : cases) {
        const char* const argv[] = {"bulex-cli",   "--html",      bytes.c_str(), "--names",
                                    bytes.c_str(), "--write-pla", bytes.c_str(), "--check",
                                    bytes.c_str(), "--values",    "01",          "--circuit",
                                    bytes.c_str()};
        const CliOptions o = ParseCommandLine(ArgumentList(13, argv)).options;
        EXPECT_EQ(o.html, bytes);
        EXPECT_EQ(o.namesText, bytes);
        EXPECT_EQ(o.writePla, bytes);
        EXPECT_EQ(o.check, bytes);
        EXPECT_EQ(o.circuit, bytes);
        const char* const file[] = {"bulex-cli", bytes.c_str()};
        EXPECT_EQ(ParseCommandLine(ArgumentList(2, file)).options.file, bytes);
    }
}

}  // namespace
}  // namespace bulex::cli
