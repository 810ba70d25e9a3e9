#pragma once

#include <string>

namespace bulex {

// A message of the run in the language in force. The run writes its failures as
// "Error <number>:" CR LF <description>, the window's words; the header and the descriptions the
// engine gives ("Out of memory", "Overflow") are looked up here, the rest is kept as it is.
std::string LocalisedRunMessage(const std::string& text);

}  // namespace bulex
