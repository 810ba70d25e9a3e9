#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace bulex {

// A first line longer than this is not a function file's; reading stops one byte past it.
inline constexpr std::size_t kMaxFunctionLineBytes = 64 * 1024;

// How a function file names the arguments: the digit after its values.
enum class NamingMode { Numbered = 1, Letters = 2, Typed = 3 };

// What the first line of a function file holds: the count digit, 2^n values and the naming.
struct FunctionLine {
    int n = 0;
    std::string values;  // 2^n characters "0", "1" or "-", set 0 first
    // Numbered where the digit is missing or odd.
    NamingMode namingMode = NamingMode::Numbered;
    std::string namesText;  // UTF-8; only for typed names, the rest of the line after the digit
    // The character after the values as it stood, odd or not; nullopt where the line ends there.
    std::optional<char> namingDigit;
};

// Either the line's function or the reason it was refused.
struct FunctionLineResult {
    std::optional<FunctionLine> function;
    std::string error;  // empty on success
};

// The first line of `in` without its line break (LF, CR LF or CR), at most
// kMaxFunctionLineBytes + 1 bytes of it after a UTF-8 byte-order mark; nullopt when the stream
// cannot be read.
std::optional<std::string> ReadFunctionFileLine(std::istream& in);

// Parses the raw bytes of a first line, in UTF-8 or Windows-1251 (a leading UTF-8 byte-order
// mark is skipped). Refuses an empty, over-long or binary line, a count digit outside 1..8,
// a line too short for the values and a value other than "0", "1" or "-".
FunctionLineResult ParseFunctionLine(std::string_view bytes);

// The first line of the file at `path` (the system's bytes of its name), as
// ReadFunctionFileLine reads it; nullopt when the file cannot be opened or read.
std::optional<std::string> ReadFunctionFileLine(const std::string& path);

// The bytes of a saved function file: the first line of `function` (its names text only in
// naming mode 3), then CR LF and `resultText` when it is not empty, then CR LF. Windows-1251
// when the code page holds every character, else UTF-8.
std::string FunctionFileBytes(const FunctionLine& function, std::string_view resultText);

}  // namespace bulex
