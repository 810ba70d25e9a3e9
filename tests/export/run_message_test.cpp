#include "export/run_message.h"

#include <gtest/gtest.h>

#include "i18n/language_choice.h"

namespace bulex {
namespace {

class RunMessageTest : public ::testing::Test {
protected:
    void TearDown() override { UseLanguage(Language::Russian); }
};

TEST_F(RunMessageTest, TheRunsErrorsAndRefusalsInEitherLanguage) {
    struct Case {
        const char* run;
        const char* russian;
        const char* english;
    };
    const Case cases[] = {
        {"Error 7:\r\nOut of memory", "Ошибка 7:\r\nНедостаточно памяти",
         "Error 7:\r\nOut of memory"},
        {"Error 6:\r\nOverflow", "Ошибка 6:\r\nПереполнение", "Error 6:\r\nOverflow"},
        // A line after the description is the engine's own, already in the language in force.
        {"Error 7:\r\nOut of memory\r\nx", "Ошибка 7:\r\nНедостаточно памяти\r\nx",
         "Error 7:\r\nOut of memory\r\nx"},
        {"Error 51:\r\nbad", "Ошибка 51:\r\nbad", "Error 51:\r\nbad"},
        {"Функция должна принимать значение 0\r\nхотя бы  на одном наборе.",
         "Функция должна принимать значение 0\r\nхотя бы  на одном наборе.",
         "The function must take the value 0\r\nat least at one set."},
        // Not the run's error line: kept.
        {"Error x:\r\nOut of memory", "Error x:\r\nOut of memory", "Error x:\r\nOut of memory"},
        {"Error 7: Out of memory", "Error 7: Out of memory", "Error 7: Out of memory"},
    };
    for (const Case& c : cases) {
        UseLanguage(Language::Russian);
        EXPECT_EQ(LocalisedRunMessage(c.run), c.russian) << c.run;
        UseLanguage(Language::English);
        EXPECT_EQ(LocalisedRunMessage(c.run), c.english) << c.run;
    }
}

}  // namespace
}  // namespace bulex
