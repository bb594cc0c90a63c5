#include "app/app_model.h"

#include <QFutureWatcher>
#include <QLoggingCategory>
#include <QTime>
#include <QUndoStack>
#include <QtConcurrent>
#include <algorithm>
#include <cmath>

#include "app/library_queue.h"
#include "app/preview_job.h"
#include "app/report_edit_command.h"
#include "models/app_error.h"
#include "report/build_report_pdf.h"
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

bool failed(QFuture<void> settled) {
    try {
        settled.waitForFinished();  // settled already; rethrows its error
        return settled.isCanceled();
    } catch (...) {
        return true;
    }
}

}  // namespace

AppModel::AppModel(PdfAssetsPtr assets, const QString& reportsFolder, ModelTiming timing,
                   Clock clock, QObject* parent)
    : QObject(parent),
      assets_(std::move(assets)),
      timing_(timing),
      clock_(std::move(clock)),
      library_(new ReportLibrary(reportsFolder, clock_, this)),
      queue_(new LibraryQueue(this)) {
    docs_.append(_blankDoc());
    _saveTimer.setSingleShot(true);
    _saveTimer.setTimerType(Qt::PreciseTimer);
    _saveTimer.setInterval(timing_.autosaveDelayMs);
    connect(&_saveTimer, &QTimer::timeout, this, [this] { _writeToLibrary(); });
    previewPool_.setMaxThreadCount(2);
    _renderTimer.setSingleShot(true);
    _renderTimer.setTimerType(Qt::PreciseTimer);
    _renderTimer.setInterval(timing_.renderDebounceMs);
    connect(&_renderTimer, &QTimer::timeout, this, &AppModel::_render);
    connect(library_, &ReportLibrary::changed, this, &AppModel::libraryChanged);
    // First in the queue: every later library call starts after initialisation has ended.
    queue_->enqueue([this] { return library_->init(); });
    _schedule();
}

AppModel::~AppModel() {
    currentRender_.cancel();
}

std::shared_ptr<ReportDoc> AppModel::findDoc(const QString& id) const {
    const auto found =
        std::find_if(docs_.begin(), docs_.end(), [&id](const auto& doc) { return doc->id == id; });
    return found == docs_.end() ? nullptr : *found;
}

// --- Documents -------------------------------------------------------------------------------

std::shared_ptr<ReportDoc> AppModel::_blankDoc() const {
    return std::make_shared<ReportDoc>(newReportId(), QStringLiteral("Untitled report"),
                                       ReportState::blank(), clock_.now());
}

void AppModel::edit(const QString& id, const ReportChange& change, const QString& mergeKey) {
    const auto doc = findDoc(id);
    if (!doc) {
        return;
    }
    ReportState before = doc->state;  // shares its texts and images with the document
    change(doc->state);
    if (doc->state == before) {
        return;
    }
    _historyOf(id)->push(new ReportEditCommand(
        [this](const QString& docId, const ReportState& report) { _restore(docId, report); }, id,
        std::move(before), doc->state, mergeKey));
    _applyEdited(doc);
}

void AppModel::_applyEdited(const std::shared_ptr<ReportDoc>& doc) {
    _markEdited(*doc);
    emit reportEdited(doc->id);
    if (doc == docs_[active_]) {
        _schedule();
    }
    _autosave();
}

void AppModel::_restore(const QString& id, const ReportState& report) {
    if (const auto doc = findDoc(id)) {
        doc->state = report;
        _applyEdited(doc);
    }
}

bool AppModel::canUndo() const {
    const QUndoStack* stack = history(activeDoc().id);
    return stack && stack->canUndo();
}

bool AppModel::canRedo() const {
    const QUndoStack* stack = history(activeDoc().id);
    return stack && stack->canRedo();
}

void AppModel::undo() {
    if (QUndoStack* stack = history(activeDoc().id)) {
        stack->undo();
    }
}

void AppModel::redo() {
    if (QUndoStack* stack = history(activeDoc().id)) {
        stack->redo();
    }
}

QUndoStack* AppModel::_historyOf(const QString& id) {
    QUndoStack*& stack = histories_[id];
    if (!stack) {
        stack = new QUndoStack(this);
        stack->setUndoLimit(kUndoSteps);
        const auto activeChanged = [this, id] {
            if (activeDoc().id == id) {
                emit historyChanged();
            }
        };
        connect(stack, &QUndoStack::canUndoChanged, this, activeChanged);
        connect(stack, &QUndoStack::canRedoChanged, this, activeChanged);
    }
    return stack;
}

void AppModel::_dropClosedHistories() {
    for (auto it = histories_.begin(); it != histories_.end();) {
        if (findDoc(it.key())) {
            ++it;
        } else {
            it.value()->deleteLater();
            it = histories_.erase(it);
        }
    }
}

void AppModel::_markEdited(ReportDoc& doc) {
    const bool wasDirty = doc.dirty;
    QString title = reportName(doc.state);
    const bool retitled = title != doc.title;
    doc.dirty = true;
    doc.everEdited = true;
    doc.title = std::move(title);
    ++doc.revision;
    if (retitled || !wasDirty) {
        emit documentChanged(doc.id);
    }
}

void AppModel::switchTo(int index) {
    if (index == active_ || index < 0 || index >= docs_.size()) {
        return;
    }
    active_ = index;
    emit documentsChanged();
    emit historyChanged();
    _renderNow();
}

void AppModel::newReport(std::optional<ReportState> state) {
    const bool imported = state.has_value();
    auto doc = imported ? std::make_shared<ReportDoc>(newReportId(), reportName(*state),
                                                      std::move(*state), clock_.now(), true)
                        : _blankDoc();
    _adopt(std::move(doc));
    if (imported) {
        _autosave();
    }
    _dropClosedHistories();
    emit documentsChanged();
    emit historyChanged();
    _renderNow();
}

QFuture<void> AppModel::newFollowUp(const QString& id) {
    const QDate today = clock_.now().date();
    if (const auto open = findDoc(id)) {
        newReport(ReportState::followUpOf(open->state, today));
        return QtFuture::makeReadyFuture();
    }
    return queue_->enqueue([this, id, today] {
        return library_->read(id).then(this, [this, today](const ReportState& earlier) {
            newReport(ReportState::followUpOf(earlier, today));
        });
    });
}

void AppModel::_adopt(std::shared_ptr<ReportDoc> doc) {
    if (!docs_.isEmpty() && !activeDoc().everEdited) {
        docs_[active_] = std::move(doc);
        return;
    }
    docs_.append(std::move(doc));
    active_ = docs_.size() - 1;
}

QFuture<void> AppModel::closeReport(int index) {
    if (index < 0 || index >= docs_.size()) {
        return QtFuture::makeReadyFuture();
    }
    auto doc = docs_[index];
    if (!(doc->dirty && doc->everEdited)) {
        _closeDoc(doc);
        return QtFuture::makeReadyFuture();
    }
    // A failed write leaves the tab open: the caller reports it and the edits stay.
    return _putDoc(doc).then(this, [this, doc] { _closeDoc(doc); });
}

void AppModel::_closeDoc(const std::shared_ptr<ReportDoc>& doc) {
    const int index = docs_.indexOf(doc);
    if (index < 0) {
        return;
    }
    _dropTab(index);
    _dropClosedHistories();
    emit documentsChanged();
    emit historyChanged();
    _renderNow();
}

void AppModel::_dropTab(int index) {
    docs_.removeAt(index);
    if (docs_.isEmpty()) {
        docs_.append(_blankDoc());
        active_ = 0;
    } else if (active_ >= docs_.size()) {
        active_ = docs_.size() - 1;
    } else if (index < active_) {
        --active_;
    }
}

QFuture<void> AppModel::dispose() {
    if (disposed_) {
        return flushed_;
    }
    disposed_ = true;
    _renderTimer.stop();
    currentRender_.cancel();
    _saveTimer.stop();
    disconnect(library_, &ReportLibrary::changed, this, &AppModel::libraryChanged);
    disconnect(this, nullptr, nullptr, nullptr);
    // Unsaved edits are written rather than dropped with the pending autosave.
    flushed_ = _flushAll();
    return flushed_;
}

QFuture<void> AppModel::_flushAll() {
    for (const auto& doc : docs_) {
        if (doc->dirty && doc->everEdited) {
            _putDoc(doc);
        }
    }
    // Queued last, so it settles once every write before it has.
    return queue_->enqueue([] { return QtFuture::makeReadyFuture(); });
}

// --- Library and saving ----------------------------------------------------------------------

void AppModel::_autosave() {
    _setStatus(QStringLiteral("Saving…"), false);
    _saveTimer.start();
}

void AppModel::_setStatus(const QString& status, bool error) {
    if (status == status_ && error == statusError_) {
        return;
    }
    status_ = status;
    statusError_ = error;
    emit statusChanged();
}

QFuture<void> AppModel::saveNow() {
    _saveTimer.stop();
    return _writeToLibrary();
}

QFuture<void> AppModel::_writeToLibrary() {
    if (_saving) {
        // However many requests come during a write, exactly one more write follows it.
        _saveAgain = true;
        if (!followUp_) {
            followUp_ = std::make_shared<QPromise<void>>();
            followUp_->start();
        }
        return followUp_->future();
    }
    _saving = true;
    QVector<QFuture<void>> writes;
    for (const auto& doc : _saveTargets()) {
        writes.append(_putDoc(doc));
    }
    return queue_->enqueue([] { return QtFuture::makeReadyFuture(); }).then(this, [this, writes] {
        _finishWrite(writes);
    });
}

QVector<std::shared_ptr<ReportDoc>> AppModel::_saveTargets() const {
    // The active document first (a never-edited one is never written), then every other open
    // document with unsaved edits, so no edit waits for its tab to become active again.
    QVector<std::shared_ptr<ReportDoc>> targets;
    const auto& current = docs_[active_];
    if (current->everEdited && !deleting_.contains(current->id)) {
        targets.append(current);
    }
    for (const auto& doc : docs_) {
        if (doc != current && doc->dirty && doc->everEdited && !deleting_.contains(doc->id)) {
            targets.append(doc);
        }
    }
    return targets;
}

void AppModel::_finishWrite(const QVector<QFuture<void>>& writes) {
    const bool anyFailed = std::any_of(writes.begin(), writes.end(), failed);
    if (writes.isEmpty()) {
        _setStatus(QString(), false);
    } else if (anyFailed) {
        _setStatus(QStringLiteral("Could not save to the reports folder"), true);
    } else {
        const QTime now = clock_.now().time();
        _setStatus(
            QStringLiteral("Saved ") + two(now.hour()) + QLatin1Char(':') + two(now.minute()),
            false);
    }
    _saving = false;
    const auto followUp = std::exchange(followUp_, nullptr);
    if (!_saveAgain) {
        return;
    }
    _saveAgain = false;
    // After dispose the final flush has taken every unsaved document already.
    QFuture<void> again = disposed_ ? QtFuture::makeReadyFuture() : _writeToLibrary();
    again.then(this, [followUp] { followUp->finish(); });
}

QFuture<void> AppModel::_putDoc(const std::shared_ptr<ReportDoc>& doc) {
    return queue_->enqueue([this, doc]() -> QFuture<void> {
        if (deleting_.contains(doc->id)) {
            return QtFuture::makeReadyFuture();
        }
        // The write takes the document as it is when the write starts.
        const quint64 revision = doc->revision;
        return library_->put(doc->id, doc->title, doc->state, doc->createdAt)
            .then(this, [this, doc, revision](QFuture<void> written) {
                try {
                    written.waitForFinished();  // settled already; rethrows its error
                } catch (const std::exception& error) {
                    qCWarning(lcLibrary).noquote() << "library save failed: " + errorText(error);
                    throw;
                }
                if (doc->revision == revision && doc->dirty) {
                    doc->dirty = false;
                    emit documentChanged(doc->id);
                }
            });
    });
}

QFuture<void> AppModel::openFromLibrary(const QString& id) {
    if (const auto open = findDoc(id)) {
        switchTo(docs_.indexOf(open));
        return QtFuture::makeReadyFuture();
    }
    auto read = std::make_shared<ReportState>();
    return queue_
        ->enqueue([this, id, read] {
            return library_->read(id).then(this,
                                           [read](ReportState state) { *read = std::move(state); });
        })
        .then(this, [this, id, read] { _openRead(id, std::move(*read)); });
}

void AppModel::_openRead(const QString& id, ReportState state) {
    if (const auto open = findDoc(id)) {  // opened meanwhile by an earlier request
        switchTo(docs_.indexOf(open));
        return;
    }
    const auto entry = library_->entry(id);
    const QDateTime created = entry ? entry->created : clock_.now();
    _adopt(std::make_shared<ReportDoc>(id, reportName(state), std::move(state), created, true));
    _dropClosedHistories();
    emit documentsChanged();
    emit historyChanged();
    _renderNow();
}

QFuture<void> AppModel::deleteFromLibrary(const QSet<QString>& ids) {
    deleting_.unite(ids);
    // Queued behind any running write, so nothing is written back after the removal.
    return queue_->enqueue([this, ids] { return library_->remove(ids); })
        .then(this, [this, ids](QFuture<void> removed) {
            deleting_.subtract(ids);
            removed.waitForFinished();  // settled already; rethrows its error
            for (int index = docs_.size() - 1; index >= 0; --index) {
                if (ids.contains(docs_[index]->id)) {
                    _dropTab(index);
                }
            }
            _dropClosedHistories();
            emit documentsChanged();
            emit historyChanged();
            _renderNow();
        });
}

// --- Preview ---------------------------------------------------------------------------------

void AppModel::setPreviewLang(ReportLang lang) {
    if (lang == previewLang_) {
        return;
    }
    previewLang_ = lang;
    emit previewLangChanged();
    _renderNow();
}

void AppModel::setPreviewDpr(double ratio) {
    const double dpi = std::clamp(ratio * 96.0, 96.0, 288.0);
    if (std::abs(dpi - previewDpi_) < 1.0) {
        return;
    }
    previewDpi_ = dpi;
    _renderNow();
}

QFuture<QByteArray> AppModel::buildFor(ReportLang lang) const {
    return QtConcurrent::run(
        [assets = assets_, state = state(), lang] { return buildReportPdf(assets, state, lang); });
}

void AppModel::_schedule() {
    _renderTimer.start();
}

void AppModel::_renderNow() {
    _renderTimer.stop();
    _render();
}

void AppModel::_render() {
    const int gen = ++_renderGen;
    currentRender_.cancel();  // the older render stops at its next check
    _setRendering(true);

    const ReportDoc& doc = activeDoc();
    const PreviewJob job(assets_, doc.state, previewLang_, _composedPdf(doc), visiblePage_,
                         previewDpi_);
    const QFuture<PreviewJob::Event> future = QtConcurrent::run(
        &previewPool_, [job](QPromise<PreviewJob::Event>& promise) { job.run(promise); });
    currentRender_ = QFuture<void>(future);
    _watchRender(gen, future, Composed{doc.revision, previewLang_, previewDpi_, {}}, doc.id);
}

void AppModel::_watchRender(int gen, const QFuture<PreviewJob::Event>& future,
                            const Composed& source, const QString& id) {
    auto pages = std::make_shared<RenderedPages>();
    auto* watcher = new QFutureWatcher<PreviewJob::Event>(this);
    connect(watcher, &QFutureWatcherBase::resultReadyAt, this,
            [this, gen, watcher, pages, source, id](int i) {
                if (gen != _renderGen) {
                    return;  // superseded: what it has not published yet is discarded
                }
                PreviewJob::Event event = watcher->resultAt(i);
                if (event.kind == PreviewJob::Event::Kind::composed) {
                    Composed composed = source;
                    composed.pdf = event.pdf;
                    _keepComposed(id, std::move(composed));
                } else if (event.kind == PreviewJob::Event::Kind::complete) {
                    pages_ = pages->collected;  // pages beyond the new page count go now
                    emit pagesChanged();
                } else {
                    _takePage(*pages, event);
                }
            });
    connect(watcher, &QFutureWatcherBase::finished, this, [this, gen, watcher] {
        watcher->deleteLater();
        if (gen == _renderGen) {  // only the newest render ends the rendering state
            _setRendering(false);
        }
    });
    watcher->setFuture(future);
}

void AppModel::_takePage(RenderedPages& pages, const PreviewJob::Event& event) {
    const PreviewPage page{event.image};
    pages.fresh[event.index] = page;
    if (event.kind == PreviewJob::Event::Kind::page) {
        pages.collected.append(page);
    }
    _publish(pages.fresh);
}

std::optional<QByteArray> AppModel::_composedPdf(const ReportDoc& doc) const {
    const auto found = composed_.constFind(doc.id);
    if (found == composed_.cend() || found->revision != doc.revision ||
        found->lang != previewLang_ || found->dpi != previewDpi_) {
        return std::nullopt;
    }
    return found->pdf;
}

void AppModel::_keepComposed(const QString& id, Composed composed) {
    composed_.removeIf([this](const auto& entry) { return !findDoc(entry.key()); });
    if (findDoc(id)) {
        composed_.insert(id, std::move(composed));
    }
}

void AppModel::_publish(const QMap<int, PreviewPage>& fresh) {
    const int count = std::max<int>(pages_.size(), fresh.isEmpty() ? 0 : fresh.lastKey() + 1);
    QVector<std::optional<PreviewPage>> next(count);
    for (int i = 0; i < count; ++i) {
        if (fresh.contains(i)) {
            next[i] = fresh.value(i);
        } else if (i < pages_.size()) {
            next[i] = pages_[i];
        }
    }
    pages_ = std::move(next);
    emit pagesChanged();
}

void AppModel::_setRendering(bool rendering) {
    if (rendering == rendering_) {
        return;
    }
    rendering_ = rendering;
    emit pagesChanged();
}
