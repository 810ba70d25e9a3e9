#pragma once

#include <string>
#include <string_view>

namespace bulex {

// The result text of a run or of a system's run, as the engine writes it in Russian, in the
// language in force, line by line: the forms' names ("Fмднф1="), the complexity, the note on
// the forms not listed, a system's shared terms and cost line, the gluing's headings. The formulas
// themselves are kept as they are; so is any line of another kind, such as an output's name before
// its form.
std::string LocalisedResultText(std::string_view text);

}  // namespace bulex
