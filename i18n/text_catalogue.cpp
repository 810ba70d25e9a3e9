#include "text_catalogue.h"

#include <algorithm>
#include <atomic>
#include <string_view>
#include <utility>

#include "translation.h"

namespace bulex {
namespace {

// The one catalogue in force: a run may read it from its own thread.
std::atomic<const TextCatalogue*> installed{nullptr};

std::pair<std::string_view, std::string_view> KeyOf(const CatalogueEntry& entry) {
    return {entry.context, entry.source};
}

}  // namespace

const char* TextCatalogue::Find(const char* context, const char* source) const {
    const std::pair<std::string_view, std::string_view> key{context, source};
    const auto found = std::lower_bound(
        entries_.begin(), entries_.end(), key,
        [](const CatalogueEntry& entry, const auto& wanted) { return KeyOf(entry) < wanted; });
    if (found == entries_.end() || KeyOf(*found) != key)
        return nullptr;
    return found->translation;
}

void InstallCatalogue(const TextCatalogue* catalogue) {
    installed.store(catalogue, std::memory_order_release);
}

const TextCatalogue* InstalledCatalogue() {
    return installed.load(std::memory_order_acquire);
}

const char* Translate(const char* context, const char* source) {
    const TextCatalogue* catalogue = installed.load(std::memory_order_acquire);
    if (catalogue == nullptr)
        return source;
    const char* translation = catalogue->Find(context, source);
    return translation != nullptr ? translation : source;
}

std::string WithArguments(std::string_view pattern, std::span<const std::string_view> arguments) {
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char c = pattern[at];
        const char next = at + 1 < pattern.size() ? pattern[at + 1] : '\0';
        if (c == '%' && next == '%') {
            text += '%';
            ++at;
        } else if (c == '%' && next >= '1' && next <= '9' &&
                   static_cast<std::size_t>(next - '1') < arguments.size()) {
            text += arguments[static_cast<std::size_t>(next - '1')];
            ++at;
        } else {
            text += c;
        }
    }
    return text;
}

}  // namespace bulex
