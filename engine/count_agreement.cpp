/*
 * Picks the form from the last two digits alone, testing the tens digit first so that 12 gives
 * Many while 22 gives Few.
 */
#include "count_agreement.h"

#include <cassert>

namespace bulex {

CountForm FormAfterCount(std::string_view decimal) {
    assert(!decimal.empty());
    const int last = decimal.back() - '0';
    const int tens = decimal.size() > 1 ? decimal[decimal.size() - 2] - '0' : 0;
    if (tens == 1)
        return CountForm::Many;
    if (last == 1)
        return CountForm::One;
    if (last >= 2 && last <= 4)
        return CountForm::Few;
    return CountForm::Many;
}

}  // namespace bulex
