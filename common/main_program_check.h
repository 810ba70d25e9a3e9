#pragma once

#include <QString>

namespace bulex {

// True when a live main program accepts a connection on `key`; a stale socket left by a crash
// refuses at once and counts as not running. The main program asks it before it starts, the
// stop program while it waits.
bool MainProgramRuns(const QString& key);

}  // namespace bulex
