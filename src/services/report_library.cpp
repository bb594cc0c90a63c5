#include "services/report_library.h"

#include <QtConcurrent>
#include <algorithm>
#include <utility>

#include "models/app_error.h"
#include "services/library_folder.h"
#include "services/library_log.h"
#include "services/local_time_text.h"

namespace {

const QString kUntitled = QStringLiteral("Untitled report");

template <typename T>
void fail(QPromise<T>& promise, std::exception_ptr error) {
    promise.setException(error);
    promise.finish();
}

}  // namespace

struct ReportLibrary::InitResult {
    std::optional<QString> folder;
    QVector<LibraryEntry> entries;
    std::optional<QString> error;
};

namespace {

// Steps of initialisation that touch the disk, run on a pool thread. A failing step ends the
// run; what was gathered so far is kept.
void scanLibrary(const QString& reportsFolder, const QDateTime& now,
                 std::optional<QString>& folder, QVector<LibraryEntry>& entries) {
    const LibraryFolder library(reportsFolder);
    library.create();
    folder = library.path();
    entries = library.readIndex(now).value_or(QVector<LibraryEntry>());
    library.adoptAutosaveOnce();
    library.reconcileIndex(entries);
    sortNewestFirst(entries);
}

}  // namespace

ReportLibrary::ReportLibrary(QString reportsFolder, Clock clock, QObject* parent)
    : QObject(parent), reportsFolder_(std::move(reportsFolder)), clock_(std::move(clock)) {}

QFuture<void> ReportLibrary::init() {
    if (initTask_) {
        return *initTask_;
    }
    auto done = std::make_shared<QPromise<void>>();
    done->start();
    initTask_ = done->future();
    QtConcurrent::run([reportsFolder = reportsFolder_, now = clock_.now()] {
        InitResult result;
        try {
            scanLibrary(reportsFolder, now, result.folder, result.entries);
        } catch (const std::exception& e) {
            result.error = QString::fromUtf8(e.what());
        } catch (...) {
            result.error = QStringLiteral("The reports folder could not be read");
        }
        return result;
    }).then(this, [this, done](const InitResult& result) {
        _finishInit(result);
        QFuture<void> indexWritten = error_ ? QtFuture::makeReadyFuture() : _writeIndex();
        indexWritten.then(this, [this, done] {
            ready_ = true;
            emit changed();
            done->finish();
            for (const auto& step : std::exchange(waitingForInit_, {})) {
                step();
            }
        });
    });
    return *initTask_;
}

void ReportLibrary::_finishInit(const InitResult& result) {
    entries_ = result.entries;
    error_ = result.error;
    folder_ = result.folder;
    if (folder_) {
        const LibraryFolder library(reportsFolder_);
        indexWriter_ = new IndexWriter(
            [library](const QVector<LibraryEntry>& entries) { library.writeIndex(entries); }, this);
    }
    if (error_) {
        qCWarning(lcLibrary).noquote() << "library init failed: " + *error_;
    }
}

template <typename T, typename Step>
QFuture<T> ReportLibrary::_afterInit(Step step) {
    auto promise = std::make_shared<QPromise<T>>();
    promise->start();
    _whenInitialised([promise, step]() mutable {
        try {
            step(promise);
        } catch (...) {
            fail(*promise, std::current_exception());
        }
    });
    return promise->future();
}

// A QFuture keeps a single continuation, so calls waiting for init are kept here rather than each
// chained onto the shared init future, where a later call would silently replace an earlier one.
void ReportLibrary::_whenInitialised(std::function<void()> step) {
    init();
    if (ready_) {
        QMetaObject::invokeMethod(this, std::move(step), Qt::QueuedConnection);
        return;
    }
    waitingForInit_.push_back(std::move(step));
}

QFuture<void> ReportLibrary::put(const QString& id, const QString& title, const ReportState& state,
                                 const QDateTime& created) {
    return _afterInit<void>([this, id, title, state, created](auto promise) {
        if (!folder_) {
            throw AppError(_unavailableMessage());
        }
        const LibraryFolder library(reportsFolder_);
        QtConcurrent::run([library, id, state] {
            library.writeReport(id, state);
        }).then(this, [this, promise, id, title, created](QFuture<void> written) {
            try {
                written.waitForFinished();
            } catch (...) {
                fail(*promise, std::current_exception());
                return;
            }
            const QString shown = title.trimmed().isEmpty() ? kUntitled : title.trimmed();
            const QDateTime now = clock_.now();
            const auto known = std::find_if(entries_.begin(), entries_.end(),
                                            [&](const LibraryEntry& e) { return e.id == id; });
            if (known == entries_.end()) {
                entries_.append(LibraryEntry{id, shown, created, now});
                _sort();
            } else {
                known->title = shown;
                known->updated = now;
            }
            _writeIndex().then(this, [this, promise] {
                emit changed();
                promise->finish();
            });
        });
    });
}

QFuture<ReportState> ReportLibrary::read(const QString& id) {
    return _afterInit<ReportState>([this, id](auto promise) {
        if (!folder_) {
            throw AppError(_unavailableMessage());
        }
        const LibraryFolder library(reportsFolder_);
        QtConcurrent::run([library, id] {
            return library.readReport(id);
        }).then(this, [promise](QFuture<ReportState> read) {
            try {
                promise->addResult(read.result());
                promise->finish();
            } catch (...) {
                fail(*promise, std::current_exception());
            }
        });
    });
}

QFuture<void> ReportLibrary::remove(const QSet<QString>& ids) {
    return _afterInit<void>([this, ids](auto promise) {
        QFuture<void> deleted = QtFuture::makeReadyFuture();
        if (folder_) {
            const LibraryFolder library(reportsFolder_);
            deleted = QtConcurrent::run([library, ids] {
                for (const QString& id : ids) {
                    library.removeReport(id);
                }
            });
        }
        deleted.then(this, [this, promise, ids] {
            entries_.removeIf([&](const LibraryEntry& e) { return ids.contains(e.id); });
            _writeIndex().then(this, [this, promise] {
                emit changed();
                promise->finish();
            });
        });
    });
}

std::optional<LibraryEntry> ReportLibrary::entry(const QString& id) const {
    const auto found = std::find_if(entries_.cbegin(), entries_.cend(),
                                    [&](const LibraryEntry& e) { return e.id == id; });
    if (found == entries_.cend()) {
        return std::nullopt;
    }
    return *found;
}

QString ReportLibrary::_unavailableMessage() const {
    return error_.value_or(QStringLiteral("The reports folder is not available"));
}

void ReportLibrary::_sort() {
    sortNewestFirst(entries_);
}

QFuture<void> ReportLibrary::_writeIndex() {
    if (!indexWriter_) {
        return QtFuture::makeReadyFuture();
    }
    return indexWriter_->request(entries_);
}
