#include "status_count.h"

namespace bulex::cancel {

double StatusCount(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
        ++i;
    double count = 0;
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i)
        count = count * 10 + (line[i] - '0');
    return count;
}

}  // namespace bulex::cancel
