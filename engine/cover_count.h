#pragma once

#include <gmpxx.h>

#include <string>

namespace bulex {

// The number of minimal covers: symmetric functions of eight arguments have more than 10^33.
using CoverCount = mpz_class;

// Its decimal digits, in full.
inline std::string CountText(const CoverCount& count) {
    return count.get_str();
}

}  // namespace bulex
