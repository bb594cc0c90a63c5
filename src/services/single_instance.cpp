#include "services/single_instance.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QThread>
#include <optional>

#ifdef Q_OS_UNIX
#include <signal.h>
#endif

namespace {

Q_LOGGING_CATEGORY(instanceLog, "varnelo.instance")

// The running instance greets every connection with this line. A start sends its files only
// after it, so an instance that hangs or was stopped never holds files that it would open late,
// after the start that gave up on it has opened them too.
constexpr char kGreeting[] = "varnelo\n";
// The answer once the files were taken.
constexpr char kTaken[] = "taken\n";
constexpr auto kStreamVersion = QDataStream::Qt_6_4;
// Pause between attempts to connect to an instance that holds the lock but does not listen yet.
constexpr unsigned long kConnectRetryMs = 20;

// Reads one line before the deadline.
std::optional<QByteArray> readLine(QLocalSocket& socket, const QDeadlineTimer& deadline) {
    while (!socket.canReadLine()) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(deadline.remainingTime()))) {
            return std::nullopt;
        }
    }
    return socket.readLine();
}

bool connectBefore(QLocalSocket& socket, const QString& path, const QDeadlineTimer& deadline) {
    for (;;) {
        socket.connectToServer(path);
        if (socket.waitForConnected(int(deadline.remainingTime()))) {
            return true;
        }
        socket.abort();
        if (deadline.hasExpired()) {
            return false;
        }
        QThread::msleep(kConnectRetryMs);
    }
}

}  // namespace

SingleInstance::SingleInstance(const QString& folder, std::chrono::milliseconds answerTime,
                               std::chrono::milliseconds endTime, QObject* parent)
    : QObject(parent),
      socketPath_(QDir(folder).filePath(QStringLiteral("varnelo.socket"))),
      lock_(QDir(folder).filePath(QStringLiteral("varnelo.lock"))),
      answerTime_(answerTime),
      endTime_(endTime) {
    // Only a holder that no longer runs leaves a stale lock; a long-running one stays valid.
    lock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() {
    if (server_) {
        server_->close();
    }
}

QString SingleInstance::userFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    QDir().mkpath(folder);
    return folder;
}

SingleInstance::Start SingleInstance::start(const QStringList& files) {
    if (!lock_.tryLock(0)) {
        if (lock_.error() != QLockFile::LockFailedError) {
            // Without a lock there is no telling who runs; rather run than refuse to start.
            qCWarning(instanceLog) << "cannot create" << lock_.error() << "; running alone";
            return Start::primary;
        }
        if (handOver(files)) {
            return Start::handedOver;
        }
        if (!replaceHolder()) {
            return Start::blocked;
        }
    }
    if (!listen()) {
        qCWarning(instanceLog) << "cannot listen on" << socketPath_ << server_->errorString();
    }
    return Start::primary;
}

bool SingleInstance::handOver(const QStringList& files) const {
    const QDeadlineTimer deadline(answerTime_);
    QLocalSocket socket;
    // The holder of the lock may still be starting and not listen yet.
    if (!connectBefore(socket, socketPath_, deadline)) {
        return false;
    }
    const std::optional<QByteArray> greeting = readLine(socket, deadline);
    if (greeting != QByteArray(kGreeting)) {
        return false;
    }
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << files;
    socket.write(message);
    return readLine(socket, deadline) == QByteArray(kTaken);
}

bool SingleInstance::replaceHolder() {
    qint64 pid = 0;
    QString host;
    QString program;
    if (lock_.getLockInfo(&pid, &host, &program)) {
        qCWarning(instanceLog) << program << pid << "does not answer; asking it to end";
#ifdef Q_OS_UNIX
        if (pid > 1) {
            ::kill(pid_t(pid), SIGTERM);
            ::kill(pid_t(pid), SIGCONT);
        }
#endif
    }
    return lock_.tryLock(int(endTime_.count()));
}

bool SingleInstance::listen() {
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            answer(socket);
        }
    });
    // Whatever is left at the path belongs to an instance that has ended: this one holds the lock.
    QLocalServer::removeServer(socketPath_);
    return server_->listen(socketPath_);
}

void SingleInstance::answer(QLocalSocket* socket) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        QDataStream in(socket);
        in.setVersion(kStreamVersion);
        in.startTransaction();
        QStringList files;
        in >> files;
        if (!in.commitTransaction()) {
            if (in.status() == QDataStream::ReadCorruptData) {
                socket->abort();
            }
            return;  // the rest is still on its way
        }
        socket->write(kTaken);
        socket->disconnectFromServer();
        emit filesReceived(files);
    });
    socket->write(kGreeting);
}
