#pragma once

#include <QImage>
#include <QMutex>
#include <QPromise>
#include <QVector>
#include <atomic>
#include <memory>

#include "app/page_image_pool.h"
#include "layout/text_layout_cache.h"
#include "models/report_lang.h"
#include "models/report_state.h"
#include "pdf/pdf_assets.h"
#include "report/composed_report.h"

// One preview render on a worker thread: lays the report out (unless its composition is given),
// paints the page in view straight from its frames, then every page in order, delivering each
// image as soon as it exists; pages that look as they did keep their images. No PDF is written.
// Cancelling the job's future (a newer render began) stops it at its next check: after composing,
// after each page is painted and between the two passes. Errors are logged, never thrown.
class PreviewJob {
public:
    // What the job delivers, in this order: `composed` with the composition unless it was given,
    // at most one pageInView, then `page` for indexes 0, 1, ... and finally `complete` with the
    // page count in `index`.
    struct Event {
        enum class Kind { composed, pageInView, page, complete };
        Kind kind;
        int index = -1;
        QImage image = {};
        ComposedReportPtr report = {};
    };

    // Pages painted before at the same resolution: a page that paints like the one of `report`
    // at its index is delivered as that image again, without painting.
    struct PaintedPages {
        ComposedReportPtr report;
        QVector<QImage> images;  // by page index; null where none was painted
    };
    // What the job needs of the preview besides the report.
    struct Setting {
        double dpi;
        std::shared_ptr<const std::atomic<int>> visiblePage;
        // Shared by the compositions of the document: only what an edit changed is shaped.
        std::shared_ptr<TextLayoutCache> textCache;
        // Held while a page is painted: jobs of one preview may paint the same text layouts,
        // which are not to be read by two threads at once.
        std::shared_ptr<QMutex> painting;
        // Where the page images' memory comes from.
        std::shared_ptr<PageImagePool> images;
    };

    // Paints `composed` when given, else composes first.
    PreviewJob(PdfAssetsPtr assets, ReportState state, ReportLang lang, ComposedReportPtr composed,
               PaintedPages before, Setting setting);

    void run(QPromise<Event>& promise) const;

private:
    void paintPages(QPromise<Event>& promise, const ComposedReport& report) const;
    QImage imageOf(const ComposedReport& report, int page) const;

    PdfAssetsPtr assets_;
    ReportState state_;
    ReportLang lang_;
    ComposedReportPtr composed_;
    PaintedPages before_;
    Setting setting_;
};
