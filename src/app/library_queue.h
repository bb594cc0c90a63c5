#pragma once

#include <QFuture>
#include <QObject>
#include <QPromise>
#include <deque>
#include <functional>
#include <memory>

// Runs asynchronous library operations strictly one after another, in the order they were
// queued: two writes of the same report never overlap, a removal never races a write, and a read
// sees the last write queued before it. Lives on the GUI thread; every operation is started and
// settled there.
class LibraryQueue : public QObject {
    Q_OBJECT

public:
    using Operation = std::function<QFuture<void>()>;

    explicit LibraryQueue(QObject* parent = nullptr);

    // Queues `operation`; it starts once everything queued before it has settled. The returned
    // future finishes (on the GUI thread) as the operation's future does, failures included.
    QFuture<void> enqueue(Operation operation);

private:
    struct Job {
        Operation operation;
        std::shared_ptr<QPromise<void>> done;
    };

    void _startNext();
    void _settle(const Job& job, QFuture<void> future);

    std::deque<Job> jobs_;
    bool running_ = false;
};
