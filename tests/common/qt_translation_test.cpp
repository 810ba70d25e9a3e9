/*
 * Checks that InstallQtTranslation brings Qt's own Russian texts into an application, and that
 * with a directory lacking them it returns false and the texts stay English.
 */
#include "common/qt_translation.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace bulex {
namespace {

// A translated text of Qt's own: the standard button of every message box.
QString CancelButtonText() {
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

class QtTranslationTest : public testing::Test {
protected:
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

}  // namespace
}  // namespace bulex
