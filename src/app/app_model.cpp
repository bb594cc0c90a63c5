/*
 * Joins the open documents, the stored library, the autosaver and the preview into one object, and
 * passes their signals on as its own. An edit goes down to the documents and comes back through
 * onReportEdited, which tells listeners and then schedules a render and a save. Operations that
 * may need the disk return a future: they finish at once when the report is already open, and
 * otherwise continue in this object's thread after the read. dispose() comes last, as it cuts the
 * signals before writing what is unsaved.
 */
#include "app/app_model.h"

// The clock and timers parameters are moved from first, so the later members are built from clock_
// and timers_, which must therefore be declared ahead of them.
AppModel::AppModel(PdfAssetsPtr assets, const QString& reportsFolder, ModelTiming timing,
                   Clock clock, TimerSource timers, QObject* parent)
    : QObject(parent),
      clock_(std::move(clock)),
      timers_(std::move(timers)),
      documents_(clock_),
      library_(reportsFolder, clock_),
      autosaver_(documents_, library_, clock_, timing.autosaveDelayMs, timers_),
      preview_(std::move(assets), documents_, timing.renderDebounceMs, timers_) {
    // The assets were moved into the preview, so the clinic is read back from there.
    documents_.setSignOff(preview_.assets().clinic);
    connect(&documents_, &OpenDocuments::documentsChanged, this, &AppModel::documentsChanged);
    connect(&documents_, &OpenDocuments::documentChanged, this, &AppModel::documentChanged);
    connect(&documents_, &OpenDocuments::reportEdited, this, &AppModel::onReportEdited);
    connect(&documents_, &OpenDocuments::historyChanged, this, &AppModel::historyChanged);
    // Another tab active, a document opened or closed: the preview shows the active one at once.
    connect(&documents_, &OpenDocuments::documentsChanged, &preview_, &PreviewRenderer::renderNow);
    connect(&autosaver_, &Autosaver::statusChanged, this, &AppModel::statusChanged);
    connect(&preview_, &PreviewRenderer::pagesChanged, this, &AppModel::pagesChanged);
    connect(&preview_, &PreviewRenderer::previewLangChanged, this, &AppModel::previewLangChanged);
    connect(&library_, &ReportLibrary::ready, this, &AppModel::libraryReady);
    connect(&library_, &ReportLibrary::entriesAdded, this, &AppModel::libraryEntriesAdded);
    connect(&library_, &ReportLibrary::entriesChanged, this, &AppModel::libraryEntriesChanged);
    connect(&library_, &ReportLibrary::entriesRemoved, this, &AppModel::libraryEntriesRemoved);
    // Started only after the connections above, so that no signal from loading is lost.
    library_.init();
    preview_.schedule();
}

void AppModel::setClinicProfile(const ClinicProfile& profile) {
    // Blank reports take the new signer first, so the one render below shows both changes.
    documents_.setSignOff(profile);
    preview_.setAssets(preview_.assets().forClinic(profile));
    emit clinicProfileChanged();
}

// --- Documents -------------------------------------------------------------------------------

void AppModel::edit(const QString& id, const ReportChange& change, const QString& mergeKey) {
    documents_.edit(id, change, mergeKey);
}

// Edits can reach a document that is not the active one, as in compareWith. Such an edit needs no
// render, but it still has to be saved.
void AppModel::onReportEdited(const QString& id) {
    emit reportEdited(id);
    if (activeDoc().id == id) {
        preview_.schedule();
    }
    autosaver_.schedule();
}

void AppModel::switchTo(int index) {
    documents_.switchTo(index);
}

void AppModel::newReport(std::optional<ReportState> state) {
    const bool imported = state.has_value();
    auto doc = documents_.create(std::move(state));
    // A report that arrives with content, such as a follow-up, is scheduled for saving without
    // waiting for an edit. A blank one is not.
    if (imported) {
        autosaver_.schedule();
    }
    documents_.open(std::move(doc));
}

QFuture<void> AppModel::newFollowUp(const QString& id) {
    // Taken before the read, so a request made just before midnight keeps its own date.
    const QDate today = clock_.now().date();
    // An open report is used as it stands, including edits that are not in its file yet.
    if (const auto open = findDoc(id)) {
        newReport(ReportState::followUpOf(open->state, id, today));
        return QtFuture::makeReadyFuture();
    }
    return library_.read(id).then(this, [this, id, today](const ReportState& earlier) {
        newReport(ReportState::followUpOf(earlier, id, today));
    });
}

QFuture<void> AppModel::compareWith(const QString& docId, const QString& earlierId) {
    // Ids are captured by value because this may run after compareWith has returned. The inner
    // change holds references, so it is valid only during the edit call.
    const auto takeBaseline = [this, docId, earlierId](const ReportState& earlier) {
        edit(docId, [&earlier, &earlierId](ReportState& report) {
            report.baseline = report.baseline ? report.baseline->retaken(earlierId, earlier)
                                              : ReportBaseline::of(earlierId, earlier);
        });
    };
    if (const auto open = findDoc(earlierId)) {
        takeBaseline(open->state);
        return QtFuture::makeReadyFuture();
    }
    return library_.read(earlierId).then(this, takeBaseline);
}

QFuture<void> AppModel::closeReport(int index) {
    if (index < 0 || index >= documents_.docs().size()) {
        return QtFuture::makeReadyFuture();
    }
    // The shared pointer keeps the document alive during the write, and closing by document rather
    // than index stays right if tabs change meanwhile.
    std::shared_ptr<ReportDoc> doc = documents_.docs()[index];
    // Both flags are needed for a write: a document that is dirty but was never edited closes
    // straight away.
    if (!(doc->dirty && doc->everEdited)) {
        documents_.close(doc);
        return QtFuture::makeReadyFuture();
    }
    // A failed write leaves the tab open: the caller reports it and the edits stay.
    return autosaver_.write(doc).then(this, [this, doc] { documents_.close(doc); });
}

QFuture<void> AppModel::dispose() {
    // A repeated call gets the same future and does not flush again.
    if (disposed_) {
        return flushed_;
    }
    disposed_ = true;
    preview_.stop();
    // Library news is no longer passed on, and the next line drops every listener of this model,
    // so none is called while the flush runs.
    disconnect(&library_, nullptr, this, nullptr);
    disconnect(this, nullptr, nullptr, nullptr);
    // Unsaved edits are written rather than dropped with the pending autosave.
    flushed_ = autosaver_.flush();
    return flushed_;
}

// --- Library and saving ----------------------------------------------------------------------

QFuture<void> AppModel::saveNow() {
    return autosaver_.saveNow();
}

QFuture<void> AppModel::openFromLibrary(const QString& id) {
    if (const auto open = findDoc(id)) {
        switchTo(docs().indexOf(open));
        return QtFuture::makeReadyFuture();
    }
    return library_.read(id).then(this, [this, id](ReportState state) {
        if (const auto open = findDoc(id)) {  // opened meanwhile by an earlier request
            switchTo(docs().indexOf(open));
            return;
        }
        // Looked up after the read; if the index has no entry by then, the current time is used.
        // Keeping the stored id lets findDoc recognise the report on the next request.
        const auto entry = library_.entry(id);
        documents_.open(
            documents_.create(std::move(state), id, entry ? entry->created : clock_.now()));
    });
}

// Goes through the autosaver, which knows the open documents as well as the library, not straight
// to library_.
QFuture<void> AppModel::deleteFromLibrary(const QSet<QString>& ids) {
    return autosaver_.remove(ids);
}

// --- Preview ---------------------------------------------------------------------------------

void AppModel::setPreviewLang(ReportLang lang) {
    preview_.setPreviewLang(lang);
}

void AppModel::setPreviewDpr(double ratio) {
    preview_.setPreviewDpr(ratio);
}

QFuture<QByteArray> AppModel::buildFor(ReportLang lang) const {
    return preview_.buildFor(lang);
}
