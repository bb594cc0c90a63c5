#pragma once

#include <QByteArray>
#include <optional>

#include "models/report_lang.h"
#include "models/report_state.h"
#include "pdf/pdf_assets.h"

// Composes the report in `lang` and returns the PDF bytes. Reads only its arguments; safe to run
// on any thread, also while other compositions run. Errors (AppError) reach the caller.
// A preview that rasterises the pages at `previewDpi` passes it: its images are then embedded
// as copies no finer than that raster shows, which rasterise several times faster. Exports
// leave it out and get the images in full.
QByteArray buildReportPdf(const PdfAssetsPtr& assets, const ReportState& state, ReportLang lang,
                          std::optional<double> previewDpi = std::nullopt);
