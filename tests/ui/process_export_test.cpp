// "Экспорт процесса...": what the menu item saves, and what it says when it cannot.
#include <gtest/gtest.h>

#include <QAction>
#include <QColor>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <string>

#include "engine/karnaugh_map.h"
#include "ui/main_window.h"
#include "window_fixture.h"

namespace bulex::ui {
namespace {

// The first fill the map's drawing gives the cell of `set`.
std::string CellFill(const std::string& page, int set) {
    const std::size_t cell = page.find("data-set=\"" + std::to_string(set) + "\"");
    const std::size_t fill = page.find("fill=\"", cell);
    if (cell == std::string::npos || fill == std::string::npos)
        return {};
    return page.substr(fill + 6, 7);
}

std::string FillOf(std::size_t implicant) {
    const Rgb colour = FillColour(ImplicantColour(implicant));
    return QColor(colour.r, colour.g, colour.b).name(QColor::HexRgb).toUpper().toStdString();
}

class ProcessExportTest : public test::WindowTest {
protected:
    QString PagePath() const { return QDir(directory.path()).filePath("process.html"); }
    std::string Page() const {
        QFile file(PagePath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return file.readAll().toStdString();
    }
    void Export(const QString& path) {
        services.dialogs.answers = {path};
        window.Action("mnuExport")->trigger();
    }
    void MinimiseWorkedExample() {
        window.SetCount(3);
        test::SetValues(window, "11100111");
        ASSERT_TRUE(test::MinimiseAndWait(window));
    }
};

TEST_F(ProcessExportTest, FileMenuSavesTheLastRunWithTheChosenCoverOnItsMap) {
    QAction* item = window.Action("mnuExport");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "&Экспорт процесса...");
    EXPECT_TRUE(window.findChild<QMenu*>("mnuFile")->actions().contains(item));

    MinimiseWorkedExample();
    window.Combo1()->setCurrentIndex(1);
    Export(PagePath());
    EXPECT_TRUE(services.messages.texts.isEmpty());
    const std::string page = Page();
    EXPECT_NE(page.find("<html"), std::string::npos);
    EXPECT_NE(page.find("Fмднф2=(-X3•-X2)V(X2•-X1)V(X3•X1)"), std::string::npos);
    // Set 1 lies in the second form's first implicant, -X3•-X2; in the first form it lies in
    // the second one.
    EXPECT_EQ(CellFill(page, 1), FillOf(0));
    EXPECT_EQ(page.find("<script"), std::string::npos);
}

TEST_F(ProcessExportTest, NeedsARunAndStaysWithTheRunAfterEdits) {
    Export(PagePath());
    ASSERT_EQ(services.messages.texts.size(), 1);
    EXPECT_EQ(services.messages.texts[0],
              "Процесс вычислений ещё не получен: сначала минимизируйте функцию.");
    EXPECT_FALSE(QFile::exists(PagePath()));
    // No dialog was asked for: the answer is still waiting.
    EXPECT_EQ(services.dialogs.answers.size(), 1);

    MinimiseWorkedExample();
    window.SetCount(4);
    services.dialogs.answers.clear();
    Export(PagePath());
    EXPECT_EQ(services.messages.texts.size(), 2);
    EXPECT_FALSE(QFile::exists(PagePath()));
}

TEST_F(ProcessExportTest, AFailedWriteSaysWhyAndKeepsTheOldFile) {
    MinimiseWorkedExample();
    const QString missing = QDir(directory.path()).filePath("нет/process.html");
    Export(missing);
    ASSERT_EQ(services.messages.texts.size(), 1);
    EXPECT_EQ(services.messages.texts[0], "Процесс не экспортирован: не удалось записать файл\r\n" +
                                              missing + "\r\nНет такого файла или каталога");

    Export(PagePath());
    const std::string first = Page();
    ASSERT_FALSE(first.empty());
    // A directory in the file's place cannot be replaced; the page beside it stays whole.
    QDir(directory.path()).mkdir("taken.html");
    Export(QDir(directory.path()).filePath("taken.html"));
    EXPECT_EQ(services.messages.texts.size(), 2);
    EXPECT_EQ(Page(), first);
}

}  // namespace
}  // namespace bulex::ui
