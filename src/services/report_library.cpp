/*
 * Keeps the list of stored reports in memory on the GUI thread and matches it with the files on
 * disk. Initialisation, changes and reads all pass through one queue. A change first does its file
 * work on the pool, then updates entries_ and notes the ids it touched, after which afterChange()
 * writes the index if needed and emits the signals. put(), read() and remove() call init() before
 * queueing, so the initial scan runs ahead of them.
 */
#include "services/report_library.h"

#include <QtConcurrent>
#include <algorithm>
#include <utility>

#include "models/app_error.h"
#include "services/gui_thread_future.h"
#include "services/library_folder.h"
#include "services/library_log.h"
#include "services/library_queue.h"
#include "services/local_time_text.h"

namespace {

const QString kUntitled = QStringLiteral("Untitled report");

}  // namespace

// Carries the outcome of the scan from the pool thread to finishInit(). A folder together with an
// error means that the folder was created but a later step failed.
struct ReportLibrary::InitResult {
    std::optional<QString> folder;
    QVector<LibraryEntry> entries;
    std::optional<QString> error;
};

namespace {

// Steps of initialisation that touch the disk, run on a pool thread. A failing step ends the
// run; what was gathered so far is kept.
void scanLibrary(const QString& reportsFolder, const QDateTime& now, std::optional<QString>& folder,
                 QVector<LibraryEntry>& entries) {
    const LibraryFolder library(reportsFolder);
    library.create();
    // Recorded as soon as the folder exists, so a failure in a later step still leaves the library
    // usable for put() and read().
    folder = library.path();
    entries = library.readIndex(now).value_or(QVector<LibraryEntry>());
    // Adoption is not given the entries, so it runs before reconcileIndex(), which is. Sorting
    // comes last so that the order holds for whatever list the earlier steps leave.
    library.adoptAutosaveOnce(now);
    library.reconcileIndex(entries);
    sortNewestFirst(entries);
}

}  // namespace

ReportLibrary::ReportLibrary(QString reportsFolder, Clock clock, QObject* parent)
    : QObject(parent),
      reportsFolder_(std::move(reportsFolder)),
      clock_(std::move(clock)),
      queue_(new LibraryQueue(this)) {}

QFuture<void> ReportLibrary::init() {
    // The stored future makes later calls return the first run instead of queueing a second scan.
    if (!initTask_) {
        initTask_ = queue_->enqueue([this] { return initialise(); });
    }
    return *initTask_;
}

QFuture<void> ReportLibrary::initialise() {
    // The folder path and the time are copied on the GUI thread, so the scan does not touch this
    // object from the pool.
    return QtConcurrent::run([reportsFolder = reportsFolder_, now = clock_.now()] {
               InitResult result;
               try {
                   scanLibrary(reportsFolder, now, result.folder, result.entries);
               } catch (const std::exception& e) {
                   // Exceptions become text in the result, so the continuation below runs after a
                   // failed scan too and can store what was gathered.
                   result.error = QString::fromUtf8(e.what());
               } catch (...) {
                   result.error = QStringLiteral("The reports folder could not be read");
               }
               return result;
           })
        .then(this,
              [this](const InitResult& result) {
                  finishInit(result);
                  // After a failed scan the entries may be incomplete, so they are not written
                  // over the index at this point.
                  return error_ ? QtFuture::makeReadyFuture() : writeIndexFile();
              })
        .unwrap()
        .then(this, [this] {
            // Set only after the index write has ended, so a listener of ready() finds the entries
            // loaded and that write finished.
            ready_ = true;
            emit ready();
        });
}

void ReportLibrary::finishInit(const InitResult& result) {
    entries_ = result.entries;
    error_ = result.error;
    folder_ = result.folder;
    if (error_) {
        qCWarning(lcLibrary).noquote() << QStringLiteral("library init failed: ") + *error_;
    }
}

LibraryFolder ReportLibrary::availableLibrary() const {
    // The test is on the folder, not on error_: when the scan failed after the folder was created,
    // reports can still be stored and read.
    if (!folder_) {
        throw AppError(error_.value_or(QStringLiteral("The reports folder is not available")));
    }
    return LibraryFolder(reportsFolder_);
}

QFuture<void> ReportLibrary::put(const QString& id, const QString& title, const ReportState& state,
                                 const QDateTime& created) {
    return queueChange([this, id, title, state, created] {
        // Runs when the queue reaches this change, not when put() is called, so folder_ already
        // holds the outcome of initialisation.
        const LibraryFolder library = availableLibrary();
        // The entry is updated only after the report is written. If the write throws, the
        // continuation is skipped and the failure passes on with entries_ unchanged.
        return QtConcurrent::run([library, id, state] { library.writeReport(id, state); })
            .then(this, [this, id, title, state, created] { putEntry(id, title, state, created); });
    });
}

// Adds an entry or updates the first one with this id. An existing entry keeps its creation time
// and ignores the one passed in, so only a new entry calls for sorting. A title of nothing but
// spaces is shown as "Untitled report".
void ReportLibrary::putEntry(const QString& id, const QString& title, const ReportState& state,
                             const QDateTime& created) {
    const QString shown = title.trimmed().isEmpty() ? kUntitled : title.trimmed();
    const QDateTime now = clock_.now();
    const auto known = std::find_if(entries_.begin(), entries_.end(),
                                    [&](const LibraryEntry& e) { return e.id == id; });
    if (known == entries_.end()) {
        entries_.append(LibraryEntry{id, shown, created, now, state.assessment.trimmed(),
                                     state.date.trimmed()});
        sortNewestFirst(entries_);
        added_.append(id);
    } else {
        known->title = shown;
        known->updated = now;
        known->assessment = state.assessment.trimmed();
        known->date = state.date.trimmed();
        changed_.append(id);
    }
    indexStale_ = true;
}

QFuture<ReportState> ReportLibrary::read(const QString& id) {
    init();
    // The queued operation finishes without a value, so the report travels in this shared object.
    // The pool task fills it before the continuation moves it out, and a failed read skips that
    // continuation.
    auto stored = std::make_shared<ReportState>();
    return queue_
        ->enqueue([this, id, stored] {
            const LibraryFolder library = availableLibrary();
            return QtConcurrent::run([library, id, stored] { *stored = library.readReport(id); });
        })
        .then([stored] { return std::move(*stored); });
}

QFuture<void> ReportLibrary::remove(const QSet<QString>& ids) {
    return queueChange([this, ids] {
        // The ids whose files are gone, and why the first of the others could not be deleted.
        struct Removal {
            QSet<QString> removed;
            std::optional<QString> failure;
        };
        // Without a library folder there are no files to delete, so every id counts as removed and
        // only the entries are dropped.
        QFuture<Removal> deleted = QtFuture::makeReadyFuture(Removal{ids, std::nullopt});
        if (folder_) {
            const LibraryFolder library(reportsFolder_);
            deleted = QtConcurrent::run([library, ids] {
                Removal removal;
                for (const QString& id : ids) {
                    try {
                        library.removeReport(id);
                        removal.removed.insert(id);
                    } catch (const AppError& error) {
                        // Keeps the first reason and goes on with the remaining ids. If b fails
                        // among a, b and c, removed holds a and c, and b keeps its entry.
                        removal.failure = removal.failure.value_or(error.message());
                    }
                }
                return removal;
            });
        }
        return deleted.then(this, [this](const Removal& removal) {
            entries_.removeIf([&](const LibraryEntry& e) {
                const bool gone = removal.removed.contains(e.id);
                if (gone) {
                    // Only ids that had an entry are announced, so an unknown id in the request
                    // gives no signal.
                    removed_.append(e.id);
                }
                return gone;
            });
            // Must be set before the throw below: afterChange() relies on it to write the index
            // even when part of the removal failed.
            indexStale_ = true;
            if (removal.failure) {
                throw AppError(*removal.failure);  // the entries that went are still announced
            }
        });
    });
}

QFuture<void> ReportLibrary::settled() {
    // An empty operation takes its place at the end of the queue, so it finishes after everything
    // queued earlier.
    return queue_->enqueue([] { return QtFuture::makeReadyFuture(); });
}

QFuture<void> ReportLibrary::queueChange(Change change) {
    init();
    // Counted when the change is requested, not when it runs, so a running change can tell whether
    // others wait behind it. Three puts in a row bring the count to 3; they leave 2, 1 and 0, and
    // only the third writes the index.
    ++changesQueued_;
    return queue_->enqueue([this, change = std::move(change)] {
        QFuture<void> done;
        // A change may throw before it has a future, as availableLibrary() does. Turning that into
        // a failed future makes sure afterChange() still lowers the count; otherwise it would not
        // return to zero and later changes would leave the index unwritten.
        try {
            done = change();
        } catch (...) {
            done = failedFuture<void>(std::current_exception());
        }
        // The continuation takes the future itself rather than its value, so it is called for
        // failed changes as well.
        return done
            .then(this, [this](QFuture<void> settledChange) { return afterChange(settledChange); })
            .unwrap();
    });
}

QFuture<void> ReportLibrary::afterChange(QFuture<void> change) {
    // A failed change still writes the index when earlier changes left it to this one.
    const bool last = --changesQueued_ == 0;
    QFuture<void> indexed = last && indexStale_ ? writeIndexFile() : QtFuture::makeReadyFuture();
    // Signals go out before the change's own error is rethrown, so a partly failed removal still
    // reports the ids that went.
    return indexed.then(this, [this, change]() mutable {
        announceChanges();
        change.waitForFinished();  // settled already; rethrows its error
    });
}

void ReportLibrary::announceChanges() {
    // All three lists are emptied before the first signal, so no later announcement repeats these
    // ids.
    const QStringList added = std::exchange(added_, {});
    const QStringList changed = std::exchange(changed_, {});
    QStringList removed = std::exchange(removed_, {});
    removed.removeDuplicates();  // an index may list an id twice
    if (!added.isEmpty()) {
        emit entriesAdded(added);
    }
    if (!changed.isEmpty()) {
        emit entriesChanged(changed);
    }
    if (!removed.isEmpty()) {
        emit entriesRemoved(removed);
    }
}

std::optional<LibraryEntry> ReportLibrary::entry(const QString& id) const {
    const auto found = std::find_if(entries_.cbegin(), entries_.cend(),
                                    [&](const LibraryEntry& e) { return e.id == id; });
    if (found == entries_.cend()) {
        return std::nullopt;
    }
    return *found;
}

QFuture<void> ReportLibrary::writeIndexFile() {
    if (!folder_) {
        return QtFuture::makeReadyFuture();
    }
    // Cleared as the task takes its copy of the entries, which is what the file will hold. A
    // failed write sets the flag again, so the next change with none queued behind it retries,
    // even if that change itself fails.
    indexStale_ = false;
    const LibraryFolder library(reportsFolder_);
    // The continuation receives the finished future and handles the write error there, so a change
    // whose report was stored does not fail because of the index.
    return QtConcurrent::run([library, entries = entries_] { library.writeIndex(entries); })
        .then(this, [this](QFuture<void> written) {
            try {
                written.waitForFinished();  // settled already; rethrows its error
            } catch (const std::exception& e) {
                indexStale_ = true;
                qCWarning(lcLibrary).noquote()
                    << QStringLiteral("library index write failed: ") + QString::fromUtf8(e.what());
            }
        });
}
