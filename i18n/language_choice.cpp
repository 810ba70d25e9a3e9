#include "language_choice.h"

namespace bulex {

void UseLanguage(Language language) {
    InstallCatalogue(language == Language::English ? &EnglishCatalogue() : nullptr);
}

Language LanguageInUse() {
    return InstalledCatalogue() == &EnglishCatalogue() ? Language::English : Language::Russian;
}

}  // namespace bulex
