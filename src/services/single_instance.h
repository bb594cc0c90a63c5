#pragma once

#include <QLockFile>
#include <QObject>
#include <QStringList>
#include <chrono>

class QLocalServer;
class QLocalSocket;

// Keeps the program to one running instance per user: one window, and one writer of the report
// library, serves every start.
//
// The running instance holds a lock file and listens on a local socket beside it, both in a
// folder of the user's own. A later start connects, hands over the files it was given and ends.
// A running instance that does not answer within the answer time (hung, or stopped) is asked to
// end the way logout ends it: SIGTERM, with SIGCONT in case it was stopped, so it writes what is
// unsaved and quits; the new start takes its place once it has. One that crashed left a stale
// lock, which the new start takes at once. The new start never takes over while the old one is
// still alive, so two instances never write the library at the same time.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Start {
        // This process is now the running instance.
        primary,
        // The running instance took the files; this process should end.
        handedOver,
        // The running instance neither answered nor ended in time.
        blocked,
    };

    static constexpr std::chrono::milliseconds kAnswerTime{2000};
    static constexpr std::chrono::milliseconds kEndTime{30000};

    // `folder` holds the lock file and the socket; the program passes userFolder().
    explicit SingleInstance(const QString& folder,
                            std::chrono::milliseconds answerTime = kAnswerTime,
                            std::chrono::milliseconds endTime = kEndTime,
                            QObject* parent = nullptr);
    ~SingleInstance() override;

    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Synchronous, before the window is made: hands `files` (absolute paths) to the running
    // instance, or becomes it.
    Start start(const QStringList& files);

    // The user's runtime folder, which no other user can enter.
    static QString userFolder();

signals:
    // A later start handed over its files (possibly none): open them and come to the front.
    void filesReceived(const QStringList& files);

private:
    bool handOver(const QStringList& files) const;
    // Asks the holder of the lock to end and waits for its lock; false when it stays.
    bool replaceHolder();
    bool listen();
    void answer(QLocalSocket* socket);

    QString socketPath_;
    QLockFile lock_;
    std::chrono::milliseconds answerTime_;
    std::chrono::milliseconds endTime_;
    QLocalServer* server_ = nullptr;
};
