#include "engine/count_agreement.h"

#include <gtest/gtest.h>

namespace bulex {
namespace {

TEST(CountAgreementTest, TheLastTwoDigitsChooseTheForm) {
    const struct {
        const char* count;
        CountForm form;
    } cases[] = {
        {"1", CountForm::One},
        {"2", CountForm::Few},
        {"4", CountForm::Few},
        {"5", CountForm::Many},
        {"0", CountForm::Many},
        {"10", CountForm::Many},
        {"11", CountForm::Many},
        {"12", CountForm::Many},
        {"14", CountForm::Many},
        {"20", CountForm::Many},
        {"21", CountForm::One},
        {"22", CountForm::Few},
        {"25", CountForm::Many},
        {"101", CountForm::One},
        {"111", CountForm::Many},
        {"112", CountForm::Many},
        {"123", CountForm::Few},
        {"3471", CountForm::One},
        {"23974439383767984230535552", CountForm::Few},
        {"6033365220305735479804331273748411", CountForm::Many},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormAfterCount(c.count), c.form) << c.count;
}

}  // namespace
}  // namespace bulex
