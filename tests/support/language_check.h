#pragma once

// What tells the two languages apart in a text a program shows: bulex-cli's output, a window's
// texts.
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace bulex::test {

// Names and symbols either language may show: the program's and the formats' names, the value
// names of the options, the words of the option values, the signals, and the formulas' letters;
// the windows' "OK", the licence's name, the files named, the language offered by its name, the
// gates' US shapes, and the keys and the man command the manual names.
inline const std::set<std::string> kNames = {
    "ANSWER", "BASIS",   "COST",    "EXPR",    "FILE",   "LANG", "MIB",     "NAMES", "PATH",
    "VALUES", "PLA",     "JSON",    "HTML",    "SVG",    "UTF",  "Windows", "MiB",   "KiB",
    "Ctrl",   "SIGINT",  "SIGTERM", "SIGKILL", "and",    "or",   "not",     "nand",  "nor",
    "price",  "terms",   "ru",      "en",      "bulex",  "cli",  "ab",      "aVb",   "ilb",
    "ob",     "type",    "fd",      "fr",      "fdr",    "dr",   "kiss",    "mv",    "symbolic",
    "output", "label",   "pla",     "txt",     "html",   "htm",  "OK",      "MIT",   "README",
    "md",     "English", "US",      "Enter",   "Escape", "man",  "PAGE"};

inline bool HasCyrillic(std::string_view text) {
    // Cyrillic letters are U+0400 to U+04FF: lead bytes D0 to D3.
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0xD0 && byte <= 0xD3)
            return true;
    }
    return false;
}

// The words of two Latin letters or more that are not names: options (--name), paths, what
// the user gave, quoted («quine»), and argument names (X1, V1) left out first.
inline std::vector<std::string> EnglishWords(const std::string& text) {
    static const std::regex kSkipped(
        R"(«[^»]*»|--?[A-Za-z][A-Za-z-]*|/[^\s:]*|[A-Za-z]+[0-9]+|U\+[0-9A-F]+)");
    const std::string rest = std::regex_replace(text, kSkipped, " ");
    static const std::regex kWord("[A-Za-z]{2,}");
    std::vector<std::string> words;
    for (auto word = std::sregex_iterator(rest.begin(), rest.end(), kWord);
         word != std::sregex_iterator(); ++word) {
        if (!kNames.contains(word->str()))
            words.push_back(word->str());
    }
    return words;
}

}  // namespace bulex::test
