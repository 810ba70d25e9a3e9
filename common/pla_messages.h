#pragma once

#include <cstddef>
#include <string_view>

#include "pla_error.h"

namespace bulex {

// The faults of a PLA file as the user reads them; `line` is the fault's line, 1-based.

PlaError FileTooLarge(std::size_t maxBytes);
PlaError ControlCharacter(int line);
PlaError UnknownEncoding(int line);
PlaError UnknownKeyword(std::string_view keyword, int line);
PlaError RepeatedKeyword(std::string_view keyword, int line, int firstLine);
PlaError NumberExpected(std::string_view keyword, std::string_view found, int line);
PlaError InputCountOutOfRange(std::string_view count, int maxInputs, int line);
PlaError OutputCountOutOfRange(std::string_view count, int maxOutputs, int line);
// `what` came before the count keyword `missing` it needs: ".ilb", ".ob" or an empty text for
// a cube.
PlaError CountMissingBefore(std::string_view what, std::string_view missing, int line);
PlaError NameCountMismatch(std::string_view keyword, std::size_t names, int count, int line);
PlaError UnknownType(std::string_view type, int line);
PlaError TypeAfterCubes(int line);
PlaError CubeLengthMismatch(std::size_t symbols, int inputs, int outputs, int line);
PlaError BadInputSymbol(std::string_view symbol, int input, int line);
PlaError BadOutputSymbol(std::string_view symbol, int output, int line);
// A keyword of multiple-valued variables (.mv, .symbolic, ...) or of a state machine (.kiss,
// .s, .r): such files describe what Булекс does not minimise.
PlaError MultipleValuedKeyword(std::string_view keyword, int line);
PlaError StateMachineKeyword(std::string_view keyword, int line);
// A cube of a state machine's transition from state `from` to state `to`.
PlaError StateTransition(std::string_view from, std::string_view to, int line);
// Set `set` (written as its n digits `digits`) is 1 for `output` on one line and 0 on the
// other; `value` is what `line` gives it.
PlaError ContradictoryValues(int set, std::string_view digits, int output, char value, int line,
                             int otherLine);
PlaError ProductCountMismatch(std::string_view declared, std::size_t cubes, int line);
PlaError KeywordMissing(std::string_view keyword, int lastLine);

}  // namespace bulex
