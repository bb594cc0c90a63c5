/*
 * Turns edits into library writes: schedule() restarts a delay that ends in writeToLibrary(), and
 * saveNow() goes there directly. One write per target is started, and once the library has settled
 * finishWrite() sets the status line and starts a follow-up if requests came in meanwhile.
 * writing_ and followUp_ carry that cycle, deleting_ keeps reports under removal out of it, and
 * flushed_ ends it at quit.
 */
#include "app/autosaver.h"

#include <QLoggingCategory>
#include <QTime>
#include <algorithm>

#include "app/open_documents.h"
#include "models/app_error.h"
#include "services/library_log.h"
#include "services/report_library.h"

namespace {

QString two(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString errorText(const std::exception& error) {
    if (const auto* appError = dynamic_cast<const AppError*>(&error)) {
        return appError->message();
    }
    return QString::fromUtf8(error.what());
}

// The future must have settled: waiting for a running one would block the GUI thread that has to
// complete it. A cancelled future counts as failed even without an exception.
bool failed(QFuture<void> settled) {
    try {
        settled.waitForFinished();  // settled already; rethrows its error
        return settled.isCanceled();
    } catch (...) {
        return true;
    }
}

}  // namespace

Autosaver::Autosaver(OpenDocuments& documents, ReportLibrary& library, Clock clock, int delayMs,
                     const TimerSource& timers, QObject* parent)
    : QObject(parent),
      documents_(documents),
      library_(library),
      clock_(std::move(clock)),
      saveTimer_(timers.singleShot(delayMs, [this] { writeToLibrary(); })) {}

void Autosaver::schedule() {
    setStatus(QStringLiteral("Saving…"), false);
    saveTimer_->start();
}

void Autosaver::setStatus(const QString& status, bool error) {
    if (status == status_ && error == statusError_) {
        return;
    }
    status_ = status;
    statusError_ = error;
    emit statusChanged();
}

QFuture<void> Autosaver::saveNow() {
    saveTimer_->stop();
    return writeToLibrary();
}

QFuture<void> Autosaver::writeToLibrary() {
    if (writing_) {
        // Three requests during one write share this promise, so they cause one further write, not
        // three.
        if (!followUp_) {
            followUp_ = std::make_shared<QPromise<void>>();
            followUp_->start();
        }
        return followUp_->future();
    }
    writing_ = true;
    QVector<QFuture<void>> writes;
    for (const auto& doc : saveTargets()) {
        writes.append(write(doc));
    }
    return library_.settled().then(this, [this, writes] { finishWrite(writes); });
}

QVector<std::shared_ptr<ReportDoc>> Autosaver::saveTargets() const {
    // The active document first (a never-edited one is never written), then every other open
    // document with unsaved edits, so no edit waits for its tab to become active again.
    QVector<std::shared_ptr<ReportDoc>> targets;
    const auto& current = documents_.activeDoc();
    // The active document needs no unsaved edits here, so the save shortcut rewrites it even when
    // it is already saved; the other tabs must be dirty.
    if (current->everEdited && !deleting_.contains(current->id)) {
        targets.append(current);
    }
    for (const auto& doc : documents_.docs()) {
        if (doc != current && doc->dirty && doc->everEdited && !deleting_.contains(doc->id)) {
            targets.append(doc);
        }
    }
    return targets;
}

void Autosaver::finishWrite(const QVector<QFuture<void>>& writes) {
    if (writes.isEmpty()) {
        setStatus(QString(), false);
    } else if (std::any_of(writes.begin(), writes.end(), failed)) {
        setStatus(QStringLiteral("Could not save to the reports folder"), true);
    } else {
        const QTime now = clock_.now().time();
        setStatus(QStringLiteral("Saved ") + two(now.hour()) + QLatin1Char(':') + two(now.minute()),
                  false);
    }
    // Both members are reset before writeToLibrary() runs again. With writing_ still set it would
    // only hand out another follow-up, and with the old promise in place, requests during the next
    // write would join one that finishes too early.
    writing_ = false;
    const auto followUp = std::exchange(followUp_, nullptr);
    if (!followUp) {
        return;
    }
    // After the flush at quit every unsaved document has been written already.
    QFuture<void> again = flushed_ ? QtFuture::makeReadyFuture() : writeToLibrary();
    again.then(this, [followUp] { followUp->finish(); });
}

QFuture<void> Autosaver::write(const std::shared_ptr<ReportDoc>& doc) {
    if (deleting_.contains(doc->id)) {
        return QtFuture::makeReadyFuture();
    }
    // Remembers which content is being written. If revision 5 is written and a keystroke makes it
    // 6 meanwhile, markSaved() sees the difference and the document stays unsaved.
    const quint64 revision = doc->revision;
    return library_.put(doc->id, doc->title, doc->state, doc->createdAt)
        .then(this, [this, doc, revision](QFuture<void> written) {
            try {
                written.waitForFinished();  // settled already; rethrows its error
            } catch (const std::exception& error) {
                qCWarning(lcLibrary).noquote()
                    << QStringLiteral("library save failed: ") + errorText(error);
                throw;
            }
            documents_.markSaved(*doc, revision);
        });
}

QFuture<void> Autosaver::remove(const QSet<QString>& ids) {
    // Marked before the removal is queued, so a write requested while it is pending cannot bring
    // the report back.
    deleting_.unite(ids);
    return library_.remove(ids).then(this, [this, ids](QFuture<void> removed) {
        deleting_.subtract(ids);
        // Reports whose files could not be deleted stay listed, and their tabs stay open.
        QSet<QString> gone;
        for (const QString& id : ids) {
            if (!library_.entry(id)) {
                gone.insert(id);
            }
        }
        // Closes the tabs before the error is rethrown, so when one of several files fails, the
        // reports that did go still lose their tabs.
        documents_.closeAll(gone);
        removed.waitForFinished();  // settled already; rethrows its error
    });
}

QFuture<void> Autosaver::flush() {
    flushed_ = true;
    saveTimer_->stop();
    // The single futures can be dropped because settled() covers the queued writes. Documents
    // being deleted are skipped inside write().
    for (const auto& doc : documents_.docs()) {
        if (doc->dirty && doc->everEdited) {
            write(doc);
        }
    }
    return library_.settled();
}
