#pragma once

namespace bulex {

// How the table's arguments are named; the values are those of the naming mode.
enum class ArgumentNaming { Numbered = 1, Letters = 2, Typed = 3 };

}  // namespace bulex
