#pragma once

#include "i18n/messages_language.h"
#include "i18n/text_catalogue.h"

namespace bulex {

// The catalogue compiled in from the English translation.
const TextCatalogue& EnglishCatalogue();

// Every text marked BULEX_TR in `language` from now on.
void UseLanguage(Language language);
Language LanguageInUse();

// `language` for the life of the scope, then the language before it again.
class LanguageScope {
public:
    explicit LanguageScope(Language language) : before_(LanguageInUse()) { UseLanguage(language); }
    ~LanguageScope() { UseLanguage(before_); }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;

private:
    Language before_;
};

}  // namespace bulex
