#pragma once

#include <QDateTime>
#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QSet>
#include <QString>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "models/report_state.h"
#include "services/clock.h"
#include "services/index_writer.h"
#include "services/library_entry.h"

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
    // caller. Never fails: a failure ends in isReady() with error() set. Emits changed() once.
    QFuture<void> init();

    // Asynchronous (waits for init). Writes the report and updates the index; finishes once the
    // report file is in place and the index write has finished or is queued behind a running one.
    // Fails with AppError when the folder is unavailable, the id is not a report id or the write
    // fails (the index is then untouched). Emits changed() on success.
    QFuture<void> put(const QString& id, const QString& title, const ReportState& state,
                      const QDateTime& created);

    // Asynchronous (waits for init). The stored report; fails with AppError when the file is
    // missing or unreadable ("Cannot open ..."), or not a report ("not a QEEG report file").
    QFuture<ReportState> read(const QString& id);

    // Asynchronous (waits for init). Deletes the reports' files (failures ignored) and drops their
    // entries; finishes once the index write has finished or is queued. Emits changed(). Never
    // fails.
    QFuture<void> remove(const QSet<QString>& ids);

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
    // Initialisation ended, or the list of entries changed.
    void changed();

private:
    struct InitResult;

    void _finishInit(const InitResult& result);
    QString _unavailableMessage() const;
    void _sort();
    // Queues the current entries for the single index writer (nothing without a folder).
    QFuture<void> _writeIndex();
    // Runs `step` on the GUI thread once init has finished; it settles `promise`.
    template <typename T, typename Step>
    QFuture<T> _afterInit(Step step);
    // Runs `step` on the GUI thread once init has finished, in call order.
    void _whenInitialised(std::function<void()> step);

    QString reportsFolder_;
    Clock clock_;
    QVector<LibraryEntry> entries_;
    bool ready_ = false;
    std::optional<QString> error_;
    std::optional<QString> folder_;
    std::optional<QFuture<void>> initTask_;
    std::vector<std::function<void()>> waitingForInit_;
    IndexWriter* indexWriter_ = nullptr;
};
