#pragma once

#include <QDateTime>
#include <QFuture>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVector>
#include <functional>
#include <optional>

#include "models/report_state.h"
#include "services/clock.h"
#include "services/library_entry.h"

class LibraryFolder;
class LibraryQueue;

// The report library: every report the user works on, stored as <id>.qeeg.json in
// <reports folder>/Library with an index of all of them in index.json.
//
// The object lives on the GUI thread and all its state changes happen there; file work runs on
// the thread pool. Every returned future finishes on the GUI thread, so a continuation attached
// with QFuture::then(context, ...) or without a context runs there. Never block the GUI thread
// on one of these futures (waitForFinished/result) before it has finished: its completion needs
// the GUI event loop.
class ReportLibrary : public QObject {
    Q_OBJECT

public:
    // `reportsFolder` is the "QEEG Reports" folder (the program passes reportsDirPath()); the
    // library folder is its "Library" subfolder and "Autosave" beside it is adopted once.
    // `clock` gives the times stored in the index.
    explicit ReportLibrary(QString reportsFolder, Clock clock = Clock(), QObject* parent = nullptr);

    // Asynchronous. Starts initialisation on the first call and returns that same run to every
    // caller. Never fails: a failure ends in isReady() with error() set. Emits ready() once.
    QFuture<void> init();

    // Asynchronous (waits for init). Writes the report and updates the index; finishes once the
    // report file is in place and the index is written, or left to a change queued after this one.
    // Fails with AppError when the folder is unavailable, the id is not a report id or the write
    // fails (the index is then untouched). Emits entriesAdded() or entriesChanged() on success.
    QFuture<void> put(const QString& id, const QString& title, const ReportState& state,
                      const QDateTime& created);

    // Asynchronous (waits for init). The stored report; fails with AppError when the file is
    // missing or unreadable ("Cannot open ..."), or not a report ("not a QEEG report file").
    QFuture<ReportState> read(const QString& id);

    // Asynchronous (waits for init). Deletes the reports' files and drops the entries of those
    // that are gone; finishes once the index is written, or left to a change queued after this
    // one. Emits entriesRemoved() with the ids that went. A file that could not be deleted keeps
    // its entry and fails the future with an AppError saying why (the first such reason); the
    // others are deleted.
    QFuture<void> remove(const QSet<QString>& ids);

    // Asynchronous. Finishes once every operation called before it has finished, the index
    // writes they lead to included. Never fails.
    QFuture<void> settled();

    // Synchronous. The first entry with that id.
    std::optional<LibraryEntry> entry(const QString& id) const;

    // Synchronous state, read on the GUI thread. entries() is ordered newest `created` first.
    const QVector<LibraryEntry>& entries() const { return entries_; }
    bool isReady() const { return ready_; }
    // The text of the error that stopped initialisation.
    const std::optional<QString>& error() const { return error_; }
    // The library folder, once it exists.
    const std::optional<QString>& folder() const { return folder_; }

signals:
    // Initialisation ended; error() says whether it failed.
    void ready();
    // Entries stored for the first time, stored again (title, dates, assessment) or deleted,
    // announced once the change has settled.
    void entriesAdded(const QStringList& ids);
    void entriesChanged(const QStringList& ids);
    void entriesRemoved(const QStringList& ids);

private:
    struct InitResult;
    using Change = std::function<QFuture<void>()>;

    QFuture<void> initialise();
    void finishInit(const InitResult& result);
    // The library folder's files; throws AppError when there is no folder.
    LibraryFolder availableLibrary() const;
    // Queues a change of the entries (a put or a remove) and writes the index after it, unless
    // another change is queued behind it; then announces what the change did.
    QFuture<void> queueChange(Change change);
    QFuture<void> afterChange(QFuture<void> change);
    // Emits the entries added, changed and removed since the last announcement.
    void announceChanges();
    void putEntry(const QString& id, const QString& title, const ReportState& state,
                  const QDateTime& created);
    // Writes the current entries to index.json (nothing without a folder). Never fails: a failed
    // write is logged and the next change writes again.
    QFuture<void> writeIndexFile();

    QString reportsFolder_;
    Clock clock_;
    QVector<LibraryEntry> entries_;
    QStringList added_;
    QStringList changed_;
    QStringList removed_;
    bool ready_ = false;
    std::optional<QString> error_;
    std::optional<QString> folder_;
    std::optional<QFuture<void>> initTask_;
    // Every file operation goes through this one queue, in call order, initialisation first. So
    // nothing is read, written or deleted before the index has been loaded, reconciled and written
    // once; two writes of one report never overlap; a read sees every write called before it; a
    // removal never races a write; and index writes, which happen only inside queued operations,
    // never overlap either. Changes queued back to back share one index write: only the last
    // of them writes the index, with every change before it (changesQueued_ counts them).
    LibraryQueue* queue_;
    int changesQueued_ = 0;
    // The entries hold changes that index.json does not have yet.
    bool indexStale_ = false;
};
