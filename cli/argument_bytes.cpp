#include "argument_bytes.h"

namespace bulex::cli {

std::vector<std::string> ArgumentList(int argc, const char* const argv[]) {
    return {argv, argv + argc};
}

}  // namespace bulex::cli
