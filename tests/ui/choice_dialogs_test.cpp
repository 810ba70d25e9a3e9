/*
 * Opens the real choice dialog with two long items and measures its list from inside while it is
 * modal. Choose returns only after the dialog closes, so the check is queued on a zero timer
 * beforehand and closes the dialog itself.
 */
#include "ui/choice_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTimer>

namespace bulex::ui::test {
namespace {

// Every item of the list is shown whole at the default font: none runs past the list's edge.
TEST(ChoiceDialogsTest, TheItemsAreShownWhole) {
    const QStringList items = {
        "Таблицу истинности: наборы со значениями 1 и -",
        "Первую минимальную форму: Fмднф1=(-X5•-X4•-X3)V(-X4•-X2•-X1)V(-X5•X3•X2)V(X4•-X2•X1)V(X6)",
    };
    QWidget owner;
    owner.resize(400, 300);
    owner.show();
    // Set inside the queued check and read after Choose, so a check that never ran fails the test.
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* list = QApplication::activeModalWidget()->findChild<QListWidget*>();
        ASSERT_NE(list, nullptr);
        seen = true;
        const QRect shown = list->viewport()->rect();
        for (int row = 0; row < list->count(); ++row) {
            const QRect item = list->visualItemRect(list->item(row));
            EXPECT_TRUE(shown.contains(item)) << "item " << row << " is cut off";
            // The width the widest text asks for must fit as well.
            EXPECT_LE(list->sizeHintForColumn(0), shown.width());
        }
        QApplication::activeModalWidget()->close();
    });
    QtChoiceDialogs().Choose(&owner, "Экспорт PLA", "Что записать в файл PLA?", items);
    EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace bulex::ui::test
