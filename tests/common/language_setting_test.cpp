#include "common/language_setting.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <string>

namespace bulex {
namespace {

class LanguageSettingTest : public testing::Test {
protected:
    QTemporaryDir folder_;
    QString file_ = folder_.filePath("bulex.ini");
};

TEST_F(LanguageSettingTest, NothingSavedIsTheSystemsLanguage) {
    EXPECT_EQ(LanguageSetting(file_).Saved(), LanguageChoice::System);
}

TEST_F(LanguageSettingTest, EveryChoiceReadsBackAsSaved) {
    const LanguageSetting setting(file_);
    for (const LanguageChoice choice :
         {LanguageChoice::English, LanguageChoice::Russian, LanguageChoice::System}) {
        ASSERT_TRUE(setting.Save(choice));
        EXPECT_EQ(LanguageSetting(file_).Saved(), choice) << "another program reads it afresh";
    }
}

TEST_F(LanguageSettingTest, AnUnknownValueIsTheSystemsLanguage) {
    QFile file(file_);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[General]\nlanguage=de\n");
    file.close();
    EXPECT_EQ(LanguageSetting(file_).Saved(), LanguageChoice::System);
}

TEST_F(LanguageSettingTest, AFileThatCannotBeWrittenIsReported) {
    ASSERT_TRUE(QFile(folder_.filePath("blocker")).open(QIODevice::WriteOnly));
    EXPECT_FALSE(
        LanguageSetting(folder_.filePath("blocker/bulex.ini")).Save(LanguageChoice::English));
}

TEST_F(LanguageSettingTest, TheUsersFileLiesInTheConfigurationFolder) {
    EXPECT_TRUE(LanguageSetting().File().endsWith("/bulex/bulex.ini"))
        << LanguageSetting().File().toStdString();
}

TEST_F(LanguageSettingTest, TheStopProgramTakesTheLanguageGivenOverTheSavedOne) {
    const LanguageSetting setting(file_);
    ASSERT_TRUE(setting.Save(LanguageChoice::English));
    EXPECT_EQ(GivenOrSavedLanguage("ru", setting), Language::Russian);
    ASSERT_TRUE(setting.Save(LanguageChoice::Russian));
    EXPECT_EQ(GivenOrSavedLanguage("en", setting), Language::English);
    EXPECT_EQ(GivenOrSavedLanguage("", setting), Language::Russian) << "nothing given";
    EXPECT_EQ(GivenOrSavedLanguage("de", setting), Language::Russian) << "no language given";
}

TEST(LanguageOfTest, OnlyTheSystemsChoiceReadsTheEnvironment) {
    const std::map<std::string, const char*> english = {{"LANG", "en_GB.UTF-8"}};
    const auto variable = [&english](const char* name) -> const char* {
        const auto found = english.find(name);
        return found == english.end() ? nullptr : found->second;
    };
    EXPECT_EQ(LanguageOf(LanguageChoice::System, variable), Language::English);
    EXPECT_EQ(LanguageOf(LanguageChoice::Russian, variable), Language::Russian);
    EXPECT_EQ(LanguageOf(LanguageChoice::English, [](const char*) { return nullptr; }),
              Language::English);
    EXPECT_EQ(LanguageOf(LanguageChoice::System, [](const char*) { return nullptr; }),
              Language::Russian);
}

}  // namespace
}  // namespace bulex
