/*
 * Drives an IndexWriter with a write function that stores a real index in a temporary folder and
 * notes how many rows each write carried. Each request uses a different row count, so the recorded
 * counts show which requests reached the disk and in what order. The future of a request that
 * starts a write also covers the follow-up write, so awaiting it is enough before the counts are
 * read.
 */
#include "services/index_writer.h"

#include <gtest/gtest.h>

#include <QMutex>
#include <QMutexLocker>
#include <QTemporaryDir>

#include "library_test_files.h"
#include "models/app_error.h"
#include "services/library_folder.h"
#include "support/await_future.h"

using namespace library_test;

namespace {

QVector<LibraryEntry> rows(int count) {
    QVector<LibraryEntry> entries;
    for (int i = 0; i < count; ++i) {
        entries.append({QStringLiteral("r%1").arg(i), QStringLiteral("R"), at(1, 1), at(1, 1)});
    }
    return entries;
}

// The real index write, with a record of what each write carried.
class RecordingIndex {
public:
    explicit RecordingIndex(const QString& folder) : library_(folder) { library_.create(); }

    IndexWriter::WriteFunction writer() {
        return [this](const QVector<LibraryEntry>& entries) {
            {
                QMutexLocker lock(&mutex_);
                // One-shot: the flag is cleared before the throw, so the next write succeeds
                // again. The throw comes before the count is recorded, so a failed write leaves no
                // entry in written_.
                if (failNext_) {
                    failNext_ = false;
                    throw AppError("disk full");
                }
                written_.append(entries.size());
            }
            library_.writeIndex(entries);
        };
    }

    QVector<int> written() {
        QMutexLocker lock(&mutex_);
        return written_;
    }
    void failNext() { failNext_ = true; }
    // Reads the index back from disk, so call it only after a write has succeeded: the result of
    // readIndex is dereferenced.
    int stored() const { return library_.readIndex(QDateTime::currentDateTime())->size(); }

private:
    LibraryFolder library_;
    QMutex mutex_;
    QVector<int> written_;
    bool failNext_ = false;
};

TEST(IndexWriter, RequestsDuringAWriteCoalesceIntoOneWriteOfTheNewest) {
    QTemporaryDir temp;
    RecordingIndex index(temp.path());
    IndexWriter writer(index.writer());

    const QFuture<void> first = writer.request(rows(1));
    const QFuture<void> second = writer.request(rows(2));
    const QFuture<void> third = writer.request(rows(3));
    // A request made while a write runs finishes at once; only the newest waiting rows are kept.
    // Here 1 is being written, 2 is replaced by 3, and the record ends as 1, 3.
    EXPECT_TRUE(second.isFinished());
    EXPECT_TRUE(third.isFinished());
    awaitFuture(first);

    EXPECT_EQ(index.written(), QVector<int>({1, 3}));
    EXPECT_EQ(index.stored(), 3);

    awaitFuture(writer.request(rows(4)));
    EXPECT_EQ(index.written(), QVector<int>({1, 3, 4}));
}

TEST(IndexWriter, AFailedWriteEndsTheLoopAndTheNextRequestCarriesTheNewest) {
    QTemporaryDir temp;
    RecordingIndex index(temp.path());
    IndexWriter writer(index.writer());
    index.failNext();

    const QFuture<void> failing = writer.request(rows(1));
    writer.request(rows(2));
    awaitFuture(failing);
    // The failure also drops the waiting two-row request. Nothing is retried until a new request
    // starts the loop again with its own five rows.
    EXPECT_TRUE(index.written().isEmpty());

    awaitFuture(writer.request(rows(5)));
    EXPECT_EQ(index.written(), QVector<int>({5}));
    EXPECT_EQ(index.stored(), 5);
}

}  // namespace
