#pragma once

#include <span>

namespace bulex {

// One translated text: its component, its Russian source and the translation.
struct CatalogueEntry {
    const char* context;
    const char* source;
    const char* translation;
};

// The translations of one language, as the build compiles them from the catalogue file: the
// entries sorted by context, then source, byte by byte.
class TextCatalogue {
public:
    explicit constexpr TextCatalogue(std::span<const CatalogueEntry> sortedEntries)
        : entries_(sortedEntries) {}
    // The translation of `source`, or nullptr where the catalogue has none.
    const char* Find(const char* context, const char* source) const;
    std::span<const CatalogueEntry> Entries() const { return entries_; }

private:
    std::span<const CatalogueEntry> entries_;
};

// The catalogue Translate uses from now on, for the whole program as Qt's installed translator
// is; nullptr for the Russian sources. Installed once, as the program chooses its language.
void InstallCatalogue(const TextCatalogue* catalogue);
const TextCatalogue* InstalledCatalogue();

}  // namespace bulex
