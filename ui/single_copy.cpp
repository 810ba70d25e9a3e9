#include "single_copy.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace bulex::ui {
namespace {

constexpr int kConnectTimeoutMs = 1000;

}  // namespace

bool AnotherCopyRuns(const QString& key) {
    QLocalSocket socket;
    socket.connectToServer(key);
    // A stale socket file refuses the connection at once; only a live copy accepts it.
    const bool connected = socket.waitForConnected(kConnectTimeoutMs);
    socket.abort();
    return connected;
}

std::unique_ptr<QLocalServer> ClaimSingleCopy(const QString& key) {
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(key);
    if (!server->listen(key))
        return nullptr;
    // Callers only check that they can connect; nothing is read or written.
    QObject::connect(server.get(), &QLocalServer::newConnection, server.get(), [s = server.get()] {
        while (QLocalSocket* connection = s->nextPendingConnection()) {
            QObject::connect(connection, &QLocalSocket::disconnected, connection,
                             &QObject::deleteLater);
        }
    });
    return server;
}

}  // namespace bulex::ui
