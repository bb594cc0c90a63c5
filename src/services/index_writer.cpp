/*
 * Keeps at most one index write on the thread pool at a time. A request stores its list and, if no
 * loop is running, starts one: _writeNext takes the stored list and hands it to a worker, whose
 * outcome comes back to _written, which calls _writeNext again until nothing is stored. When B and
 * C are requested during the write of A, A and then C are written.
 */
#include "services/index_writer.h"

#include <QPointer>
#include <QThreadPool>

#include "services/library_log.h"

IndexWriter::IndexWriter(WriteFunction write, QObject* parent)
    : QObject(parent), write_(std::move(write)) {}

QFuture<void> IndexWriter::request(QVector<LibraryEntry> entries) {
    pendingIndex_ = std::move(entries);
    if (writingIndex_) {
        return QtFuture::makeReadyFuture();
    }
    writingIndex_ = true;
    auto loop = std::make_shared<QPromise<void>>();
    loop->start();
    _writeNext(loop);
    return loop->future();
}

void IndexWriter::_writeNext(const std::shared_ptr<QPromise<void>>& loop) {
    if (!pendingIndex_) {
        writingIndex_ = false;
        loop->finish();
        return;
    }
    // The list is taken out before the write starts, so a request made during it fills
    // pendingIndex_ afresh. A moved-from optional still holds a value, hence the reset.
    QVector<LibraryEntry> entries = std::move(*pendingIndex_);
    pendingIndex_.reset();
    // The outcome always comes back through the event loop, never from inside this call, so
    // every request made in the meantime coalesces behind this write.
    QThreadPool::globalInstance()->start([write = write_, entries = std::move(entries),
                                          self = QPointer(this), loop] {
        std::optional<QString> failure;
        try {
            write(entries);
        } catch (const std::exception& e) {
            failure = QString::fromUtf8(e.what());
        }
        QMetaObject::invokeMethod(
            self, [self, loop, failure] { self->_written(loop, failure); }, Qt::QueuedConnection);
    });
}

void IndexWriter::_written(const std::shared_ptr<QPromise<void>>& loop,
                           const std::optional<QString>& failure) {
    if (failure) {
        qCWarning(lcLibrary).noquote() << "library index write failed: " + *failure;
        writingIndex_ = false;
        loop->finish();
        return;
    }
    _writeNext(loop);
}
