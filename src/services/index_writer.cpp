#include "services/index_writer.h"

#include <QtConcurrent>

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
    QVector<LibraryEntry> entries = std::move(*pendingIndex_);
    pendingIndex_.reset();
    QtConcurrent::run([write = write_, entries = std::move(entries)] {
        write(entries);
    }).then(this, [this, loop](QFuture<void> written) {
        try {
            written.waitForFinished();
        } catch (const std::exception& e) {
            qCWarning(lcLibrary) << "library index write failed:" << e.what();
            writingIndex_ = false;
            loop->finish();
            return;
        }
        _writeNext(loop);
    });
}
