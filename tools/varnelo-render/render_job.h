#pragma once

#include <QString>

#include "models/app_error.h"
#include "models/clinic_profile.h"
#include "models/report_lang.h"

// A run refused before anything is read or written: the paths given would destroy what the tool
// was given, or the input is not a report-sized regular file.
class RenderRefused : public AppError {
public:
    using AppError::AppError;
};

// One run of varnelo-render: compose a report file into a PDF exactly as the export does, and
// optionally rasterise its pages and write the normalised report. The input is never written
// and no output replaces another: checkPaths() refuses such runs. The PDF and the normalised
// report go to temporary files first; a failed run leaves no output behind. Throws AppError with
// the text to print (RenderRefused for a refused run).
struct RenderJob {
    QString input;
    QString output;
    ReportLang lang = ReportLang::en;
    QString pngDir;  // empty: no page images
    int dpi = 144;
    QString normalizedJson;  // empty: none
    // The clinic profile file to compose with; empty: the user's saved profile when there is
    // a readable one, else the build's clinic.
    QString clinicFile;

    // Throws RenderRefused when two of the input and the outputs are the same file, an output
    // exists but is not a regular file (the --png folder: not a folder), or the input is not a
    // regular file or is larger than 512 MB.
    void checkPaths() const;
    // Returns the warning to print when the report holds characters that no face of the report
    // has (they print as empty boxes; the PDF is written all the same), else nothing.
    QString run() const;

private:
    ClinicProfile clinicProfile() const;
};
