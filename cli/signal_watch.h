#pragma once

#include "end_request.h"
#include "temporary_files.h"

namespace bulex::cli {

// Starts the thread that takes SIGINT and SIGTERM and notices the reader of standard output
// going away; call it first in main(), before any other thread starts. The first request is
// kept and wakes the run's stop checks; the program is then expected to end by itself. If it
// has not ended within a short grace time (it may wait in a read of its input, or in a write
// to a full pipe), or when a second signal comes, the thread removes `temporaries` and ends
// the process with the request's status.
void WatchForEndRequests(TemporaryFiles& temporaries);

// The first request since the watch began, EndRequest::None while there was none.
EndRequest EndRequested();

}  // namespace bulex::cli
