#include "term.h"

#include <bit>
#include <string_view>

namespace bulex {

int LiteralCount(Term t) {
    return std::popcount(t.mask);
}

std::string TermString(Term t, int n) {
    std::string s;
    AppendTermString(s, t, n);
    return s;
}

void AppendTermString(std::string& out, Term t, int n) {
    char symbols[8];
    for (int j = 1; j <= n; ++j) {
        const auto bit = ArgumentBit(n, j);
        symbols[j - 1] = !(t.mask & bit) ? 'x' : (t.value & bit) ? '1' : '0';
    }
    out.append(symbols, static_cast<std::size_t>(n));
}

namespace {

// The literals of t joined by `join`, each negated when `negated` says so of its argument's
// value: a literal of value 0 is written with a leading "-" unless negated.
std::string LiteralsText(Term t, const std::vector<std::string>& names, std::string_view join,
                         bool negated) {
    const int n = static_cast<int>(names.size());
    const auto writtenNegated = [&](std::uint8_t bit) { return !(t.value & bit) != negated; };
    // Sized first: a term of eight literals outgrows the short-string buffer several times.
    std::size_t length = 0;
    for (int j = 1; j <= n; ++j) {
        const auto bit = ArgumentBit(n, j);
        if (!(t.mask & bit))
            continue;
        if (length > 0)
            length += join.size();
        length += names[static_cast<std::size_t>(j - 1)].size() + (writtenNegated(bit) ? 1 : 0);
    }
    std::string text;
    text.reserve(length);
    bool literalWritten = false;
    for (int j = 1; j <= n; ++j) {
        const auto bit = ArgumentBit(n, j);
        if (!(t.mask & bit))
            continue;
        if (literalWritten)
            text += join;
        if (writtenNegated(bit))
            text += '-';
        text += names[static_cast<std::size_t>(j - 1)];
        literalWritten = true;
    }
    return text;
}

}  // namespace

std::string TermText(Term t, const std::vector<std::string>& names) {
    return LiteralsText(t, names, "\u2022", false);
}

std::string NegatedTermClause(Term t, const std::vector<std::string>& names) {
    return LiteralsText(t, names, "V", true);
}

}  // namespace bulex
