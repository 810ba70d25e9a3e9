#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace bulex {

// The text of `source` in the language in force: the installed catalogue's translation, or
// `source` itself, Russian being the language every text is written in. `context` names the
// component, as the catalogue groups its texts. Both must live as long as the program:
// literals, as BULEX_TR passes them.
const char* Translate(const char* context, const char* source);

// `pattern` with %1 ... %9 replaced by `arguments` in order, so that a text with a number or a
// name in the middle is translated whole; "%%" gives one "%".
std::string WithArguments(std::string_view pattern, std::span<const std::string_view> arguments);
inline std::string WithArguments(std::string_view pattern,
                                 std::initializer_list<std::string_view> arguments) {
    return WithArguments(pattern, std::span(arguments.begin(), arguments.size()));
}

}  // namespace bulex

// Marks a user-facing text for the catalogue and looks it up. The catalogue's tools are told
// that it is spelled like QT_TRANSLATE_NOOP(context, source): both must be string literals.
#define BULEX_TR(context, source) ::bulex::Translate(context, source)

// Marks a text kept in a table, to be looked up with Translate(context, text) where it is shown.
#define BULEX_TR_NOOP(context, source) source
