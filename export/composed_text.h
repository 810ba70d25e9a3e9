#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bulex {

// `text`, which the engine composed in Russian from `pattern` (its numbers and names in the
// places of %1 ... %9, each placeholder once), in the language in force; nullopt where `text`
// does not follow `pattern`. For the texts the engine still writes in Russian alone: its result
// lines and refusals. `pattern` is a literal marked with BULEX_TR_NOOP in `context`.
std::optional<std::string> TranslatedComposition(const char* context, const char* pattern,
                                                 std::string_view text);

}  // namespace bulex
