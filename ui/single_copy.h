#pragma once

#include <QString>
#include <memory>

class QLocalServer;

namespace bulex::ui {

// Listens on `key` for as long as the returned server lives, so that later copies and the stop
// program find this one. A socket left behind by a crashed copy is removed first; call this
// only after MainProgramRuns (common/main_program_check.h) said no. nullptr when the socket cannot
// be made.
std::unique_ptr<QLocalServer> ClaimSingleCopy(const QString& key);

}  // namespace bulex::ui
