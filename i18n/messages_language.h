#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace bulex {

// The languages of the program's texts: Russian, their source, and English.
enum class Language { Russian, English };

// "как в системе": English where the system's messages language is English, Russian
// otherwise. That language is the first of LANGUAGE (a colon list: its first entry),
// LC_ALL, LC_MESSAGES and LANG that is set and not empty; `variable` gives a variable's value
// or nullptr, as std::getenv does.
Language SystemMessagesLanguage(const std::function<const char*(const char*)>& variable);

// "ru" or "en", as an option names a language.
std::optional<Language> LanguageOfKey(std::string_view key);
// The key of `language`: LanguageOfKey's inverse.
std::string_view KeyOfLanguage(Language language);

}  // namespace bulex
