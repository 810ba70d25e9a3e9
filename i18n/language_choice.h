#pragma once

#include "i18n/messages_language.h"
#include "i18n/text_catalogue.h"

namespace bulex {

// The catalogue compiled in from the English translation.
const TextCatalogue& EnglishCatalogue();

// Every text marked BULEX_TR in `language` from now on.
void UseLanguage(Language language);

}  // namespace bulex
