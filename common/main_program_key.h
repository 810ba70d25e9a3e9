#pragma once

#include <string>

namespace bulex {

// The name of the local socket the running main program listens on: "Булекс" and the user's
// id, so each user has one copy and the stop program finds the main program of its own user.
std::string MainProgramKey();

}  // namespace bulex
