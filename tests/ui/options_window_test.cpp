// The language chosen in "Настройки": kept by "&OK" only, and shown as kept when the window is
// opened again.
#include "ui/options_window.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "common/language_setting.h"
#include "tests/support/test_services.h"

namespace bulex::ui::test {
namespace {

class OptionsLanguageTest : public testing::Test {
protected:
    OptionsLanguageTest()
        : services_(directory_.path()),
          setting_(QDir(directory_.path()).filePath("bulex.ini")),
          window_(ServicesWithSetting()) {}

    MainWindowServices ServicesWithSetting() {
        MainWindowServices services = services_.Services();
        services.languageSetting = &setting_;
        return services;
    }

    OptionsWindow& Opened() {
        window_.ShowOptions();
        return *window_.Options();
    }

    QTemporaryDir directory_;
    TestServices services_;
    LanguageSetting setting_;
    MainWindow window_;
};

TEST_F(OptionsLanguageTest, OkKeepsTheChoiceAndEscapeDropsIt) {
    EXPECT_TRUE(Opened().LanguageButton(LanguageChoice::System)->isChecked());
    Opened().LanguageButton(LanguageChoice::English)->click();
    Opened().CmdClose()->click();
    EXPECT_EQ(setting_.Saved(), LanguageChoice::English);

    Opened().LanguageButton(LanguageChoice::Russian)->click();
    Opened().reject();
    EXPECT_EQ(setting_.Saved(), LanguageChoice::English);
    EXPECT_TRUE(Opened().LanguageButton(LanguageChoice::English)->isChecked())
        << "the window shows the choice kept";

    Opened().LanguageButton(LanguageChoice::Russian)->click();
    Opened().close();
    EXPECT_EQ(setting_.Saved(), LanguageChoice::English) << "the title bar's close keeps nothing";
    EXPECT_TRUE(Opened().LanguageButton(LanguageChoice::English)->isChecked());
    EXPECT_TRUE(services_.messages.texts.isEmpty());
}

TEST_F(OptionsLanguageTest, TheWindowOpensWithTheChoiceSaved) {
    ASSERT_TRUE(setting_.Save(LanguageChoice::Russian));
    // A main window of its own: the options window reads the setting when it is made.
    MainWindow fresh(ServicesWithSetting());
    fresh.ShowOptions();
    EXPECT_TRUE(fresh.Options()->LanguageButton(LanguageChoice::Russian)->isChecked());
    EXPECT_EQ(fresh.Options()->ShownLanguageChoice(), LanguageChoice::Russian);
}

TEST_F(OptionsLanguageTest, AChoiceThatCannotBeSavedIsSaid) {
    const LanguageSetting unwritable(QDir(directory_.path()).filePath("bulex.ini/inside.ini"));
    ASSERT_TRUE(setting_.Save(LanguageChoice::System));  // bulex.ini is a file: no folder there
    MainWindowServices services = services_.Services();
    services.languageSetting = &unwritable;
    MainWindow window(std::move(services));
    window.ShowOptions();
    window.Options()->LanguageButton(LanguageChoice::English)->click();
    window.Options()->CmdClose()->click();
    ASSERT_EQ(services_.messages.texts.size(), 1);
    EXPECT_TRUE(services_.messages.texts[0].startsWith("Выбор языка не сохранён"))
        << services_.messages.texts[0].toStdString();
}

}  // namespace
}  // namespace bulex::ui::test
