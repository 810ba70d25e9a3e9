#pragma once

#include <stdexcept>
#include <string>

namespace bulex {

// A failed run: shown once, at the run's level, as "Error <number>:" CR LF <description>.
class RunError : public std::runtime_error {
public:
    RunError(int number, const std::string& description)
        : std::runtime_error(description), number_(number) {}
    int Number() const { return number_; }
    std::string Description() const { return what(); }

private:
    int number_;
};

inline constexpr int kErrorOverflow = 6;
inline constexpr int kErrorOutOfMemory = 7;
inline constexpr int kErrorFileNotFound = 53;
inline constexpr int kErrorFileAccess = 75;

inline RunError OverflowError() {
    return RunError(kErrorOverflow, "Overflow");
}
inline RunError OutOfMemoryError() {
    return RunError(kErrorOutOfMemory, "Out of memory");
}

}  // namespace bulex
