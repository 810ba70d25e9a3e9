/*
 * Builds the bytes of a saved function file in memory and reads back the raw first line of such a
 * file, leaving disk writes and parsing to others.
 */
#include "function_file_io.h"

#include <QFile>
#include <fstream>

#include "common/function_file.h"
#include "common/text_encoding.h"

namespace bulex::ui {

std::string FunctionFileBytes(const FunctionFileContent& content) {
    const TruthTable& table = content.table;
    const int n = table.ArgumentCount();
    std::string text = std::to_string(n);
    for (int set = 0; set < (1 << n); ++set)
        text += table.Value(set);
    text += std::to_string(content.namingMode);
    if (content.namingMode == 3)
        text += content.namesText;
    if (!content.resultText.empty())
        text += "\r\n" + content.resultText;
    text += "\r\n";
    // Windows users of the program read the code page; what it cannot hold stays readable.
    if (std::optional<std::string> encoded = EncodeWindows1251(text))
        return *encoded;
    return text;
}

std::optional<std::string> ReadFirstLine(const QString& path) {
    std::ifstream in(QFile::encodeName(path).toStdString(), std::ios::binary);
    if (!in)
        return std::nullopt;
    return ReadFunctionFileLine(in);
}

}  // namespace bulex::ui
