#include "composed_text.h"

#include <algorithm>
#include <vector>

#include "i18n/translation.h"

namespace bulex {
namespace {

bool IsPlaceholder(std::string_view pattern, std::size_t at) {
    return at + 1 < pattern.size() && pattern[at] == '%' && pattern[at + 1] >= '1' &&
           pattern[at + 1] <= '9';
}

// What `text` holds in the places of the placeholders of `pattern`, in their order; each
// place ends where the literal after it first appears.
std::optional<std::vector<std::string_view>> Match(std::string_view pattern,
                                                   std::string_view text) {
    std::vector<std::string_view> values(9);
    std::size_t used = 0;
    std::size_t p = 0;
    std::size_t t = 0;
    while (p < pattern.size()) {
        if (!IsPlaceholder(pattern, p)) {
            if (t >= text.size() || text[t] != pattern[p])
                return std::nullopt;
            ++p;
            ++t;
            continue;
        }
        const auto index = static_cast<std::size_t>(pattern[p + 1] - '1');
        p += 2;
        std::size_t literalEnd = p;
        while (literalEnd < pattern.size() && !IsPlaceholder(pattern, literalEnd))
            ++literalEnd;
        const std::string_view literal = pattern.substr(p, literalEnd - p);
        const std::size_t end = literal.empty() ? text.size() : text.find(literal, t);
        if (end == std::string_view::npos || end == t)
            return std::nullopt;
        values[index] = text.substr(t, end - t);
        used = std::max(used, index + 1);
        t = end;
    }
    if (t != text.size())
        return std::nullopt;
    values.resize(used);
    return values;
}

}  // namespace

std::optional<std::string> TranslatedComposition(const char* context, const char* pattern,
                                                 std::string_view text) {
    const std::optional<std::vector<std::string_view>> values = Match(pattern, text);
    if (!values)
        return std::nullopt;
    return WithArguments(Translate(context, pattern), *values);
}

}  // namespace bulex
