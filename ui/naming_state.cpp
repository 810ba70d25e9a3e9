/*
 * Keeps the argument names in a fixed array of eight and refills it whenever the naming or the
 * argument count calls for other names.
 */
#include "naming_state.h"

#include <algorithm>
#include <cassert>

#include "engine/truth_table.h"

namespace bulex::ui {

std::vector<std::string> NamingState::NamesOf(int n) const {
    assert(n >= 0 && n <= static_cast<int>(names_.size()));
    return {names_.begin(), names_.begin() + n};
}

void NamingState::Assign(const std::vector<std::string>& names) {
    assert(names.size() <= names_.size());
    // Clears all eight first, so a shorter list leaves no old names behind its end.
    names_.fill({});
    std::copy(names.begin(), names.end(), names_.begin());
}

void NamingState::UseNumbered(int n) {
    naming_ = ArgumentNaming::Numbered;
    Assign(NumberedNames(n));
}

void NamingState::UseLetters(int n) {
    naming_ = ArgumentNaming::Letters;
    Assign(LetterNames(n));
}

void NamingState::UseTyped(const std::vector<std::string>& names) {
    naming_ = ArgumentNaming::Typed;
    Assign(names);
    typedNameCount_ = static_cast<int>(names.size());
}

bool NamingState::Rebuild(int n, ArgumentNaming selected) {
    switch (selected) {
        case ArgumentNaming::Numbered:
            Assign(NumberedNames(n));
            return false;
        case ArgumentNaming::Letters:
            Assign(LetterNames(n));
            return false;
        case ArgumentNaming::Typed:
            break;
    }
    // With three typed names, n = 3 keeps them and returns false; n = 4 switches to numbered names
    // and returns true.
    if (n == typedNameCount_)
        return false;
    UseNumbered(n);
    return true;
}

}  // namespace bulex::ui
