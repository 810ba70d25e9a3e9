#include "ui/check_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ui/karnaugh_map_widget.h"
#include "ui/karnaugh_window.h"
#include "window_fixture.h"

namespace bulex::ui::test {
namespace {

// F = 1 on the sets 0, 4, 5 and 7: (-X2•-X1)V(X3•X1) and (X3V-X1)•(-X2VX1), complexity 6.
constexpr const char* kF = "10001101";
constexpr const char* kMinimal = "Ответ верен: форма минимальна.";
// The same while the window shows the negation's forms.
constexpr const char* kMinimalAgainstF =
    "Ответ верен: форма минимальна. Ответ сравнивался с функцией F, а не с её отрицанием, формы "
    "которого выведены.";

class CheckWindowTest : public WindowTest {
protected:
    CheckWindowTest() {
        window.SetCount(3);
        SetValues(window, kF);
    }
    CheckWindow& Open() {
        window.Action("mnuCheck")->trigger();
        return *window.Check();
    }
    // Checks `answer` and, where the check started a run, waits for its end.
    QString Verdict(const char* answer) {
        CheckWindow& check = Open();
        check.TxtAnswer()->setText(QString::fromUtf8(answer));
        QTest::mouseClick(check.CmdCheck(), Qt::LeftButton);
        startedRun = window.Running();
        EXPECT_EQ(check.Waiting(), startedRun);
        EXPECT_TRUE(WaitForRunEnd(window));
        EXPECT_FALSE(check.Waiting());
        return check.LblVerdict()->text();
    }
    // The same function in a table built anew: no run stands for it.
    void Rebuild() {
        window.CleanResult();
        window.SetCount(2);
        window.SetCount(3);
        SetValues(window, kF);
    }
    bool startedRun = false;
};

TEST_F(CheckWindowTest, F7OpensItBesideAUsableMainWindow) {
    QAction* item = window.Action("mnuCheck");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "&Проверить ответ...");
    EXPECT_EQ(item->shortcut(), QKeySequence("F7"));
    CheckWindow& check = Open();
    EXPECT_TRUE(check.isVisible());
    EXPECT_EQ(check.windowTitle(), "Проверка ответа");
    EXPECT_TRUE(window.isEnabled());
}

// Each showing selects the answer, so that typing replaces it; Escape closes the window.
TEST_F(CheckWindowTest, ShownAgainTheAnswerIsSelectedAndEscapeCloses) {
    CheckWindow& check = Open();
    check.TxtAnswer()->setText("X3");
    QTest::keyClick(&check, Qt::Key_Escape);
    EXPECT_FALSE(check.isVisible());
    Open();
    EXPECT_EQ(check.focusWidget(), check.TxtAnswer());
    EXPECT_EQ(check.TxtAnswer()->selectedText(), "X3");
}

TEST_F(CheckWindowTest, AWrongAnswerNeedsNoRunAndMarksItsSets) {
    EXPECT_EQ(Verdict("X3•X1"),
              "Ответ неверен: на наборах 0, 4 значение формы отличается от функции.");
    EXPECT_FALSE(startedRun);
    EXPECT_TRUE(window.ResultText().empty());
    EXPECT_EQ(window.Model().MarkedSets(), (std::vector<int>{0, 4}));
    const TruthTableModel& model = window.Model();
    for (int set = 0; set < 8; ++set) {
        const bool marked = set == 0 || set == 4;
        for (int column = 0; column < model.columnCount(); ++column)
            EXPECT_EQ(model.index(set, column).data(Qt::BackgroundRole).isValid(), marked)
                << set << ", " << column;
    }
    window.ShowKarnaugh();
    EXPECT_EQ(window.Karnaugh()->MapView()->Map().outlinedSets, (std::vector<int>{0, 4}));
    EXPECT_TRUE(window.Karnaugh()->OutlineNote()->isVisibleTo(window.Karnaugh()));

    // A right answer clears the marks, and so does a new value.
    Verdict("(-X2•-X1)V(X3•X1)");
    EXPECT_TRUE(window.Model().MarkedSets().empty());
    EXPECT_TRUE(window.Karnaugh()->MapView()->Map().outlinedSets.empty());
    EXPECT_FALSE(window.Karnaugh()->OutlineNote()->isVisibleTo(window.Karnaugh()));
    Verdict("X3•X1");
    SetValues(window, "1");
    EXPECT_TRUE(window.Model().MarkedSets().empty());
    EXPECT_TRUE(window.Karnaugh()->MapView()->Map().outlinedSets.empty());
}

// Without a run of this function the check starts one on the window's own path, and gives
// its verdict when the run has ended; the run's lines reach the result box as any run's do.
TEST_F(CheckWindowTest, AMinimalFormIsJudgedAfterTheRunItStarts) {
    EXPECT_EQ(Verdict("(-X2•-X1)V(X3•X1)"), kMinimal);
    EXPECT_TRUE(startedRun);
    EXPECT_EQ(window.ResultText(), "Fмднф1=(-X2•-X1)V(X3•X1)\r\nСложность: 6\r\n");
    // The run now stands for this function: the next check needs none.
    EXPECT_EQ(Verdict("(-X2•-X1)V(X3•X1)V(X3•-X2)"),
              "Ответ равносилен функции, но не минимален: сложность 9, наименьшая — 6.");
    EXPECT_FALSE(startedRun);
}

// A conjunctive answer needs the conjunctive forms' least complexity: the run writes them.
TEST_F(CheckWindowTest, AConjunctiveAnswerGetsTheConjunctiveFormsRun) {
    for (const bool negated : {false, true}) {
        SCOPED_TRACE(negated);
        window.CheckOtrits()->setChecked(negated);
        Rebuild();
        EXPECT_EQ(Verdict("(X3 + X1')(X2' + X1)"), negated ? kMinimalAgainstF : kMinimal);
        EXPECT_TRUE(startedRun);
        const std::string form =
            negated ? "-Fмднф1=-((-X3•X1)V(X2•-X1))" : "Fмкнф1=(X3V-X1)•(-X2VX1)";
        EXPECT_NE(window.ResultText().find(form), std::string::npos) << window.ResultText();
    }
    // The negation's run has the conjunctive least as its own; a disjunctive answer needs
    // the conjunctive pass of that run.
    Rebuild();
    EXPECT_EQ(Verdict("-X2 -X1 + X3 X1"), kMinimalAgainstF);
    EXPECT_TRUE(startedRun);
    EXPECT_NE(window.ResultText().find("-Fмкнф1=-((X2VX1)•(-X3V-X1))"), std::string::npos)
        << window.ResultText();
}

// The longest verdict and the line that the function has changed since both fit the label.
TEST_F(CheckWindowTest, AVerdictOfTheFunctionBeforeAChangeFitsWithItsNote) {
    window.CheckOtrits()->setChecked(true);
    EXPECT_EQ(Verdict("-X2 -X1 + X3 X1"), kMinimalAgainstF);
    window.Doc().SetValue(0, "0");
    const QLabel& verdict = *window.Check()->LblVerdict();
    EXPECT_TRUE(verdict.text().endsWith("до её изменения.")) << verdict.text().toStdString();
    EXPECT_LE(verdict.heightForWidth(verdict.width()), verdict.height());
}

TEST_F(CheckWindowTest, AFormulaOfAnotherShapeIsOnlyJudgedEquivalent) {
    EXPECT_EQ(Verdict("-(X2 ∨ X1) ∨ X3 ∧ X1"),
              "Ответ равносилен функции, но это не ДНФ и не КНФ: минимальность оценивается "
              "только для этих форм.");
    EXPECT_FALSE(startedRun);
}

// A constant function is refused by the run; the check says minimality was not judged.
TEST_F(CheckWindowTest, ARunThatDoesNotEndLeavesMinimalityOpen) {
    window.Action("mnuNol")->trigger();
    EXPECT_EQ(Verdict("X1•-X1"),
              "Ответ равносилен функции; его минимальность не оценена: минимизация не "
              "закончена.");
    EXPECT_TRUE(startedRun);
    EXPECT_EQ(services.messages.texts.size(), 1);
}

TEST_F(CheckWindowTest, AnAnswerThatCannotBeReadIsShownAtItsPlace) {
    Verdict("X3•X1");
    CheckWindow& check = Open();
    check.TxtAnswer()->setText("X3 V X4");
    check.CmdCheck()->click();
    EXPECT_FALSE(window.Running());
    EXPECT_EQ(check.LblVerdict()->text(), "Имя «X4» не входит в аргументы.");
    EXPECT_EQ(check.TxtAnswer()->selectionStart(), 5);
    EXPECT_EQ(window.Model().MarkedSets(), (std::vector<int>{0, 4})) << "the marks stay";
}

}  // namespace
}  // namespace bulex::ui::test
