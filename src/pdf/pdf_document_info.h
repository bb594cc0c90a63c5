#pragma once

#include <QByteArray>
#include <QString>

#include "pdf/pdf_edits.h"

// Completes the PDF that QPdfWriter wrote, which offers no setting for these:
// - the document's author;
// - no creation time, so that the same report always gives the same bytes (a composition reads
//   no clock);
// - the subset tag on every font name ("ABCDEF+Outfit-Regular"), which Qt gives the font
//   descriptor only, so that viewers and checkers see the fonts as the subsets they are.
class PdfDocumentInfo {
public:
    // Adds the edits that complete `pdf`; nothing for bytes without QPdfWriter's structure.
    static void complete(const QByteArray& pdf, const QString& author, PdfEdits& edits);
};
