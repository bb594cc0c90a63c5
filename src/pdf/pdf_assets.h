#pragma once

#include <QByteArray>
#include <QVector>
#include <memory>

#include "layout/face.h"
#include "models/clinic_profile.h"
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
    // Faces for the scripts the faces above lack (see scriptFallbacks).
    Face notoSansRegular;  // Latin with Vietnamese, Greek, Cyrillic, Devanagari, super/subscripts
    Face notoSansBold;
    Face notoSerifSemiBold;
    Face notoSansMath;  // arrows, operators, shapes
    Face notoSansCjk;   // Chinese, Japanese and Korean names
    // The clinic whose reports these are: the footer's contact block comes from it, the two
    // images below are its logo and default signature (null and empty when it has none).
    ClinicProfile clinic;
    PdfImage logo;                // the clinic logo of the page header
    QByteArray defaultSignature;  // printed when a report has no signature of its own

    // Reads the compiled-in assets (":/images/...", ":/fonts/...") and registers the fonts with
    // Qt's font database. Throws AppError naming the asset when any of them cannot be read or
    // parsed; nothing is returned then.
    static std::shared_ptr<const PdfAssets> load();

    // These fonts with the clinic, logo and default signature of `profile`. An image that cannot
    // be decoded counts as none.
    std::shared_ptr<const PdfAssets> forClinic(const ClinicProfile& profile) const;

    // The faces that carry what the report's own faces lack, in order, in the weight and design
    // closest to `face`: serif for the serif display face, bold for faces of weight 600 and up.
    QVector<Face> scriptFallbacks(const Face& face) const;
    // Every face, the script fallbacks included.
    QVector<Face> allFaces() const;

    // Parses TrueType data into a Face; reads unitsPerEm, ascent and descent from head and hhea.
    // Throws AppError for data that is not a font. Does not register the font.
    static Face parseFace(const QByteArray& bytes, const QString& family);
};

using PdfAssetsPtr = std::shared_ptr<const PdfAssets>;
