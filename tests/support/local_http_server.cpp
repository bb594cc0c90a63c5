/*
 * Accepts connections on a loopback port and gathers each socket's bytes until one whole request
 * has arrived. The request line and body are then recorded together, which keeps the two lists in
 * step. A timer waits for the scripted delay before the reply is written and the connection
 * closed. All steps run as callbacks on the object's event loop.
 */
#include "local_http_server.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace {

const QByteArray kHeaderEnd = "\r\n\r\n";

// The body length a request's headers announce; 0 without one (a GET).
qsizetype contentLength(const QByteArray& head) {
    for (const QByteArray& line : head.split('\n')) {
        if (line.toLower().startsWith("content-length:")) {
            // Splitting at the line feed leaves a carriage return, which trimming removes:
            // "Content-Length: 42\r" gives 42. Text that is not a number gives 0.
            return line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        }
    }
    return 0;
}

}  // namespace

LocalHttpServer::LocalHttpServer(QObject* parent) : QObject(parent) {
    // Port 0 lets the system pick a free one, which baseUrl() then reads back.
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

// A request is complete at the blank line after its headers plus the body they announce.
void LocalHttpServer::readRequest(QTcpSocket* socket) {
    // TCP may deliver a request in several pieces, so the bytes so far are kept on the socket
    // itself and checked again at each arrival.
    QByteArray received = socket->property("received").toByteArray() + socket->readAll();
    socket->setProperty("received", received);
    const qsizetype headerEnd = received.indexOf(kHeaderEnd);
    if (headerEnd < 0) {
        return;
    }
    const QByteArray body = received.mid(headerEnd + kHeaderEnd.size());
    if (body.size() < contentLength(received.left(headerEnd))) {
        return;
    }
    // Later bytes on this connection must not record the same request twice.
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
    requestLines_.append(received.left(received.indexOf("\r\n")));
    requestBodies_.append(body);
    // The client may hang up during the delay and the socket be deleted; the guarded pointer then
    // turns null. The delay is read here, but status and body only when answering, so a reply set
    // in between is the one sent.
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
    // Closes only after the pending bytes have been written.
    socket->disconnectFromHost();
}
