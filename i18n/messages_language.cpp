#include "messages_language.h"

#include <string_view>

namespace bulex {

Language SystemMessagesLanguage(const std::function<const char*(const char*)>& variable) {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = variable(name);
        if (value == nullptr || *value == '\0')
            continue;
        std::string_view language = value;
        language = language.substr(0, language.find(':'));
        return language.starts_with("en") ? Language::English : Language::Russian;
    }
    return Language::Russian;
}

std::string_view KeyOfLanguage(Language language) {
    return language == Language::English ? "en" : "ru";
}

std::optional<Language> LanguageOfKey(std::string_view key) {
    if (key == "ru")
        return Language::Russian;
    if (key == "en")
        return Language::English;
    return std::nullopt;
}

}  // namespace bulex
