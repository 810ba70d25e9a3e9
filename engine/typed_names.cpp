#include "typed_names.h"

#include "formula_tokens.h"
#include "utf8_text.h"

namespace bulex {

std::vector<std::string> SplitTypedNames(std::string_view text) {
    std::vector<std::string> names(1);
    for (const char c : text) {
        if (c == ' ')
            names.emplace_back();
        else
            names.back() += c;
    }
    return names;
}

std::string JoinTypedNames(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : " ") + names[i];
    return text;
}

TypedNamesOutcome ReadTypedNames(std::string_view text, ArgumentNaming inForce) {
    if (text.empty())
        return {inForce, {}};
    std::vector<std::string> names = SplitTypedNames(text);
    if (static_cast<int>(names.size()) > kMaxTypedNames)
        return {
            inForce == ArgumentNaming::Letters ? ArgumentNaming::Letters : ArgumentNaming::Numbered,
            {}};
    return {ArgumentNaming::Typed, std::move(names)};
}

TypedNamesOutcome SavedNaming(ArgumentNaming saved, std::string_view namesText) {
    if (saved == ArgumentNaming::Typed)
        return ReadTypedNames(namesText, ArgumentNaming::Typed);
    return {saved, {}};
}

namespace {

// "U+202E": a character that the message cannot show as it is.
std::string CodePointText(char32_t code) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string digits;
    for (int shift = code > 0xFFFF ? 20 : 12; shift >= 0; shift -= 4)
        digits += kHex[(code >> shift) & 0xF];
    return "U+" + digits;
}

bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// The marks that reorder the text around them: a name holding one shows as another.
bool IsBidiFormatting(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

bool IsLineSeparator(char32_t c) {
    return c == 0x2028 || c == 0x2029;
}

// The fault of the first character that cannot be shown in a name, or nullopt.
std::optional<std::string> HiddenCharacterFault(std::string_view name, int number) {
    const std::string which = "Имя " + std::to_string(number);
    for (std::size_t offset = 0; offset < name.size();) {
        const Utf8Character c = DecodeUtf8At(name, offset);
        offset += c.length;
        if (c.code == kReplacementCharacter && c.length == 1)
            return which + " — не текст UTF-8.";
        const std::string code = CodePointText(c.code);
        if (IsControl(c.code))
            return which + " содержит управляющий символ " + code + ": его не показать.";
        if (IsBidiFormatting(c.code))
            return which + " содержит знак направления письма " + code +
                   ": формулы с этим именем показывались бы не так, как записаны.";
        if (IsLineSeparator(c.code))
            return which + " содержит разделитель строк " + code + ": он разорвал бы формулу.";
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> NameFault(std::string_view name, int number) {
    if (name.empty())
        return "Имя " + std::to_string(number) + " пусто: в формуле его не записать.";
    if (std::optional<std::string> fault = HiddenCharacterFault(name, number))
        return fault;
    const std::string quoted = "«" + std::string(name) + "»";
    if (name == "0" || name == "1")
        return "Имя " + quoted + " — константа формул: в формуле их было бы не различить.";
    if (name.find(' ') != std::string_view::npos)
        return "В имени " + quoted + " есть пробел: в формуле пробел разделяет имена.";
    if (const std::string_view sign = NotationSignIn(name); !sign.empty())
        return "В имени " + quoted + " есть знак формул «" + std::string(sign) +
               "»: формула с этим именем читалась бы иначе.";
    return std::nullopt;
}

}  // namespace bulex
