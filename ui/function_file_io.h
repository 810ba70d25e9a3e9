#pragma once

#include <QString>
#include <optional>
#include <string>

#include "engine/truth_table.h"

namespace bulex::ui {

// What a saved function file holds, texts in UTF-8 with CR LF line ends.
struct FunctionFileContent {
    const TruthTable& table;
    int namingMode = 1;
    std::string namesText;   // written only in naming mode 3
    std::string resultText;  // the result box, written after line 1 when not empty
};

// The file's bytes: line 1, then CR LF and the result text when there is one, then CR LF.
// Windows-1251 when the code page holds every character, else UTF-8.
std::string FunctionFileBytes(const FunctionFileContent& content);

// The raw first line of the file at `path`; nullopt when it cannot be read.
std::optional<std::string> ReadFirstLine(const QString& path);

}  // namespace bulex::ui
