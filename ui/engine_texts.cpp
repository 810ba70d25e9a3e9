#include "engine_texts.h"

#include "export/result_lines.h"
#include "export/run_message.h"
#include "i18n/language_choice.h"

namespace bulex::ui {
namespace {

// A listing may hold millions of lines: Russian, the engine's own, is not looked at.
bool English() {
    return LanguageInUse() == Language::English;
}

}  // namespace

std::string ShownResultText(std::string_view text) {
    return English() ? LocalisedResultText(text) : std::string(text);
}

std::string ShownRunMessage(const std::string& text) {
    return English() ? LocalisedRunMessage(text) : text;
}

}  // namespace bulex::ui
