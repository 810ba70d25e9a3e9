#include "typed_names.h"

#include "formula_tokens.h"
#include "i18n/translation.h"
#include "utf8_text.h"

namespace bulex {

std::vector<std::string> SplitTypedNames(std::string_view text) {
    // One empty name is there from the start, so back() is valid for the first character and for
    // the one after a space.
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
    // Empty names count too: eight names and a trailing space make nine, and the whole text is
    // dropped.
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
    const std::string which = std::to_string(number);
    for (std::size_t offset = 0; offset < name.size();) {
        const Utf8Character c = DecodeUtf8At(name, offset);
        offset += c.length;
        if (c.code == kReplacementCharacter && c.length == 1)
            return WithArguments(BULEX_TR("Names", "Имя %1 — не текст UTF-8."), {which});
        const std::string code = CodePointText(c.code);
        if (IsControl(c.code))
            return WithArguments(
                BULEX_TR("Names", "Имя %1 содержит управляющий символ %2: его не показать."),
                {which, code});
        if (IsBidiFormatting(c.code))
            return WithArguments(BULEX_TR("Names",
                                          "Имя %1 содержит знак направления письма %2: формулы с "
                                          "этим именем показывались бы не так, как записаны."),
                                 {which, code});
        if (IsLineSeparator(c.code))
            return WithArguments(
                BULEX_TR("Names", "Имя %1 содержит разделитель строк %2: он разорвал бы формулу."),
                {which, code});
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> NameFault(std::string_view name, int number) {
    if (name.empty())
        return WithArguments(BULEX_TR("Names", "Имя %1 пусто: в формуле его не записать."),
                             {std::to_string(number)});
    if (std::optional<std::string> fault = HiddenCharacterFault(name, number))
        return fault;
    if (name == "0" || name == "1")
        return WithArguments(
            BULEX_TR("Names", "Имя «%1» — константа формул: в формуле их было бы не различить."),
            {name});
    if (name.find(' ') != std::string_view::npos)
        return WithArguments(
            BULEX_TR("Names", "В имени «%1» есть пробел: в формуле пробел разделяет имена."),
            {name});
    if (const std::string_view sign = NotationSignIn(name); !sign.empty())
        return WithArguments(
            BULEX_TR(
                "Names",
                "В имени «%1» есть знак формул «%2»: формула с этим именем читалась бы иначе."),
            {name, sign});
    return std::nullopt;
}

}  // namespace bulex
