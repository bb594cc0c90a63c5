#pragma once

#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QSet>
#include <QString>
#include <QVector>
#include <memory>

#include "app/report_doc.h"
#include "services/clock.h"
#include "services/timer_source.h"

class OpenDocuments;
class ReportLibrary;

// Writes the open documents into the report library: a quiet while after the last edit, at once
// on the save shortcut, when a tab with unsaved edits closes and at quit. Keeps the status line
// and deletes stored reports. Lives on the GUI thread; its futures finish there.
class Autosaver : public QObject {
    Q_OBJECT

public:
    Autosaver(OpenDocuments& documents, ReportLibrary& library, Clock clock, int delayMs,
              const TimerSource& timers, QObject* parent = nullptr);

    // "", "Saving…", "Saved HH:MM" or "Could not save to the reports folder".
    const QString& status() const { return status_; }
    bool statusError() const { return statusError_; }

    // After an edit or an import: shows "Saving…" and restarts the delay.
    void schedule();
    // Writes the active document, and every other one with unsaved edits, now. Finishes when
    // that write has settled; never fails (see status()).
    QFuture<void> saveNow();
    // Writes one document, as it is now. Fails with the write's AppError (logged); the document
    // stays unsaved then.
    QFuture<void> write(const std::shared_ptr<ReportDoc>& doc);
    // Deletes these stored reports and closes their tabs. Writes requested before finish first;
    // the reports are never written back afterwards.
    QFuture<void> remove(const QSet<QString>& ids);
    // At quit: no more autosaves; writes every document with unsaved edits. Finishes once every
    // library operation has settled.
    QFuture<void> flush();

signals:
    void statusChanged();

private:
    QFuture<void> writeToLibrary();
    QVector<std::shared_ptr<ReportDoc>> saveTargets() const;
    void finishWrite(const QVector<QFuture<void>>& writes);
    void setStatus(const QString& status, bool error);

    OpenDocuments& documents_;
    ReportLibrary& library_;
    Clock clock_;
    QString status_;
    bool statusError_ = false;
    std::unique_ptr<Timer> saveTimer_;
    // One autosave write at a time. A write takes the documents as they are when it starts, so
    // requests that arrive while one runs collapse into a single follow-up (followUp_ settles
    // with it) that starts once the write has settled and takes the documents as they are then.
    // The library orders the file operations themselves.
    bool writing_ = false;
    std::shared_ptr<QPromise<void>> followUp_;
    bool flushed_ = false;
    // Reports being deleted: never written again.
    QSet<QString> deleting_;
};
