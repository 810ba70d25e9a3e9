#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QRadioButton>

#include "common/pla_reader.h"
#include "window_fixture.h"

namespace bulex::ui::test {
namespace {

// Two outputs over p, q, r: f = p•-r with a don't care at 011, g = q•r.
const char* const kTwoOutputs = ".i 3\n.o 2\n.ilb p q r\n.ob f g\n1-0 10\n011 -1\n111 01\n";

class PlaMenuTest : public WindowTest {
protected:
    void Import(const char* text) {
        const QString path = PathOf("in.pla");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        services.dialogs.answers = {path};
        window.Action("mnuImportPla")->trigger();
    }
    std::optional<PlaFunction> Export() { return ExportedBy(window.Action("mnuExportPla")); }
    // The one output's values of the exported file.
    std::string ExportedValues() {
        const std::optional<PlaFunction> written = Export();
        if (!written)
            return "<nothing written>";
        return written->outputs.size() == 1 ? written->outputs.front() : "<not one output>";
    }
    // What the window shows: count, values, names and naming.
    std::string State() const {
        return std::to_string(window.ArgumentCount()) + " " + Values() + " " + Header() + " " +
               std::to_string(static_cast<int>(window.NamingMode()));
    }
};

TEST_F(PlaMenuTest, BothItemsStandInTheFileMenu) {
    QMenu* file = window.findChild<QMenu*>("mnuFile");
    ASSERT_NE(file, nullptr);
    for (const auto& [name, caption] : {std::pair{"mnuImportPla", "Импорт PLA..."},
                                        std::pair{"mnuExportPla", "Экспорт PLA..."}}) {
        QAction* action = window.Action(name);
        ASSERT_NE(action, nullptr) << name;
        EXPECT_EQ(action->text(), QString::fromUtf8(caption));
        EXPECT_TRUE(file->actions().contains(action)) << name;
    }
}

TEST_F(PlaMenuTest, ImportTakesTheChosenOutputWithTheLabelsAsNames) {
    window.SetCount(5);
    services.choices.answers = {1};
    Import(kTwoOutputs);
    EXPECT_EQ(services.choices.shown,
              (QList<QStringList>{QStringList{"1: f", "2: g", "все выходы как система"}}));
    EXPECT_EQ(State(), "3 00010001 p|q|r 3");
    EXPECT_TRUE(window.Option3()->isChecked());
    EXPECT_TRUE(services.messages.texts.isEmpty());

    // The same count: the first output replaces the values, the names stay.
    services.choices.answers = {0};
    Import(kTwoOutputs);
    EXPECT_EQ(State(), "3 000-1010 p|q|r 3");
}

TEST_F(PlaMenuTest, ImportWithoutLabelsKeepsTheNamingInForce) {
    window.Option2()->click();
    Import(".i 2\n.o 1\n1- 1\n");
    EXPECT_TRUE(services.choices.shown.isEmpty()) << "one output needs no choice";
    // The cube 1- covers sets 2 and 3, hence 0011. With no .ilb line the mode stays 2 and the
    // names are that mode's a and b.
    EXPECT_EQ(State(), "2 0011 a|b 2");
}

TEST_F(PlaMenuTest, ARefusedOrCancelledImportChangesNothing) {
    window.SetCount(2);
    window.Option2()->click();
    SetValues(window, "0110");
    const std::string before = State();

    Import(".i 2\n.o 1\n0x 1\n");
    ASSERT_EQ(services.messages.texts.size(), 1);
    EXPECT_EQ(services.messages.captions.front(), "Булекс");
    EXPECT_EQ(services.messages.texts.front(),
              "Функция не импортирована: файл не в формате PLA\r\n" + PathOf("in.pla") +
                  "\r\nСтрока 3: знак «x» на месте входа 2; входы пишутся знаками 0, 1, - и 2.");
    EXPECT_EQ(State(), before);

    // Triggered directly, because Import would create the file first.
    services.dialogs.answers = {PathOf("missing.pla")};
    window.Action("mnuImportPla")->trigger();
    ASSERT_EQ(services.messages.texts.size(), 2);
    EXPECT_TRUE(services.messages.texts.back().endsWith("Нет такого файла или каталога"))
        << services.messages.texts.back().toStdString();

    services.choices.answers = {-1};  // the list of outputs cancelled
    Import(kTwoOutputs);
    services.dialogs.answers = {};  // the file dialog cancelled
    window.Action("mnuImportPla")->trigger();
    // Still two: neither cancellation adds a message, unlike the two failures above.
    EXPECT_EQ(services.messages.texts.size(), 2);
    EXPECT_EQ(State(), before);
}

TEST_F(PlaMenuTest, WithoutARunTheTableIsExportedAndReadsBack) {
    window.SetCount(3);
    window.Option2()->click();
    // Set 1 is a don't care, so the round trip shows that "-" survives as a third value and does
    // not turn into 0 or 1.
    SetValues(window, "1-100110");
    const std::optional<PlaFunction> written = Export();
    ASSERT_TRUE(written);
    EXPECT_TRUE(services.choices.shown.isEmpty());
    EXPECT_EQ(written->outputs, std::vector<std::string>{"1-100110"});
    EXPECT_EQ(written->inputNames, (std::vector<std::string>{"a", "b", "c"}));

    // Read back into a window of another count and naming: the same function and names.
    window.SetCount(1);
    window.Option1()->click();
    services.dialogs.answers = {PathOf("out.pla")};
    window.Action("mnuImportPla")->trigger();
    // Names read from a file count as custom ones: a, b and c came from mode 2, yet they return
    // under mode 3.
    EXPECT_EQ(State(), "3 1-100110 a|b|c 3");
}

TEST_F(PlaMenuTest, AfterARunTheFirstMinimalFormCanBeExported) {
    window.SetCount(3);
    // The don't care at set 1 is what tells the two exports apart: the table keeps it, while a
    // form gives it a definite value.
    SetValues(window, "1-100111");
    ASSERT_TRUE(MinimiseAndWait(window));
    services.choices.answers = {1};
    const std::optional<PlaFunction> form = Export();
    ASSERT_TRUE(form);
    ASSERT_EQ(services.choices.shown.size(), 1);
    EXPECT_EQ(services.choices.shown.front(),
              (QStringList{"Таблицу истинности: наборы со значениями 1 и -",
                           "Первую минимальную форму: " +
                               QString::fromStdString(window.Data().coverItems.front())}));
    ASSERT_EQ(form->outputs.size(), 1u);
    const std::string& values = form->outputs.front();
    // Drops the character of set 1, where the form may take either value. What is left of 1-100111
    // is 1100111.
    EXPECT_EQ(values.substr(0, 1) + values.substr(2), "1100111") << "as the table where it is set";

    services.choices.answers = {0};
    EXPECT_EQ(ExportedValues(), "1-100111");
    services.choices.answers = {-1};
    EXPECT_FALSE(Export()) << "a cancelled choice writes nothing";

    // A value changed since the run: the form is no longer the table's.
    SetValues(window, "0");
    // Cleared because the three exports above each offered a choice; an empty list afterwards
    // proves that this one asked nothing.
    services.choices.shown.clear();
    EXPECT_EQ(ExportedValues(), "0-100111");
    EXPECT_TRUE(services.choices.shown.isEmpty());
}

TEST_F(PlaMenuTest, AnExportThatCannotBeWrittenSaysWhy) {
    // The folder does not exist, so opening the file fails. The message has to begin with what
    // failed and end with the system's reason.
    services.dialogs.answers = {PathOf("no such folder/out.pla")};
    window.Action("mnuExportPla")->trigger();
    ASSERT_EQ(services.messages.texts.size(), 1);
    EXPECT_TRUE(services.messages.texts.front().startsWith("Функция не экспортирована"));
    EXPECT_TRUE(services.messages.texts.front().endsWith("Нет такого файла или каталога"));
}

}  // namespace
}  // namespace bulex::ui::test
