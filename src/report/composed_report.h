#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "layout/laid_out_page.h"

// A report laid out, before anything is painted: its pages as data, and what the PDF's
// document information says of it. The PDF writer and the preview paint the same pages.
// Immutable once composed; share it as ComposedReportPtr.
struct ComposedReport {
    std::vector<LaidOutPage> pages;
    QString title;   // the PDF's title
    QString author;  // the signer, in the report's language where the report has that
};

using ComposedReportPtr = std::shared_ptr<const ComposedReport>;
