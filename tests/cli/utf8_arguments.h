#pragma once

#include <QStringList>
#include <string>
#include <vector>

namespace bulex::cli {

// Arguments built as QStrings around Qt's file names, as the UTF-8 bytes bulex-cli takes.
inline std::vector<std::string> Utf8Arguments(const QStringList& args) {
    std::vector<std::string> bytes;
    for (const QString& arg : args)
        bytes.push_back(arg.toStdString());
    return bytes;
}

}  // namespace bulex::cli
