#include "app/preview_job.h"

#include <QLoggingCategory>

#include "report/compose_report.h"
#include "report/page_image.h"

Q_LOGGING_CATEGORY(previewLog, "varnelo.preview")

PreviewJob::PreviewJob(PdfAssetsPtr assets, ReportState state, ReportLang lang,
                       ComposedReportPtr composed,
                       std::shared_ptr<const std::atomic<int>> visiblePage, double dpi,
                       std::shared_ptr<QMutex> painting)
    : assets_(std::move(assets)),
      state_(std::move(state)),
      lang_(lang),
      composed_(std::move(composed)),
      visiblePage_(std::move(visiblePage)),
      dpi_(dpi),
      painting_(std::move(painting)) {}

void PreviewJob::run(QPromise<Event>& promise) const {
    try {
        if (composed_) {
            paintPages(promise, *composed_);
            return;
        }
        auto report = std::make_shared<const ComposedReport>(composeReport(assets_, state_, lang_));
        if (promise.isCanceled()) {
            return;
        }
        promise.addResult(Event{Event::Kind::composed, -1, {}, report});
        paintPages(promise, *report);
    } catch (const std::exception& e) {
        qCWarning(previewLog).noquote() << "preview render failed: " + QString::fromUtf8(e.what());
    }
}

void PreviewJob::paintPages(QPromise<Event>& promise, const ComposedReport& report) const {
    const int count = int(report.pages.size());
    const int inView = visiblePage_->load();
    // Beyond the page count the first pass delivers nothing and the second pass proceeds.
    QImage inViewImage;
    if (inView >= 0 && inView < count) {
        inViewImage = paintPage(report, inView);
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
        const QImage image = page == inView ? inViewImage : paintPage(report, page);
        if (promise.isCanceled()) {
            return;
        }
        promise.addResult(Event{Event::Kind::page, page, image});
    }
    promise.addResult(Event{Event::Kind::complete, count, {}});
}

QImage PreviewJob::paintPage(const ComposedReport& report, int page) const {
    QMutexLocker lock(painting_.get());
    return pageImage(report.pages[size_t(page)], dpi_);
}
