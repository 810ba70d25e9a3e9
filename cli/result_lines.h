#pragma once

#include <string>
#include <string_view>

namespace bulex::cli {

// The run's result text, as the engine writes it in Russian, in the language in force, line by
// line: the forms' names ("Fмднф1="), the complexity and the note on the forms not listed. The
// formulas themselves are kept as they are; so is any line of another kind.
std::string LocalisedResultText(std::string_view text);

}  // namespace bulex::cli
