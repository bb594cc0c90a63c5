#pragma once

#include <QFuture>
#include <QObject>
#include <QPromise>
#include <deque>
#include <functional>
#include <memory>

// Runs asynchronous library operations strictly one after another, in the order they were
// queued. Each operation starts on the GUI thread, may hand its file work to a worker thread, and
// counts as running until its future settles; only then does the next one start. Lives on the
// GUI thread; every operation is started and settled there.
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

    void startNext();
    void finishJob(const Job& job, QFuture<void> future);

    std::deque<Job> jobs_;
    bool running_ = false;
};
