#pragma once

#include <memory>

#include "layout/text_layout_cache.h"
#include "models/report_lang.h"
#include "models/report_state.h"
#include "pdf/pdf_assets.h"
#include "report/composed_report.h"

// Starts decoding the report's pictures (maps, signature) on worker threads; composing the
// report decodes none of them twice. A caller with other work before composing calls it first.
void decodePicturesAhead(const ReportState& state);

// Lays the report out in `lang` as pages; its pictures are decoded in parallel. Reads only its
// arguments; safe to run on any thread, also while other compositions run. Errors (AppError) reach
// the caller. Compositions of one document may share a `textCache`: each then shapes only the texts
// that changed.
ComposedReport composeReport(const PdfAssetsPtr& assets, const ReportState& state, ReportLang lang,
                             std::shared_ptr<TextLayoutCache> textCache = nullptr);
