#include "formula_tokens.h"

#include <array>

#include "formula_messages.h"
#include "utf8_text.h"

namespace bulex {
namespace {

// Table order matters little: the longest matching text wins, so "->" is taken before "-" although
// it stands later.
struct Sign {
    std::string_view text;
    TokenKind kind;
    bool value = false;  // Constant
};

// The program's own notation ("-", "•", "V") and the usual ones of textbooks.
constexpr std::array kSigns{
    Sign{"-", TokenKind::Not},
    Sign{"!", TokenKind::Not},
    Sign{"~", TokenKind::Not},
    Sign{"¬", TokenKind::Not},
    Sign{"−", TokenKind::Not},
    Sign{"'", TokenKind::PostfixNot},
    Sign{"•", TokenKind::And},
    Sign{"*", TokenKind::And},
    Sign{"&", TokenKind::And},
    Sign{"∧", TokenKind::And},
    Sign{"·", TokenKind::And},
    Sign{"^", TokenKind::Xor},
    Sign{"⊕", TokenKind::Xor},
    Sign{"V", TokenKind::Or},
    Sign{"+", TokenKind::Or},
    Sign{"|", TokenKind::Or},
    Sign{"∨", TokenKind::Or},
    Sign{"->", TokenKind::Implies},
    Sign{"→", TokenKind::Implies},
    Sign{"=", TokenKind::Equivalent},
    Sign{"<->", TokenKind::Equivalent},
    Sign{"≡", TokenKind::Equivalent},
    Sign{"↔", TokenKind::Equivalent},
    Sign{"(", TokenKind::Open},
    Sign{")", TokenKind::Close},
    Sign{"0", TokenKind::Constant, false},
    Sign{"1", TokenKind::Constant, true},
};

// All four are ASCII, so a single byte of UTF-8 text can be tested: bytes of longer characters are
// 0x80 or above and never match.
bool IsBlank(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\r' || c == U'\n';
}

// Letters of the Latin, Greek and Cyrillic alphabets, which names are made of.
bool IsLetter(char32_t c) {
    // 0xD7 and 0xF7 are the multiplication and division signs, which sit among the accented Latin
    // letters.
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c == U'_' ||
           (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0x370 && c <= 0x3FF) ||
           (c >= 0x400 && c <= 0x52F);
}

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

// What a name is spelt with; the capital V is the disjunction sign between names.
bool IsWordCharacter(char32_t c) {
    return (IsLetter(c) || IsDigit(c)) && c != U'V';
}

// The code point of the last character of a non-empty text.
char32_t LastCharacter(std::string_view text) {
    std::size_t start = text.size() - 1;
    // UTF-8 continuation bytes have the top bits 10; stepping back over them finds the byte where
    // the character starts.
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
        --start;
    return DecodeUtf8At(text, start).code;
}

// Holds views of the caller's text and names, so both must outlive it.
class Tokeniser {
public:
    Tokeniser(std::string_view text, const std::vector<std::string>& names)
        : text_(text), names_(names), namesMayAdjoin_(NamesMayAdjoin(names)) {}

    // Meant for one call per object, since the offset and position are not set back. Each round
    // consumes at least one byte, as empty names are skipped and no sign is empty, so the loop
    // ends.
    FormulaTokens Run() {
        FormulaTokens result;
        for (;;) {
            const bool spaced = SkipBlanks();
            FormulaToken token;
            token.position = position_;
            token.spaced = spaced;
            // The token still has its default kind, End; its position is one past the last
            // character, and `spaced` tells of trailing blanks.
            if (offset_ == text_.size()) {
                result.tokens.push_back(std::move(token));
                return result;
            }
            if (std::optional<FormulaError> error = Read(token)) {
                result.tokens.clear();
                result.error = std::move(error);
                return result;
            }
            // The offset counts bytes and the position characters: in "a∧b" the sign takes three
            // bytes, so b is at offset 4 but position 3. Both must be advanced before the token is
            // moved away.
            offset_ += token.text.size();
            position_ += CharacterCount(token.text);
            result.tokens.push_back(std::move(token));
        }
    }

private:
    bool SkipBlanks() {
        bool skipped = false;
        while (offset_ < text_.size() && IsBlank(static_cast<unsigned char>(text_[offset_]))) {
            ++offset_;
            ++position_;
            skipped = true;
        }
        return skipped;
    }

    bool StartsWith(std::string_view piece) const {
        // Near the end substr gives a shorter piece, which then compares unequal, so no length
        // check is needed.
        return text_.substr(offset_, piece.size()) == piece;
    }

    // A name or constant running on into a letter or digit belongs to a longer word.
    bool RunsOn(std::string_view piece) const {
        // With names X1 and X2, "X1X2" fails at X1 because "1" is followed by "X"; in "X1VX2" the
        // V is no word character, so X1 stands. The piece must not be empty.
        const std::size_t after = offset_ + piece.size();
        return !namesMayAdjoin_ && after < text_.size() && IsWordCharacter(LastCharacter(piece)) &&
               IsWordCharacter(DecodeUtf8At(text_, after).code);
    }

    // The index of the longest name written here, -1 for none.
    int LongestName() const {
        int best = -1;
        for (std::size_t i = 0; i < names_.size(); ++i) {
            const std::string& name = names_[i];
            if (name.empty() || !StartsWith(name) || RunsOn(name))
                continue;
            // Sizes are compared in bytes. Of equal names the lowest index stays, and NameIsShared
            // later finds the others.
            if (best < 0 || name.size() > names_[static_cast<std::size_t>(best)].size())
                best = static_cast<int>(i);
        }
        return best;
    }

    const Sign* LongestSign() const {
        const Sign* best = nullptr;
        for (const Sign& sign : kSigns) {
            // Only constants are checked for running on; operators may touch their operands.
            // Unless names may adjoin, "10" is thus not read as 1 followed by 0.
            if (!StartsWith(sign.text) || (sign.kind == TokenKind::Constant && RunsOn(sign.text)))
                continue;
            if (best == nullptr || sign.text.size() > best->text.size())
                best = &sign;
        }
        return best;
    }

    bool NameIsShared(int index) const {
        for (std::size_t i = 0; i < names_.size(); ++i) {
            if (static_cast<int>(i) != index &&
                names_[i] == names_[static_cast<std::size_t>(index)])
                return true;
        }
        return false;
    }

    // Fills `token` from the text at the current place, or tells why it cannot be read.
    std::optional<FormulaError> Read(FormulaToken& token) const {
        const int name = LongestName();
        const Sign* sign = LongestSign();
        // On equal length the name wins, which lets an argument be called "V" or "1".
        if (name >= 0 && (sign == nullptr ||
                          names_[static_cast<std::size_t>(name)].size() >= sign->text.size())) {
            token.kind = TokenKind::Name;
            token.text = names_[static_cast<std::size_t>(name)];
            token.argument = name;
            // Duplicate names are an error only where the formula uses one; unused duplicates do
            // no harm.
            if (NameIsShared(name))
                return SharedName(token.text, position_);
            return std::nullopt;
        }
        if (sign != nullptr) {
            token.kind = sign->kind;
            token.text = sign->text;
            token.value = sign->value;
            return std::nullopt;
        }
        return Unreadable();
    }

    // Called when neither name nor sign matches. A character that cannot be in a word is reported
    // alone, otherwise the whole word is, so that "X1X2" is shown in full and not just its first
    // letter.
    FormulaError Unreadable() const {
        const Utf8Character first = DecodeUtf8At(text_, offset_);
        if (!IsWordCharacter(first.code))
            return UnknownCharacter(EncodeUtf8(first.code), position_);
        // Letters written together are names of their own where names may adjoin.
        std::size_t end = offset_ + first.length;
        while (!namesMayAdjoin_ && end < text_.size()) {
            const Utf8Character next = DecodeUtf8At(text_, end);
            if (!IsWordCharacter(next.code))
                break;
            end += next.length;
        }
        return UnknownName(text_.substr(offset_, end - offset_), position_);
    }

    std::string_view text_;
    const std::vector<std::string>& names_;
    bool namesMayAdjoin_;
    std::size_t offset_ = 0;
    int position_ = 1;
};

}  // namespace

// Blank names are passed over, so a list with no names at all gives true. Comparing the
// character's byte length with the name's size accepts a two-byte Cyrillic letter but refuses
// "X1"; a lone digit is refused as no letter.
bool NamesMayAdjoin(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (name.empty())
            continue;
        const Utf8Character c = DecodeUtf8At(name, 0);
        if (c.length != name.size() || !IsLetter(c.code))
            return false;
    }
    return true;
}

std::string_view NotationSignIn(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size(); ++offset) {
        std::string_view longest;
        for (const Sign& sign : kSigns) {
            if (sign.kind != TokenKind::Constant && sign.text.size() > longest.size() &&
                text.substr(offset, sign.text.size()) == sign.text)
                longest = sign.text;
        }
        if (!longest.empty())
            return longest;
    }
    return {};
}

FormulaTokens TokeniseFormula(std::string_view text, const std::vector<std::string>& names) {
    return Tokeniser(text, names).Run();
}

}  // namespace bulex
