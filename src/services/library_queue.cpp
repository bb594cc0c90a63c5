/*
 * Chains operations through one watcher at a time: enqueue appends a job and startNext runs the
 * front one, whose watcher settles the caller's future, clears running_ and calls startNext again.
 */
#include "services/library_queue.h"

#include <QFutureWatcher>

#include "models/app_error.h"

LibraryQueue::LibraryQueue(QObject* parent) : QObject(parent) {}

QFuture<void> LibraryQueue::enqueue(Operation operation) {
    auto done = std::make_shared<QPromise<void>>();
    done->start();
    QFuture<void> future = done->future();
    jobs_.push_back(Job{std::move(operation), std::move(done)});
    startNext();
    return future;
}

void LibraryQueue::startNext() {
    if (running_ || jobs_.empty()) {
        return;
    }
    // Set before the operation runs, so an operation that itself enqueues only appends instead of
    // starting a second job.
    running_ = true;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    QFuture<void> future;
    try {
        future = job.operation();
    } catch (...) {
        // A throw while starting becomes a failed future and takes the same path as a later
        // failure.
        future = QtFuture::makeExceptionalFuture(std::current_exception());
    }
    // A watcher reports the end also of a cancelled operation, so the queue never stalls.
    auto* watcher = new QFutureWatcher<void>(this);
    // Connected before setFuture, so the end of an already finished future is not missed.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, job] {
        watcher->deleteLater();
        finishJob(job, watcher->future());
        running_ = false;
        startNext();
    });
    watcher->setFuture(future);
}

void LibraryQueue::finishJob(const Job& job, QFuture<void> future) {
    try {
        future.waitForFinished();  // finished already; rethrows the operation's error
        if (future.isCanceled()) {
            throw AppError(QStringLiteral("the operation was cancelled"));
        }
    } catch (...) {
        job.done->setException(std::current_exception());
    }
    job.done->finish();
}
