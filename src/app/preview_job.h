#pragma once

#include <QImage>
#include <QMutex>
#include <QPromise>
#include <atomic>
#include <memory>

#include "models/report_lang.h"
#include "models/report_state.h"
#include "pdf/pdf_assets.h"
#include "report/composed_report.h"

// One preview render on a worker thread: lays the report out (unless its composition is given),
// paints the page in view straight from its frames, then every page in order, delivering each
// image as soon as it exists. No PDF is written. Cancelling the job's future (a newer render
// began) stops it at its next check: after composing, after each page is painted and between
// the two passes. Errors are logged, never thrown.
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

    // `painting` is held while a page is painted: jobs of one preview may paint the same
    // composition, whose text layouts are not to be read by two threads at once.
    PreviewJob(PdfAssetsPtr assets, ReportState state, ReportLang lang, ComposedReportPtr composed,
               std::shared_ptr<const std::atomic<int>> visiblePage, double dpi,
               std::shared_ptr<QMutex> painting);

    void run(QPromise<Event>& promise) const;

private:
    void paintPages(QPromise<Event>& promise, const ComposedReport& report) const;
    QImage paintPage(const ComposedReport& report, int page) const;

    PdfAssetsPtr assets_;
    ReportState state_;
    ReportLang lang_;
    ComposedReportPtr composed_;
    std::shared_ptr<const std::atomic<int>> visiblePage_;
    double dpi_;
    std::shared_ptr<QMutex> painting_;
};
