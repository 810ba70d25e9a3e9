#include "common/qt_translation.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>

#include "i18n/language_choice.h"
#include "i18n/translation.h"

namespace bulex {
namespace {

// A translated text of Qt's own: the standard button of every message box.
QString CancelButtonText() {
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

// A text of the program's catalogue, looked up as tr() looks it up.
QString ProgramText() {
    return QCoreApplication::translate("Names", "Имя %1 — не текст UTF-8.");
}

bool QtRussianInstalled() {
    return QFile::exists(
        QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).filePath("qtbase_ru.qm"));
}

class QtTranslationTest : public testing::Test {
protected:
    void TearDown() override { UseLanguage(Language::Russian); }

    char name_[5] = "test";
    char* argv_[2] = {name_, nullptr};
    int argc_ = 1;
    // Has to stay the last member: QCoreApplication refers to argc_ and argv_ for its whole life,
    // so they must be built before it and destroyed after it.
    QCoreApplication app_{argc_, argv_};
};

TEST_F(QtTranslationTest, InstallsQtsRussianTexts) {
    const QString directory = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFile::exists(QDir(directory).filePath("qtbase_ru.qm")))
        GTEST_SKIP() << "Qt's translations are not installed (qt6-translations-l10n)";
    // Proves that the text was English before the call, so the Russian below is the call's doing.
    ASSERT_EQ(CancelButtonText(), "Cancel");
    EXPECT_TRUE(InstallQtTranslation(app_));
    EXPECT_EQ(CancelButtonText(), "Отмена");
}

TEST_F(QtTranslationTest, WithoutTheTranslationQtStaysEnglish) {
    const QTemporaryDir empty;
    EXPECT_FALSE(InstallQtTranslation(app_, empty.path()));
    EXPECT_EQ(CancelButtonText(), "Cancel");
}

TEST_F(QtTranslationTest, EnglishTakesTheBuiltInCatalogueAndLeavesQtEnglish) {
    ASSERT_TRUE(UseWindowLanguage(app_, Language::English));
    EXPECT_EQ(ProgramText(), "Name %1 is not UTF-8 text.");
    EXPECT_EQ(CancelButtonText(), "Cancel");
    EXPECT_EQ(LanguageInUse(), Language::English) << "BULEX_TR texts follow the windows";
}

TEST_F(QtTranslationTest, EachCallReplacesTheLanguageBefore) {
    if (!QtRussianInstalled())
        GTEST_SKIP() << "Qt's translations are not installed (qt6-translations-l10n)";
    for (const Language language :
         {Language::English, Language::Russian, Language::English, Language::Russian}) {
        EXPECT_TRUE(UseWindowLanguage(app_, language));
        const bool english = language == Language::English;
        EXPECT_EQ(ProgramText(),
                  english ? "Name %1 is not UTF-8 text." : "Имя %1 — не текст UTF-8.");
        EXPECT_EQ(CancelButtonText(), english ? "Cancel" : "Отмена");
        EXPECT_EQ(LanguageInUse(), language);
        EXPECT_EQ(app_.findChildren<QTranslator*>().size(), 1) << "one translator in force";
    }
}

}  // namespace
}  // namespace bulex
