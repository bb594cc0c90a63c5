/*
 * Turns requests to render into published pages. startRender() copies what the job needs on the
 * GUI thread and runs it in `previewPool_`; watchRender() receives the events back on the GUI
 * thread, where they update the kept compositions and `pages_`. Each start raises `renderGen_`,
 * and events of an older generation are dropped. Old pages stay published until new ones replace
 * them or the `complete` event trims them.
 */
#include "app/preview_renderer.h"

#include <QFutureWatcher>
#include <QtConcurrent>
#include <algorithm>
#include <cmath>

#include "app/open_documents.h"
#include "report/build_report_pdf.h"

PreviewRenderer::PreviewRenderer(PdfAssetsPtr assets, const OpenDocuments& documents,
                                 int debounceMs, const TimerSource& timers, QObject* parent)
    : QObject(parent),
      assets_(std::move(assets)),
      documents_(documents),
      renderTimer_(timers.singleShot(debounceMs, [this] { startRender(); })) {
    previewPool_.setMaxThreadCount(2);
}

PreviewRenderer::~PreviewRenderer() {
    // The destructor of `previewPool_` waits for its jobs; cancelling first limits that wait to
    // the step under way.
    currentRender_.cancel();
}

void PreviewRenderer::setPreviewLang(ReportLang lang) {
    if (lang == previewLang_) {
        return;
    }
    previewLang_ = lang;
    emit previewLangChanged();
    renderNow();
}

void PreviewRenderer::setPreviewDpr(double ratio) {
    // A ratio of 1.5 gives 144, and 4 gives 384, held at 288. A move too small to render leaves
    // `previewDpi_` as it was, so slow drift still adds up against the last accepted value.
    const double dpi = std::clamp(ratio * 96.0, 96.0, 288.0);
    if (std::abs(dpi - previewDpi_) < 1.0) {
        return;
    }
    previewDpi_ = dpi;
    renderNow();
}

QFuture<QByteArray> PreviewRenderer::buildFor(ReportLang lang) const {
    // The report is copied here, on the GUI thread, so edits made while the PDF is built do not
    // reach it.
    return QtConcurrent::run([assets = assets_, state = documents_.activeDoc()->state, lang] {
        return buildReportPdf(assets, state, lang);
    });
}

void PreviewRenderer::setAssets(PdfAssetsPtr assets) {
    assets_ = std::move(assets);
    // Kept compositions are matched by revision and language only, so ones made with the old
    // assets would still look current.
    composed_.clear();
    textCaches_.clear();
    renderNow();
}

void PreviewRenderer::schedule() {
    renderTimer_->start();
}

void PreviewRenderer::renderNow() {
    renderTimer_->stop();
    startRender();
}

void PreviewRenderer::stop() {
    renderTimer_->stop();
    // `renderGen_` stays the same, so the finished handler of the stopped render still ends the
    // rendering state.
    currentRender_.cancel();
}

void PreviewRenderer::startRender() {
    const int gen = ++renderGen_;
    currentRender_.cancel();  // the older render stops at its next check
    setRendering(true);

    const ReportDoc& doc = *documents_.activeDoc();
    // After an edit from revision 5 to 6, `given` is null and the job composes, yet paintedPages()
    // still offers the images of revision 5 for pages that look the same.
    const ComposedReportPtr given = composedReport(doc);
    const PreviewJob job(assets_, doc.state, previewLang_, given, paintedPages(doc),
                         {previewDpi_, visiblePage_, textCacheOf(doc.id), painting_, pageImages_});
    const QFuture<PreviewJob::Event> future = QtConcurrent::run(
        &previewPool_, [job](QPromise<PreviewJob::Event>& promise) { job.run(promise); });
    currentRender_ = QFuture<void>(future);
    watchRender(gen, future, doc, given);
}

void PreviewRenderer::watchRender(int gen, const QFuture<PreviewJob::Event>& future,
                                  const ReportDoc& doc, ComposedReportPtr given) {
    auto pages = std::make_shared<RenderedPages>();
    auto painted = std::make_shared<ComposedReportPtr>(std::move(given));
    auto* watcher = new QFutureWatcher<PreviewJob::Event>(this);
    // Connected before setFuture(), so no result is missed. The captured revision is the one at
    // the start: after an edit during the render, the kept composition no longer matches and the
    // next render composes again.
    connect(
        watcher, &QFutureWatcherBase::resultReadyAt, this,
        [this, gen, watcher, pages, painted, id = doc.id, revision = doc.revision](int i) {
            if (gen != renderGen_) {
                return;  // superseded: what it has not published yet is discarded
            }
            PreviewJob::Event event = watcher->resultAt(i);
            if (event.kind == PreviewJob::Event::Kind::composed) {
                *painted = event.report;
                keepComposed(id, Composed{revision, previewLang_, event.report, previewDpi_, {}});
            } else if (event.kind == PreviewJob::Event::Kind::complete) {
                pages_ = pages->collected;  // pages beyond the new page count go now
                emit pagesChanged();
            } else {
                keepImage(id, *painted, event.index, event.image);
                takePage(*pages, event);
            }
        });
    connect(watcher, &QFutureWatcherBase::finished, this, [this, gen, watcher] {
        watcher->deleteLater();
        if (gen == renderGen_) {  // only the newest render ends the rendering state
            setRendering(false);
        }
    });
    watcher->setFuture(future);
}

void PreviewRenderer::takePage(RenderedPages& pages, const PreviewJob::Event& event) {
    const PreviewPage page{event.image};
    pages.fresh[event.index] = page;
    // The page in view is delivered twice; appending only in the full pass keeps each page at its
    // own index in `collected`.
    if (event.kind == PreviewJob::Event::Kind::page) {
        pages.collected.append(page);
    }
    publishPages(pages.fresh);
}

ComposedReportPtr PreviewRenderer::composedReport(const ReportDoc& doc) const {
    const auto found = composed_.constFind(doc.id);
    if (found == composed_.cend() || found->revision != doc.revision ||
        found->lang != previewLang_) {
        return nullptr;
    }
    return found->report;
}

PreviewJob::PaintedPages PreviewRenderer::paintedPages(const ReportDoc& doc) const {
    const auto found = composed_.constFind(doc.id);
    // The revision is left out, since PreviewJob::imageOf() compares page by page. The resolution
    // must be equal, because images are reused without scaling.
    if (found == composed_.cend() || found->lang != previewLang_ || found->dpi != previewDpi_) {
        return {};
    }
    return {found->report, found->images};
}

void PreviewRenderer::keepComposed(const QString& id, Composed composed) {
    composed_.removeIf([this](const auto& entry) { return !documents_.find(entry.key()); });
    textCaches_.removeIf([this](const auto& entry) { return !documents_.find(entry.key()); });
    if (documents_.find(id)) {
        composed_.insert(id, std::move(composed));
    }
}

void PreviewRenderer::keepImage(const QString& id, const ComposedReportPtr& report, int page,
                                const QImage& image) {
    const auto found = composed_.find(id);
    // The entry may be gone or hold another composition; images stay only with the very one they
    // were painted from.
    if (found == composed_.end() || found->report != report) {
        return;
    }
    if (found->dpi != previewDpi_) {  // painted again at a new resolution: the old images go
        found->dpi = previewDpi_;
        found->images.clear();
    }
    // When page 3 arrives first, an empty list grows to 4, with null images at 0 to 2.
    found->images.resize(qMax<qsizetype>(found->images.size(), page + 1));
    found->images[page] = image;
    // Page images are large (8 MB at 144 dpi): only those of the document in view are kept.
    for (auto other = composed_.begin(); other != composed_.end(); ++other) {
        if (other.key() != id) {
            other->images.clear();
        }
    }
}

std::shared_ptr<TextLayoutCache> PreviewRenderer::textCacheOf(const QString& id) {
    std::shared_ptr<TextLayoutCache>& cache = textCaches_[id];
    if (!cache) {
        cache = std::make_shared<TextLayoutCache>();
    }
    return cache;
}

void PreviewRenderer::publishPages(const QMap<int, PreviewPage>& fresh) {
    // With 5 pages published and only page 1 fresh, all 5 stay and page 1 is replaced. With none
    // published and page 2 fresh, entries 0 and 1 are empty.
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

void PreviewRenderer::setRendering(bool rendering) {
    // A render that replaces a running one finds the state already set and emits nothing here.
    if (rendering == rendering_) {
        return;
    }
    rendering_ = rendering;
    emit pagesChanged();
}
