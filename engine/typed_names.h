#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "argument_naming.h"

namespace bulex {

// Most names the names window accepts; a text with more gives way to numbered names.
inline constexpr int kMaxTypedNames = 8;

// The names of a typed names text: split at every single space, so there is always one name
// more than there are spaces. Two spaces in a row give an empty name between them, a leading
// or trailing space an empty first or last name; tabs belong to names. The empty text gives
// one empty name: callers that treat an empty text as "no names" check for it first.
std::vector<std::string> SplitTypedNames(std::string_view text);

// The names text that splits into `names`: they joined by single spaces.
std::string JoinTypedNames(const std::vector<std::string>& names);

// What a names text leaves naming the arguments.
struct TypedNamesOutcome {
    ArgumentNaming naming = ArgumentNaming::Numbered;
    // Typed: the names of the text; none when the text was empty and the typed names in force
    // stay as they are.
    std::vector<std::string> names;
};

// The names window's reading of `text` while `inForce` names the arguments: its names; for an
// empty text the naming in force; for more than kMaxTypedNames names letters while letters are
// in force, numbered names otherwise.
TypedNamesOutcome ReadTypedNames(std::string_view text, ArgumentNaming inForce);

// What a function file saved with `saved` naming and `namesText` names the arguments, for the
// window and bulex-cli alike: numbered names or letters, or the names text read as the names
// window reads it with its typed names in force (an empty text keeps them, too many names give
// way to numbered ones).
TypedNamesOutcome SavedNaming(ArgumentNaming saved, std::string_view namesText);

// Why `name` cannot name an argument where forms over the names are printed and read back
// (the command line's names; the names window takes any), or nullopt when it can: it is
// empty, holds a sign of the formula notation or a blank, is one of the constants 0 and 1,
// holds a control character, a bidirectional formatting character or a line or paragraph
// separator, or is not UTF-8. `number`, from 1, names it in the message where its characters
// cannot be shown.
std::optional<std::string> NameFault(std::string_view name, int number);

}  // namespace bulex
