// A PLA file's bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/pla_reader.h"

// Hands the raw input to the reader as a view, zero bytes included.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    bulex::ReadPla(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
