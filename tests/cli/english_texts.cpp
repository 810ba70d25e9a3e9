// Linked into the tests that check bulex-cli's messages as an English user reads them: the
// whole test program runs in English, as the program does under LANG=en_US.UTF-8. The Russian
// sources are checked where the texts are made and by the tests of the real program.
#include <gtest/gtest.h>

#include "i18n/language_choice.h"

namespace {

class EnglishTexts : public ::testing::Environment {
public:
    void SetUp() override { bulex::UseLanguage(bulex::Language::English); }
};

[[maybe_unused]] ::testing::Environment* const kEnglish =
    ::testing::AddGlobalTestEnvironment(new EnglishTexts);

}  // namespace
