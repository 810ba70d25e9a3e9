// bulex-cli's --values: a refusal is a usage error, never anything worse.
#include <cstddef>
#include <cstdint>
#include <string>

#include "cli/cli_failure.h"
#include "cli/function_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        bulex::cli::ParseValuesOption(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const bulex::cli::CliFailure&) {
    }
    return 0;
}
