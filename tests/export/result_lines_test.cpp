#include "export/result_lines.h"

#include <gtest/gtest.h>

#include "i18n/language_choice.h"

namespace bulex {
namespace {

class ResultLinesTest : public ::testing::Test {
protected:
    void TearDown() override { UseLanguage(Language::Russian); }
};

// Each kind of line, as the engine writes it, and its English.
TEST_F(ResultLinesTest, EachLineIsTranslatedWholeAndTheFormulasKept) {
    const std::pair<const char*, const char*> lines[] = {
        {"Fмднф1=(-X3•-X1)V(-X2•X1)V(X3•X2)", "Fmdnf1=(-X3•-X1)V(-X2•X1)V(X3•X2)"},
        {"Fмкнф12=(aVb)•(-aV-b)", "Fmcnf12=(aVb)•(-aV-b)"},
        {"Сложность: 9", "Complexity: 9"},
        {"Показана первая 21 из 40 минимальных форм.", "Minimal forms shown: the first 21 of 40."},
        {"Показаны первые 2 из 21 минимальной формы.", "Minimal forms shown: the first 2 of 21."},
        {"Показаны первые 5 минимальных форм; их общее число не подсчитано.",
         "Minimal forms shown: the first 5; their total was not counted."},
        {"Общие конъюнкции: (X2•-X1) — F1, F2", "Shared terms: (X2•-X1) — F1, F2"},
        {"Конъюнкций: 3, букв: 5, цена: 8. Исчерпан предел памяти: это лучшее найденное, минимум "
         "по цене не доказан; нижняя граница цены: 7.",
         "Terms: 3, letters: 5, price: 8. The memory limit was reached: this is the best found, "
         "the least price is not proved; the price is at least 7."},
        // Lines of other kinds stay as they are: an output's form under its own name.
        {"F1=(X1)", "F1=(X1)"},
        {"Сложность: ", "Сложность: "},
    };
    for (const auto& [russian, english] : lines) {
        UseLanguage(Language::Russian);
        EXPECT_EQ(LocalisedResultText(russian), russian);
        UseLanguage(Language::English);
        EXPECT_EQ(LocalisedResultText(russian), english);
    }
}

TEST_F(ResultLinesTest, KeepsTheLineBreaksOfTheText) {
    UseLanguage(Language::English);
    EXPECT_EQ(LocalisedResultText("Fмднф1=(X1)\r\nСложность: 1\r\n"),
              "Fmdnf1=(X1)\r\nComplexity: 1\r\n");
    EXPECT_EQ(LocalisedResultText("Сложность: 1"), "Complexity: 1");
    EXPECT_EQ(LocalisedResultText(""), "");
}

}  // namespace
}  // namespace bulex
