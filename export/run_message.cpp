#include "run_message.h"

#include <string_view>

#include "composed_text.h"
#include "i18n/translation.h"

namespace bulex {
namespace {

constexpr std::string_view kHeader = "Error ";
constexpr std::string_view kLineBreak = "\r\n";

std::string Description(std::string_view description) {
    if (description == "Out of memory")
        return BULEX_TR("RunError", "Недостаточно памяти");
    if (description == "Overflow")
        return BULEX_TR("RunError", "Переполнение");
    return std::string(description);
}

}  // namespace

std::string LocalisedRunMessage(const std::string& text) {
    const std::string_view whole = text;
    if (std::optional<std::string> refusal = TranslatedComposition(
            "RunRefusal",
            BULEX_TR_NOOP("RunRefusal",
                          "Функция должна принимать значение %1\r\nхотя бы  на одном наборе."),
            whole))
        return *refusal;
    if (!whole.starts_with(kHeader))
        return text;
    const std::size_t colon = whole.find(':', kHeader.size());
    const std::string_view number = whole.substr(kHeader.size(), colon - kHeader.size());
    if (colon == std::string_view::npos || number.empty() ||
        number.find_first_not_of("0123456789") != std::string_view::npos ||
        whole.substr(colon + 1, kLineBreak.size()) != kLineBreak)
        return text;
    const std::string_view rest = whole.substr(colon + 1 + kLineBreak.size());
    const std::size_t end = rest.find(kLineBreak);
    const std::string_view first = rest.substr(0, end);
    const std::string_view after = end == std::string_view::npos ? "" : rest.substr(end);
    return WithArguments(BULEX_TR("RunError", "Ошибка %1:"), {number}) + std::string(kLineBreak) +
           Description(first) + std::string(after);
}

}  // namespace bulex
