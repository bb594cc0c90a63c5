#pragma once

#include <QFuture>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVector>
#include <memory>
#include <optional>

#include "app/autosaver.h"
#include "app/model_timing.h"
#include "app/open_documents.h"
#include "app/preview_page.h"
#include "app/preview_renderer.h"
#include "app/report_doc.h"
#include "models/report_lang.h"
#include "models/report_state.h"
#include "pdf/pdf_assets.h"
#include "services/clock.h"
#include "services/report_library.h"
#include "services/timer_source.h"

// The application's single model: the open documents (one per tab), the active one, the preview
// language and pages, the report library and the autosave. It owns three parts and wires them:
// OpenDocuments (tabs, the edit path and undo), Autosaver (library writes and the status line) and
// PreviewRenderer (the live preview); the rest of the program sees only this one object.
//
// Threading: the model lives on the GUI thread and every member is called there. Composition,
// rasterising and library file work run on worker threads; their results come back to the GUI
// thread, so every signal and every future returned here (except buildFor) finish on the GUI
// thread.
// Never block the GUI thread on one of these futures (waitForFinished/result): completion needs
// the event loop. The one exception is quitting; see dispose().
class AppModel : public QObject {
    Q_OBJECT

public:
    // Steps each document's undo history keeps.
    static constexpr int kUndoSteps = OpenDocuments::kUndoSteps;

    // Starts with one blank "Untitled report" document, starts the library's initialisation in
    // `reportsFolder` (the "QEEG Reports" folder) and schedules the first preview render.
    // `clock` and `timers` give the model its time: the current time, and the delays of the
    // preview, the autosave and the views' messages.
    AppModel(PdfAssetsPtr assets, const QString& reportsFolder, ModelTiming timing = ModelTiming(),
             Clock clock = Clock(), TimerSource timers = TimerSource(), QObject* parent = nullptr);

    // --- Documents ---------------------------------------------------------------------------

    // The open documents in tab order; never empty. Read-only: a report changes only through
    // edit().
    QVector<std::shared_ptr<const ReportDoc>> docs() const {
        const QVector<std::shared_ptr<ReportDoc>>& docs = documents_.docs();
        return {docs.begin(), docs.end()};
    }
    // Index of the active document in docs().
    int active() const { return documents_.active(); }
    const ReportDoc& activeDoc() const { return *documents_.activeDoc(); }
    // The active report. It changes only through edit().
    const ReportState& state() const { return activeDoc().state; }
    // The open document with this report id, or null (for results that arrive after the user
    // moved on, e.g. a translation for a tab that is no longer active or no longer open).
    std::shared_ptr<const ReportDoc> findDoc(const QString& id) const {
        return documents_.find(id);
    }

    // A change of one report, applied in place.
    using ReportChange = OpenDocuments::ReportChange;
    // The one way to change a report. Applies `change` to the open document with this id, active
    // or not (a result that arrives for a background tab), marks it edited, retitles it, emits
    // reportEdited(id), schedules a preview render when it is the active one, restarts the
    // autosave delay and records the step in the document's undo history. Consecutive edits with
    // the same non-empty `mergeKey` (keystrokes in one field, one slider drag) are one step.
    // Nothing when no such document is open (it was closed meanwhile) or nothing changed.
    void edit(const QString& id, const ReportChange& change, const QString& mergeKey = QString());
    // edit() of the active document.
    void editActive(const ReportChange& change, const QString& mergeKey = QString()) {
        edit(activeDoc().id, change, mergeKey);
    }

    // --- Undo and redo, per document -------------------------------------------------------------

    // The active document has a step to undo, or to redo.
    bool canUndo() const { return documents_.canUndo(); }
    bool canRedo() const { return documents_.canRedo(); }
    // Takes back (or makes again) the last step of the active document. Like any edit it marks
    // the document unsaved, renders the preview and is autosaved.
    void undo() { documents_.undo(); }
    void redo() { documents_.redo(); }
    // The undo history of an open document (null when none is open with this id).
    QUndoStack* history(const QString& id) const { return documents_.history(id); }

    // Makes the document at `index` active and renders it at once; nothing for the active index
    // or an index outside docs().
    void switchTo(int index);
    // Opens a new tab: blank without a state, or the given (imported) report, which is then
    // autosaved. An untouched active tab is replaced instead of kept. Renders at once.
    void newReport(std::optional<ReportState> state = std::nullopt);
    // Opens a new tab for the follow-up assessment of the client of the report with this id (an
    // open document, else a stored report): ReportState::followUpOf dated today. Fails with the
    // library's AppError when the stored report cannot be read.
    QFuture<void> newFollowUp(const QString& id);
    // Compares the open document `docId` with the report `earlierId` (an open document, else a
    // stored report): its baseline becomes a copy of that report's compared values, keeping the
    // progress notes, through edit(). Fails with the library's AppError when the stored report
    // cannot be read; the document is unchanged then.
    QFuture<void> compareWith(const QString& docId, const QString& earlierId);
    // Closes the tab at `index` (its position now). A document with unsaved edits is written to
    // the library first; when that write fails the tab stays open and the future fails with the
    // write's AppError. The last tab closing leaves a new blank tab.
    QFuture<void> closeReport(int index);

    // At quit: stops the preview, drops all observers of the model's signals and writes every open
    // document with unsaved edits to the library. The future finishes once those writes have
    // settled (failures are logged); keep the model alive until then. The host may wait for it at
    // quit with a local event loop, e.g. QFutureWatcher + QEventLoop; never with waitForFinished().
    QFuture<void> dispose();

    // --- Library and saving ------------------------------------------------------------------

    // The report library, owned by the model and read-only to everyone else: the model's own
    // operations below are the ways to change it. Its signals are relayed as library...() below.
    const ReportLibrary& library() const { return library_; }
    // The status line: "", "Saving…", "Saved HH:MM" or "Could not save to the reports folder".
    const QString& status() const { return autosaver_.status(); }
    // The status line reports a failure.
    bool statusError() const { return autosaver_.statusError(); }
    // The save shortcut: writes the active report (and every other open report with unsaved
    // edits) now. Finishes when that write has settled; it never fails (see status()).
    QFuture<void> saveNow();
    // Switches to the tab holding this stored report, or reads it and opens it in a tab. Fails
    // with the library's AppError when it cannot be read; no tab changes then.
    QFuture<void> openFromLibrary(const QString& id);
    // Deletes these stored reports and closes their tabs (a new blank tab when none remain).
    // Pending writes of them finish first and are never written back afterwards. Fails with the
    // library's AppError when a file could not be deleted: that report stays listed and open.
    QFuture<void> deleteFromLibrary(const QSet<QString>& ids);

    // --- Preview -----------------------------------------------------------------------------

    // The published preview pages in page order; an entry is empty while its page has no image.
    const QVector<std::optional<PreviewPage>>& pages() const { return preview_.pages(); }
    // A preview render is running.
    bool rendering() const { return preview_.rendering(); }
    // The preview language.
    ReportLang previewLang() const { return preview_.previewLang(); }
    // Changes the preview language and renders at once; nothing for the current language.
    void setPreviewLang(ReportLang lang);
    // Resolution of the preview pages in dots per inch (144 until the canvas reports).
    double previewDpi() const { return preview_.previewDpi(); }
    // Called by the canvas with the screen's device pixel ratio: dpi = ratio x 96 within
    // [96, 288]; renders at once when that moves the resolution by 1 dpi or more.
    void setPreviewDpr(double ratio);
    // The page in the middle of the preview viewport, rasterised first. Written by the canvas;
    // neither notifies nor renders.
    int visiblePage() const { return preview_.visiblePage(); }
    void setVisiblePage(int page) { preview_.setVisiblePage(page); }
    // The active report composed as PDF bytes in `lang`, for export; runs on a worker thread.
    // Attach continuations with a context object to get back to the GUI thread.
    QFuture<QByteArray> buildFor(ReportLang lang) const;
    // The fonts and images every composition reads.
    const PdfAssets& assets() const { return preview_.assets(); }

    // --- Clinic ------------------------------------------------------------------------------

    // The clinic profile of every composition and of new reports (the assets' clinic).
    const ClinicProfile& clinicProfile() const { return assets().clinic; }
    // Composes with `profile` from now on (the preview renders again at once) and gives new
    // and untouched blank reports its signer. Stored and edited reports keep theirs.
    void setClinicProfile(const ClinicProfile& profile);

    // The model's clock: the current local time for creation times and the status line.
    const Clock& clock() const { return clock_; }
    // Where the model and its views get their delays.
    const TimerSource& timers() const { return timers_; }

signals:
    // Each signal says what changed, so a view redraws only what it shows. All are emitted on
    // the GUI thread.

    // The open documents, their order or the active one.
    void documentsChanged();
    // The title or the unsaved flag of the open document with this id.
    void documentChanged(const QString& id);
    // The report of the open document with this id was edited.
    void reportEdited(const QString& id);
    // The status line.
    void statusChanged();
    // The published preview pages or the rendering state.
    void pagesChanged();
    // The preview language.
    void previewLangChanged();
    // Whether the active document can undo or redo changed (an edit, an undo, a tab switch).
    void historyChanged();
    // Relayed from the library until dispose(): it is ready, or entries were added, changed
    // (title, dates, assessment) or removed.
    void libraryReady();
    void libraryEntriesAdded(const QStringList& ids);
    void libraryEntriesChanged(const QStringList& ids);
    void libraryEntriesRemoved(const QStringList& ids);
    // The clinic profile.
    void clinicProfileChanged();

private:
    // The consequences of an edit, an undo or a redo of the open document with this id.
    void onReportEdited(const QString& id);

    Clock clock_;
    TimerSource timers_;
    // Declared in the order they depend on each other; destroyed the other way round, so the
    // preview stops before the documents it reads go.
    OpenDocuments documents_;
    ReportLibrary library_;
    Autosaver autosaver_;
    PreviewRenderer preview_;
    bool disposed_ = false;
    QFuture<void> flushed_;
};
