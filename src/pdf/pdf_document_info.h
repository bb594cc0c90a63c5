#pragma once

#include <QByteArray>
#include <QString>

// Completes the PDF that QPdfWriter wrote, which offers no setting for these:
// - the document's author;
// - no creation time, so that the same report always gives the same bytes (a composition reads
//   no clock);
// - the subset tag on every font name ("ABCDEF+Outfit-Regular"), which Qt gives the font
//   descriptor only, so that viewers and checkers see the fonts as the subsets they are.
// The cross-reference table is rewritten to match. Bytes that do not have the structure
// QPdfWriter writes are returned unchanged.
class PdfDocumentInfo {
public:
    static QByteArray finish(const QByteArray& pdf, const QString& author);
};
