#include "shell/SingleInstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

SingleInstance::SingleInstance(const QString& name, QObject* parent) : QObject(parent), m_name(name) {}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::claim() {
    const QString user = qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME"));
    const QString key = m_name + QLatin1Char('-') + user;
    m_lock = std::make_unique<QLockFile>(QDir::temp().filePath(key + QStringLiteral(".lock")));
    m_lock->setStaleLockTime(0); // a crashed copy's lock is stale once its process is gone
    if (!m_lock->tryLock(0)) {
        QLocalSocket running;
        running.connectToServer(key);
        if (running.waitForConnected(2000)) {
            running.write("show");
            running.waitForBytesWritten(1000);
            running.disconnectFromServer();
        }
        return false;
    }
    QLocalServer::removeServer(key); // left behind by a copy that crashed
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* peer = m_server->nextPendingConnection()) {
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            emit anotherCopyStarted();
        }
    });
    m_server->listen(key);
    return true;
}
