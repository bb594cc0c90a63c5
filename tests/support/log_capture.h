/*
 * Installs itself as Qt's message handler and appends each message, whatever its type, to a list
 * guarded by a mutex. The handler is a plain static function, so list and mutex are static too and
 * shared by all instances; destruction restores the former handler and empties the list.
 */
#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>

// Collects the warnings logged while it lives (the program's debug log), from any thread.
class LogCapture {
public:
    LogCapture() { previous_ = qInstallMessageHandler(&LogCapture::record); }
    ~LogCapture() {
        qInstallMessageHandler(previous_);
        QMutexLocker lock(&mutex());
        lines().clear();
    }

    bool contains(const QString& prefix) const { return count(prefix) > 0; }

    // How many lines start with `prefix`.
    int count(const QString& prefix) const {
        QMutexLocker lock(&mutex());
        return static_cast<int>(
            std::count_if(lines().begin(), lines().end(),
                          [&](const QString& line) { return line.startsWith(prefix); }));
    }

private:
    static QStringList& lines() {
        static QStringList lines;
        return lines;
    }
    static QMutex& mutex() {
        static QMutex mutex;
        return mutex;
    }
    // Messages are not passed on to the previous handler, so they do not reach its output while
    // capturing.
    static void record(QtMsgType, const QMessageLogContext&, const QString& message) {
        QMutexLocker lock(&mutex());
        lines().append(message);
    }

    QtMessageHandler previous_;
};
