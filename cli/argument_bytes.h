#pragma once

#include <string>
#include <vector>

namespace bulex::cli {

// The arguments of main(), the program name first, as the bytes they are: file names need not
// be UTF-8, and the option parser takes bytes.
std::vector<std::string> ArgumentList(int argc, const char* const argv[]);

}  // namespace bulex::cli
