#pragma once

#include <QByteArray>
#include <memory>

#include "layout/face.h"
#include "pdf/pdf_image.h"

// The fonts and images of every composition, loaded once at start-up and then only read. Share
// it as PdfAssetsPtr: any number of compositions on any threads may read it at once.
struct PdfAssets {
    Face outfitRegular;
    Face outfitSemiBold;
    Face outfitBold;
    Face outfitOblique;
    Face outfitBoldOblique;
    Face frauncesSemiBold;
    Face tajawalRegular;
    Face tajawalBold;
    Face amiriRegular;
    PdfImage logo;                // the clinic logo of the page header
    QByteArray defaultSignature;  // printed when a report has no signature of its own

    // Reads the compiled-in assets (":/images/...", ":/fonts/...") and registers the fonts with
    // Qt's font database. Throws AppError naming the asset when any of them cannot be read or
    // parsed; nothing is returned then.
    static std::shared_ptr<const PdfAssets> load();

    // Parses TrueType data into a Face; reads unitsPerEm, ascent and descent from head and hhea.
    // Throws AppError for data that is not a font. Does not register the font.
    static Face parseFace(const QByteArray& bytes, const QString& family);
};

using PdfAssetsPtr = std::shared_ptr<const PdfAssets>;
