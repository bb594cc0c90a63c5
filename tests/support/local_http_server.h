#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QUrl>
#include <chrono>

class QTcpSocket;

// A small HTTP/1.1 server on 127.0.0.1 with a port chosen by the system. It records the raw
// request line of every request and answers each with the scripted reply, after the scripted
// delay, then closes the connection. It runs on the event loop of the thread that created it, so
// a test must spin that loop (QTest::qWaitFor) while a client talks to it.
class LocalHttpServer : public QObject {
    Q_OBJECT

public:
    struct Reply {
        int status = 200;
        QByteArray body;
        std::chrono::milliseconds delay{0};
    };

    explicit LocalHttpServer(QObject* parent = nullptr);

    // "http://127.0.0.1:<port>".
    QUrl baseUrl() const;
    // The answer to every request from now on.
    void setReply(Reply reply) { reply_ = std::move(reply); }
    // The request lines received so far, e.g. "GET /path?x=1 HTTP/1.1", in arrival order.
    const QList<QByteArray>& requestLines() const { return requestLines_; }
    // The bodies of those requests (empty for a GET), in the same order.
    const QList<QByteArray>& requestBodies() const { return requestBodies_; }
    // Stops listening: later connections are refused.
    void close() { server_.close(); }

private:
    void accept();
    void readRequest(QTcpSocket* socket);
    void answer(QTcpSocket* socket);

    QTcpServer server_;
    Reply reply_;
    QList<QByteArray> requestLines_;
    QList<QByteArray> requestBodies_;
};
