/*
 * Holds a local server name as the sign of a running copy and accepts connections just to let them
 * go.
 */
#include "single_copy.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace bulex::ui {

std::unique_ptr<QLocalServer> ClaimSingleCopy(const QString& key) {
    auto server = std::make_unique<QLocalServer>();
    // Must be set before listening; it limits access to the same user.
    server->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(key);
    if (!server->listen(key))
        return nullptr;
    // Callers only check that they can connect; nothing is read or written.
    QObject::connect(server.get(), &QLocalServer::newConnection, server.get(), [s = server.get()] {
        // Takes every waiting connection; each socket deletes itself once its caller disconnects.
        while (QLocalSocket* connection = s->nextPendingConnection()) {
            QObject::connect(connection, &QLocalSocket::disconnected, connection,
                             &QObject::deleteLater);
        }
    });
    return server;
}

}  // namespace bulex::ui
