#pragma once

#include <QCoreApplication>
#include <QFuture>
#include <QPromise>
#include <exception>

// `future`'s outcome, delivered on the GUI thread: continuations attached to the result run
// there, and the GUI never sees a result before its event loop has had a turn.
template <typename T>
QFuture<T> deliverOnGuiThread(QFuture<T> future) {
    return future.then(QCoreApplication::instance(), [](QFuture<T> done) { return done.result(); });
}

inline QFuture<void> deliverOnGuiThread(QFuture<void> future) {
    return future.then(QCoreApplication::instance(),
                       [](QFuture<void> done) { done.waitForFinished(); });
}

// A future that has already failed with `error`.
template <typename T>
QFuture<T> failedFuture(std::exception_ptr error) {
    QPromise<T> promise;
    promise.start();
    promise.setException(error);
    promise.finish();
    return promise.future();
}
