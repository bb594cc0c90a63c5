#pragma once

#include <QEventLoop>
#include <QFuture>
#include <QFutureWatcher>
#include <QTimer>
#include <stdexcept>
#include <type_traits>

// Runs the GUI event loop until `future` has finished, then gives its result or rethrows its
// error. Futures that finish on the GUI thread need the loop running; blocking would deadlock.
template <typename T>
T awaitFuture(QFuture<T> future, int timeoutMs = 30000) {
    if (!future.isFinished()) {
        QEventLoop loop;
        QFutureWatcher<T> watcher;
        QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        watcher.setFuture(future);
        if (!future.isFinished()) {
            loop.exec();
        }
    }
    if (!future.isFinished()) {
        throw std::runtime_error("the operation did not finish in time");
    }
    if constexpr (std::is_void_v<T>) {
        future.waitForFinished();
    } else {
        return future.result();
    }
}

// The message of the `Error` that `future` fails with; throws when it succeeds instead.
template <typename Error, typename T>
QString awaitError(QFuture<T> future) {
    try {
        awaitFuture(future);
    } catch (const Error& error) {
        return error.message();
    }
    throw std::runtime_error("the operation succeeded where it should have failed");
}
