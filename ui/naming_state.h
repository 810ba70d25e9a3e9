#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/argument_naming.h"

namespace bulex::ui {

// How the arguments are named, program-wide: the naming in force, the eight argument names,
// and the number of typed names at their last application. Whatever the option buttons show
// while the names window is open, the naming changes only here.
class NamingState {
public:
    ArgumentNaming Naming() const { return naming_; }
    int TypedNameCount() const { return typedNameCount_; }
    // The names of arguments 1..n.
    std::vector<std::string> NamesOf(int n) const;

    // Numbered names, or letters, for n arguments.
    void UseNumbered(int n);
    void UseLetters(int n);
    // The typed `names` (at most eight) name as many arguments.
    void UseTyped(const std::vector<std::string>& names);
    // Typed names stay as they are: a file's names text that is empty.
    void KeepTyped() { naming_ = ArgumentNaming::Typed; }

    // The table is rebuilt for n arguments with `selected` the option chosen: numbered names
    // and letters follow n, and typed names stay only for their own count; otherwise they give
    // way to numbered names, and Rebuild says so.
    bool Rebuild(int n, ArgumentNaming selected);

private:
    void Assign(const std::vector<std::string>& names);

    ArgumentNaming naming_ = ArgumentNaming::Numbered;
    std::array<std::string, 8> names_;
    int typedNameCount_ = 0;
};

}  // namespace bulex::ui
