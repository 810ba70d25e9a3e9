#pragma once

#include "end_request.h"
#include "engine/run_host.h"
#include "temporary_files.h"

namespace bulex::cli {

// Starts the thread that takes SIGINT and SIGTERM and notices the reader of standard output
// going away; call it first in main(), before any other thread starts. The first request is
// kept and told to the run's stop listener (TellEndRequestsTo); the program is then expected to end
// by itself. If it has not ended within a short grace time (it may wait in a read of its input, or
// in a write to a full pipe), or when a second signal comes, the thread removes `temporaries` and
// ends the process with the request's status.
void WatchForEndRequests(TemporaryFiles& temporaries);

// The first request since the watch began, EndRequest::None while there was none. A signal
// already sent counts even while the watching thread has not yet taken it (it may wait for
// the processor): the caller waits until it has.
EndRequest EndRequested();

// Has the watching thread call `listener`'s StopAsked() at the first request, or at once when it
// was already made; nullptr takes it back, and once that has returned the listener is never
// called again. One listener at a time: the run's stop check, while the run is on. Where there
// is no watching thread, the handler records the request without telling anyone, and the stop
// check finds it at its next tick.
void TellEndRequestsTo(StopListener* listener);

// As EndRequested(), and the last request that counts: from now on a signal or a closed
// standard output is dropped, and the program ends as it decides. For the moment just before
// the outputs are renamed into place, after which the run is done whatever comes. Where the
// answer is a signal, no file is renamed, and the grace time still ends the program should it
// not end by itself.
EndRequest FinalEndRequest();

}  // namespace bulex::cli
