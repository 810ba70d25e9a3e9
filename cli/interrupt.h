#pragma once

namespace bulex::cli {

// Ctrl+C asks the run to stop at its next poll of the stop check; a second Ctrl+C ends the
// program at once with status 130. Call it before any other thread starts: the threads
// started after it leave SIGINT to the one thread that takes it.
void InstallInterruptHandler();

bool InterruptRequested();

}  // namespace bulex::cli
