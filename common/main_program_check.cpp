/*
 * Probes the key by opening a connection and dropping it at once, waiting at most a second for an
 * answer.
 */
#include "main_program_check.h"

#include <QLocalSocket>

namespace bulex {
namespace {

constexpr int kConnectTimeoutMs = 1000;

}  // namespace

bool MainProgramRuns(const QString& key) {
    QLocalSocket socket;
    socket.connectToServer(key);
    const bool connected = socket.waitForConnected(kConnectTimeoutMs);
    socket.abort();
    return connected;
}

}  // namespace bulex
