#pragma once

#include <string>
#include <string_view>

namespace bulex::ui {

// The texts the engine composes in Russian alone, as the windows show them: as they are while
// the windows speak Russian, translated line by line (export/) in English.
// Result lines ("Fмднф1=...", "Сложность: N"), cover items, the gluing's headings ("2-й ранг",
// "Импл.:").
std::string ShownResultText(std::string_view text);
// The run's messages: "Error N:" with its description, the refusal of a constant function.
std::string ShownRunMessage(const std::string& text);

}  // namespace bulex::ui
