// A formula and its don't-care formula (split at the first zero byte), over eight numbered,
// then over typed names.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/formula_function.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t split = bytes.find('\0');
    const std::string_view formula = bytes.substr(0, split);
    const std::string_view dontCare =
        split == std::string_view::npos ? std::string_view() : bytes.substr(split + 1);
    bulex::FormulaArguments numbered;
    numbered.count = 8;
    bulex::FunctionFromFormulas(formula, dontCare, numbered);
    bulex::FormulaArguments typed;
    typed.naming = bulex::ArgumentNaming::Typed;
    typed.count = 3;
    typed.names = {"Ж", "q", "V"};
    bulex::FunctionFromFormulas(formula, dontCare, typed);
    return 0;
}
