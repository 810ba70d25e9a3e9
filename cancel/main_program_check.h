#pragma once

#include <QString>

namespace bulex::cancel {

// True when a live main program accepts a connection on `key`; a stale socket left by a crash
// refuses at once and counts as not running.
bool MainProgramRuns(const QString& key);

}  // namespace bulex::cancel
