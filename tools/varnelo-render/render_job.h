#pragma once

#include <QString>

#include "models/report_lang.h"

// One run of varnelo-render: compose a report file into a PDF exactly as the export does, and
// optionally rasterise its pages and write the normalised report. Every output is written only
// after everything has succeeded; the PDF last, through a temporary file, so a failed run leaves
// no PDF behind. Throws AppError with the text to print.
struct RenderJob {
    QString input;
    QString output;
    ReportLang lang = ReportLang::en;
    QString pngDir;  // empty: no page images
    int dpi = 144;
    QString normalizedJson;  // empty: none

    void run() const;
};
