/*
 * Joins a fixed prefix and the real user id: user 1000 gets "Булекс-1000".
 */
#include "main_program_key.h"

#include <unistd.h>

namespace bulex {

std::string MainProgramKey() {
    return "Булекс-" + std::to_string(::getuid());
}

}  // namespace bulex
