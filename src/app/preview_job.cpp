#include "app/preview_job.h"

#include <QLoggingCategory>

#include "pdf/pdf_rasterizer.h"
#include "report/build_report_pdf.h"

Q_LOGGING_CATEGORY(previewLog, "varnelo.preview")

PreviewJob::PreviewJob(PdfAssetsPtr assets, ReportState state, ReportLang lang,
                       std::optional<QByteArray> composed,
                       std::shared_ptr<const std::atomic<int>> visiblePage, double dpi)
    : assets_(std::move(assets)),
      state_(std::move(state)),
      lang_(lang),
      composed_(std::move(composed)),
      visiblePage_(std::move(visiblePage)),
      dpi_(dpi) {}

void PreviewJob::run(QPromise<Event>& promise) const {
    try {
        if (composed_) {
            rasterisePages(promise, *composed_);
            return;
        }
        const QByteArray pdf = buildReportPdf(assets_, state_, lang_, dpi_);
        if (promise.isCanceled()) {
            return;
        }
        promise.addResult(Event{Event::Kind::composed, -1, {}, pdf});
        rasterisePages(promise, pdf);
    } catch (const std::exception& e) {
        qCWarning(previewLog).noquote() << "preview render failed: " + QString::fromUtf8(e.what());
    }
}

void PreviewJob::rasterisePages(QPromise<Event>& promise, const QByteArray& pdf) const {
    PdfRasterizer rasterizer(pdf);
    const int count = rasterizer.pageCount();
    const int inView = visiblePage_->load();
    // Beyond the page count the first pass delivers nothing and the second pass proceeds.
    QImage inViewImage;
    if (inView >= 0 && inView < count) {
        inViewImage = rasterizer.render(inView, dpi_);
        if (promise.isCanceled()) {
            return;
        }
        promise.addResult(Event{Event::Kind::pageInView, inView, inViewImage});
    }
    for (int page = 0; page < count; ++page) {
        if (promise.isCanceled()) {
            return;
        }
        // The page in view was rasterised from these very bytes at this resolution already.
        const QImage image = page == inView ? inViewImage : rasterizer.render(page, dpi_);
        if (promise.isCanceled()) {
            return;
        }
        promise.addResult(Event{Event::Kind::page, page, image});
    }
    promise.addResult(Event{Event::Kind::complete, count, {}});
}
