// The function file's first line: read from a stream as a file holds it, then parsed.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "common/function_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::istringstream in(bytes);
    if (const auto line = bulex::ReadFunctionFileLine(in))
        bulex::ParseFunctionLine(*line);
    bulex::ParseFunctionLine(bytes);
    return 0;
}
