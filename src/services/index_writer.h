#pragma once

#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QString>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>

#include "services/library_entry.h"

// The single writer of the library index. Requests made while a write runs coalesce: only the
// newest waiting list is written next, so intermediate versions may be skipped but the last one
// always reaches the disk. Lives on the GUI thread; the writes run on the thread pool.
class IndexWriter : public QObject {
    Q_OBJECT

public:
    using WriteFunction = std::function<void(const QVector<LibraryEntry>&)>;

    // `write` runs on a pool thread and throws on failure.
    explicit IndexWriter(WriteFunction write, QObject* parent = nullptr);

    // Asynchronous. Queues `entries`. The future finishes on the GUI thread when the write loop
    // this request started has ended, or at once when a running loop will take the entries.
    // A failed write ends the loop silently (logged); entries still waiting go out with the next
    // request. Never fails.
    QFuture<void> request(QVector<LibraryEntry> entries);

private:
    void _writeNext(const std::shared_ptr<QPromise<void>>& loop);
    void _written(const std::shared_ptr<QPromise<void>>& loop,
                  const std::optional<QString>& failure);

    WriteFunction write_;
    std::optional<QVector<LibraryEntry>> pendingIndex_;
    bool writingIndex_ = false;
};
