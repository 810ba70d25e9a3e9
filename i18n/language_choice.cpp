#include "language_choice.h"

namespace bulex {

void UseLanguage(Language language) {
    InstallCatalogue(language == Language::English ? &EnglishCatalogue() : nullptr);
}

}  // namespace bulex
