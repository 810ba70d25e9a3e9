#pragma once

#include <string>

namespace bulex {

// Why a formula cannot be read, for the user.
struct FormulaError {
    std::string message;  // in Russian, a whole sentence
    int position = 1;     // the character (1-based) the fault lies at, for the cursor
    int length = 1;       // how many characters from there it takes: the whole name or sign
};

}  // namespace bulex
