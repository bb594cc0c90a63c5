#pragma once

#include <QImage>
#include <QPromise>
#include <atomic>
#include <memory>
#include <optional>

#include "models/report_lang.h"
#include "models/report_state.h"
#include "pdf/pdf_assets.h"

// One preview render on a worker thread: composes the report (unless its composition is given),
// rasterises the page in view, then every page in order, delivering each image as soon as it
// exists. Cancelling the job's future
// (a newer render began) stops it at its next check: after composing, after each page is
// rasterised and between the two passes. Errors are logged, never thrown.
class PreviewJob {
public:
    // What the job delivers, in this order: `composed` with the PDF unless it was given, at most
    // one pageInView, then `page` for indexes 0, 1, ... and finally `complete` with the page
    // count in `index`.
    struct Event {
        enum class Kind { composed, pageInView, page, complete };
        Kind kind;
        int index = -1;
        QImage image = {};
        QByteArray pdf = {};
    };

    PreviewJob(PdfAssetsPtr assets, ReportState state, ReportLang lang,
               std::optional<QByteArray> composed,
               std::shared_ptr<const std::atomic<int>> visiblePage, double dpi);

    void run(QPromise<Event>& promise) const;

private:
    void rasterisePages(QPromise<Event>& promise, const QByteArray& pdf) const;

    PdfAssetsPtr assets_;
    ReportState state_;
    ReportLang lang_;
    std::optional<QByteArray> composed_;
    std::shared_ptr<const std::atomic<int>> visiblePage_;
    double dpi_;
};
