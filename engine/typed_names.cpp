/*
 * Converts between a names text and a list of names, and decides which naming a typed or saved
 * text leaves in force.
 */
#include "typed_names.h"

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

}  // namespace bulex
