#include "process_memory.h"

#include <fstream>

#include <unistd.h>

namespace bulex {

std::size_t ResidentBytes() {
    // Linux: the second field of statm is the resident size in pages.
    std::ifstream statm("/proc/self/statm");
    std::size_t total = 0;
    std::size_t resident = 0;
    if (!(statm >> total >> resident))
        return 0;
    const long page = sysconf(_SC_PAGESIZE);
    return resident * static_cast<std::size_t>(page > 0 ? page : 4096);
}

}  // namespace bulex
