#include "function_file.h"

#include <algorithm>
#include <fstream>

#include "i18n/translation.h"
#include "text_encoding.h"

namespace bulex {
namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

FunctionLineResult Refuse(std::string error) {
    return {std::nullopt, std::move(error)};
}

bool IsValue(char c) {
    return c == '0' || c == '1' || c == '-';
}

}  // namespace

// An empty stream gives an empty line, not nullopt; ParseFunctionLine is what refuses it. After CR
// LF the LF stays unread in the stream.
std::optional<std::string> ReadFunctionFileLine(std::istream& in) {
    std::string line;
    std::size_t limit = kMaxFunctionLineBytes + 1;  // one byte more shows a line over the limit
    char c = 0;
    while (line.size() < limit && in.get(c) && c != '\n' && c != '\r') {
        line += c;
        // The mark is no part of the line the limit counts.
        if (line == kUtf8ByteOrderMark)
            limit += kUtf8ByteOrderMark.size();
    }
    // Running out of bytes sets only eofbit and failbit and is a normal end of the line, so badbit
    // alone counts as a failure.
    if (in.bad())
        return std::nullopt;
    return line;
}

FunctionLineResult ParseFunctionLine(std::string_view bytes) {
    if (bytes.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark)
        bytes.remove_prefix(kUtf8ByteOrderMark.size());
    if (bytes.empty())
        return Refuse(BULEX_TR("FunctionFile", "первая строка пуста"));
    if (bytes.size() > kMaxFunctionLineBytes)
        return Refuse(WithArguments(BULEX_TR("FunctionFile", "первая строка длиннее %1 байт"),
                                    {std::to_string(kMaxFunctionLineBytes)}));
    const std::optional<std::string> text = DecodeUtf8OrWindows1251(bytes);
    if (!text)
        return Refuse(
            BULEX_TR("FunctionFile", "первая строка — текст ни в UTF-8, ни в Windows-1251"));
    // The names typed on bulex-cli's command line pass the same check.
    if (!IsPlainText(*text))
        return Refuse(BULEX_TR("FunctionFile",
                               "файл не текстовый: в его первой строке есть управляющие символы"));

    const char countDigit = (*text)[0];
    if (countDigit < '1' || countDigit > '8')
        return Refuse(BULEX_TR("FunctionFile",
                               "первым символом должно быть число аргументов, цифра от 1 до 8"));

    FunctionLine function;
    function.n = countDigit - '0';
    const std::size_t setCount = std::size_t{1} << function.n;
    if (text->size() < 1 + setCount)
        return Refuse(WithArguments(
            BULEX_TR("FunctionFile",
                     "первая строка слишком коротка для %1 значений функции от %2 аргументов"),
            {std::to_string(setCount), std::to_string(function.n)}));
    function.values = text->substr(1, setCount);
    const auto bad = std::find_if_not(function.values.begin(), function.values.end(), IsValue);
    if (bad != function.values.end())
        return Refuse(
            WithArguments(BULEX_TR("FunctionFile", "значение %1 — не «0», не «1» и не «-»"),
                          {std::to_string(bad - function.values.begin() + 1)}));

    const std::size_t namingAt = 1 + setCount;
    if (namingAt < text->size())
        function.namingDigit = (*text)[namingAt];
    const char namingDigit = function.namingDigit.value_or('\0');
    if (namingDigit >= '1' && namingDigit <= '3')
        function.namingMode = static_cast<NamingMode>(namingDigit - '0');
    if (function.namingMode == NamingMode::Typed)
        function.namesText = text->substr(namingAt + 1);
    return {std::move(function), {}};
}

std::optional<std::string> ReadFunctionFileLine(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return ReadFunctionFileLine(in);
}

std::string FunctionFileBytes(const FunctionLine& function, std::string_view resultText) {
    std::string text = std::to_string(function.n) + function.values;
    // The mode is written, not namingDigit, so a line read with the digit 7 or with none is saved
    // with 1.
    text += std::to_string(static_cast<int>(function.namingMode));
    if (function.namingMode == NamingMode::Typed)
        text += function.namesText;
    if (!resultText.empty())
        text += "\r\n" + std::string(resultText);
    text += "\r\n";
    // Windows users of the program read the code page; what it cannot hold stays readable.
    if (std::optional<std::string> encoded = EncodeWindows1251(text))
        return *encoded;
    return text;
}

}  // namespace bulex
