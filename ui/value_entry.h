#pragma once

#include <QChar>
#include <optional>
#include <string>

namespace bulex::ui {

// The text a key typed on a value cell holding `value` leaves there: "1", "0" and "-" set
// themselves, a space cycles "0" to "1" to "-" to "0"; nullopt where the cell stays as it is
// (any other key, or a space on any other text).
std::optional<std::string> ValueAfterKey(const std::string& value, QChar key);

// `count` values "0" or "1" of equal chance, from a generator reseeded from the clock: the
// random fill.
std::string RandomValues(int count);

}  // namespace bulex::ui
