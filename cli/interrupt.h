#pragma once

namespace bulex::cli {

// Ctrl+C asks the run to stop at its next stop check; a second Ctrl+C ends the program at
// once with status 130.
void InstallInterruptHandler();

bool InterruptRequested();

}  // namespace bulex::cli
