#include "local_http_server.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace {

const QByteArray kHeaderEnd = "\r\n\r\n";

}  // namespace

LocalHttpServer::LocalHttpServer(QObject* parent) : QObject(parent) {
    if (!server_.listen(QHostAddress::LocalHost, 0)) {
        qFatal("local HTTP server cannot listen: %s", qPrintable(server_.errorString()));
    }
    connect(&server_, &QTcpServer::newConnection, this, &LocalHttpServer::accept);
}

QUrl LocalHttpServer::baseUrl() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()));
}

void LocalHttpServer::accept() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

// A GET request has no body, so it is complete at the blank line after its headers.
void LocalHttpServer::readRequest(QTcpSocket* socket) {
    QByteArray received = socket->property("received").toByteArray() + socket->readAll();
    socket->setProperty("received", received);
    if (!received.contains(kHeaderEnd)) {
        return;
    }
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
    requestLines_.append(received.left(received.indexOf("\r\n")));
    QPointer<QTcpSocket> alive(socket);
    QTimer::singleShot(reply_.delay, this, [this, alive] {
        if (alive && alive->state() == QAbstractSocket::ConnectedState) {
            answer(alive);
        }
    });
}

void LocalHttpServer::answer(QTcpSocket* socket) {
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply_.status) + " Scripted\r\n";
    head += "Content-Type: application/json; charset=utf-8\r\n";
    head += "Content-Length: " + QByteArray::number(reply_.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head + reply_.body);
    socket->disconnectFromHost();
}
