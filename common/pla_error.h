#pragma once

#include <string>

namespace bulex {

// Why a PLA file cannot be read, for the user.
struct PlaError {
    std::string message;  // in Russian, a whole sentence that names the line
    int line = 0;         // 1-based; 0 for a fault of the whole file
};

}  // namespace bulex
