#pragma once

#include <cstddef>

namespace bulex {

// The process's resident memory now, in bytes; 0 where the system does not tell. Code that
// does not allocate through us (a library's solver) is kept within the run's budget by it.
std::size_t ResidentBytes();

}  // namespace bulex
