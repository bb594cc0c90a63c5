/*
 * Runs one render as a sequence of events in a QPromise: paintPages() decides the order of the
 * pages and delivers them, and imageOf() either hands back an earlier image or paints a new one.
 * Cancellation is polled between steps, so a step under way runs to its end. A failure ends the
 * job without a `complete` event.
 */
#include "app/preview_job.h"

#include <QLoggingCategory>

#include "report/compose_report.h"
#include "report/page_image.h"

Q_LOGGING_CATEGORY(previewLog, "varnelo.preview")

PreviewJob::PreviewJob(PdfAssetsPtr assets, ReportState state, ReportLang lang,
                       ComposedReportPtr composed, PaintedPages before, Setting setting)
    : assets_(std::move(assets)),
      state_(std::move(state)),
      lang_(lang),
      composed_(std::move(composed)),
      before_(std::move(before)),
      setting_(std::move(setting)) {}

void PreviewJob::run(QPromise<Event>& promise) const {
    try {
        if (composed_) {
            paintPages(promise, *composed_);
            return;
        }
        auto report = std::make_shared<const ComposedReport>(
            composeReport(assets_, state_, lang_, setting_.textCache));
        if (promise.isCanceled()) {
            return;
        }
        // Sent before any page, so the receiver knows which composition the images that follow
        // belong to.
        promise.addResult(Event{Event::Kind::composed, -1, {}, report});
        paintPages(promise, *report);
    } catch (const std::exception& e) {
        qCWarning(previewLog).noquote()
            << QStringLiteral("preview render failed: ") + QString::fromUtf8(e.what());
    }
}

void PreviewJob::paintPages(QPromise<Event>& promise, const ComposedReport& report) const {
    const int count = int(report.pages.size());
    // Read once, after composing: a scroll during composition still counts, and both passes agree
    // on the index.
    const int inView = setting_.visiblePage->load();
    // Beyond the page count the first pass delivers nothing and the second pass proceeds.
    QImage inViewImage;
    if (inView >= 0 && inView < count) {
        inViewImage = imageOf(report, inView);
        if (promise.isCanceled()) {
            return;
        }
        promise.addResult(Event{Event::Kind::pageInView, inView, inViewImage});
    }
    for (int page = 0; page < count; ++page) {
        if (promise.isCanceled()) {
            return;
        }
        // The page in view was painted from this very composition at this resolution already.
        const QImage image = page == inView ? inViewImage : imageOf(report, page);
        if (promise.isCanceled()) {
            return;
        }
        promise.addResult(Event{Event::Kind::page, page, image});
    }
    promise.addResult(Event{Event::Kind::complete, count, {}});
}

QImage PreviewJob::imageOf(const ComposedReport& report, int page) const {
    const LaidOutPage& laidOut = report.pages[size_t(page)];
    const ComposedReport* painted = before_.report.get();
    // `images` can be shorter than the page count or have gaps when the earlier render was cut
    // short, hence the size and null checks before the layouts are compared.
    if (painted && page < before_.images.size() && !before_.images[page].isNull() &&
        size_t(page) < painted->pages.size() && laidOut.paintsLike(painted->pages[size_t(page)])) {
        return before_.images[page];
    }
    QImage image = setting_.images->take(pageImageSize(laidOut, setting_.dpi));
    // Locked only after the buffer is there, so nothing but the painting itself holds up another
    // job.
    QMutexLocker lock(setting_.painting.get());
    paintPage(laidOut, image);
    return image;
}
