#include "i18n/messages_language.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace bulex {
namespace {

struct EnvironmentCase {
    const char* label;
    std::map<std::string, std::string> variables;
    Language language;
};

class SystemMessagesLanguageTest : public ::testing::TestWithParam<EnvironmentCase> {};

TEST_P(SystemMessagesLanguageTest, FollowsTheFirstVariableSetAndNotEmpty) {
    const auto& variables = GetParam().variables;
    const auto variable = [&variables](const char* name) -> const char* {
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(SystemMessagesLanguage(variable), GetParam().language);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, SystemMessagesLanguageTest,
    ::testing::Values(EnvironmentCase{"nothing_set", {}, Language::Russian},
                      EnvironmentCase{"LANG_English", {{"LANG", "en_US.UTF-8"}}, Language::English},
                      EnvironmentCase{"LANG_Russian", {{"LANG", "ru_RU.UTF-8"}}, Language::Russian},
                      EnvironmentCase{"LANG_C", {{"LANG", "C.UTF-8"}}, Language::Russian},
                      EnvironmentCase{"LANG_German", {{"LANG", "de_DE.UTF-8"}}, Language::Russian},
                      EnvironmentCase{"LC_MESSAGES_over_LANG",
                                      {{"LC_MESSAGES", "en_GB.UTF-8"}, {"LANG", "ru_RU.UTF-8"}},
                                      Language::English},
                      EnvironmentCase{"LC_ALL_over_LC_MESSAGES",
                                      {{"LC_ALL", "ru_RU.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}},
                                      Language::Russian},
                      EnvironmentCase{"LANGUAGE_over_all",
                                      {{"LANGUAGE", "en"}, {"LC_ALL", "ru_RU.UTF-8"}},
                                      Language::English},
                      EnvironmentCase{"LANGUAGE_list_first_entry",
                                      {{"LANGUAGE", "ru:en"}, {"LANG", "en_US.UTF-8"}},
                                      Language::Russian},
                      EnvironmentCase{"LANGUAGE_list_English_first",
                                      {{"LANGUAGE", "en_US:ru"}},
                                      Language::English},
                      EnvironmentCase{"empty_values_skipped",
                                      {{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LANG", "en_US.UTF-8"}},
                                      Language::English}),
    [](const ::testing::TestParamInfo<EnvironmentCase>& environment) {
        return std::string(environment.param.label);
    });

TEST(LanguageOfKeyTest, TakesTheTwoKeysAlone) {
    EXPECT_EQ(LanguageOfKey("ru"), Language::Russian);
    EXPECT_EQ(LanguageOfKey("en"), Language::English);
    for (const char* other : {"", "EN", "en_US", "de", "русский"})
        EXPECT_EQ(LanguageOfKey(other), std::nullopt) << other;
    for (const Language language : {Language::Russian, Language::English})
        EXPECT_EQ(LanguageOfKey(KeyOfLanguage(language)), language);
}

}  // namespace
}  // namespace bulex
