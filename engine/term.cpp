#include "term.h"

#include <bit>

namespace bulex {

int LiteralCount(Term t) { return std::popcount(t.mask); }

std::string TermString(Term t, int n) {
    std::string s(static_cast<std::size_t>(n), 'x');
    for (int j = 1; j <= n; ++j) {
        const auto bit = ArgumentBit(n, j);
        if (t.mask & bit) s[static_cast<std::size_t>(j - 1)] = (t.value & bit) ? '1' : '0';
    }
    return s;
}

std::string TermText(Term t, const std::vector<std::string>& names) {
    const int n = static_cast<int>(names.size());
    std::string text;
    bool literalWritten = false;
    for (int j = 1; j <= n; ++j) {
        const auto bit = ArgumentBit(n, j);
        if (!(t.mask & bit)) continue;
        if (literalWritten) text += "\u2022";
        if (!(t.value & bit)) text += '-';
        text += names[static_cast<std::size_t>(j - 1)];
        literalWritten = true;
    }
    return text;
}

}  // namespace bulex
