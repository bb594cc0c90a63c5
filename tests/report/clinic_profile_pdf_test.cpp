/*
 * Builds whole report PDFs for varying clinic profiles and checks the finished pages from outside:
 * extracted text shows the footer and signer, rasterised pixels show the logo and signature. The
 * tests start from harbourClinic(), and those about pictures swap or remove just the one they
 * examine before profile and report go through compose(). Pictures made here are plain red or
 * blue, so one exact colour identifies them on the page.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QRect>
#include <QRegularExpression>

#include "report/build_report_pdf.h"
#include "report/report_composer.h"
#include "support/clinic_profiles.h"
#include "support/fixtures.h"
#include "support/pdf_page_raster.h"
#include "support/pdf_probe.h"
#include "support/test_assets.h"

namespace {

// Pixels per point. Rasterising and position lookups have to share this factor, or a probe would
// land on the wrong part of the page.
constexpr qreal kZoom = 1.5;

// Encodes the picture in memory as a data URL, so no file is involved. PNG is lossless, which is
// what allows the tests to compare page pixels with the exact fill colour.
ClinicImage pngOf(const QImage& image, const QString& name) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64()), name};
}

QByteArray compose(const ClinicProfile& profile, const ReportState& state, ReportLang lang) {
    return buildReportPdf(testAssets()->forClinic(profile), state, lang);
}

// Pixels of `rect` (in points) that are not white paper.
int inkIn(const QImage& page, const QRectF& rect) {
    // Both corners are scaled and rounded: at 1.5 the point (10, 20) becomes pixel (15, 30). The
    // loops below include the right and bottom edges, so the rectangle has to lie inside the page
    // image.
    const QRect pixels(QPointF(rect.topLeft() * kZoom).toPoint(),
                       QPointF(rect.bottomRight() * kZoom).toPoint());
    int ink = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            // The comparison adds 0 or 1. Greys from 245 up count as paper, which leaves room for
            // slight deviations from pure white.
            ink += qGray(page.pixel(x, y)) < 245;
        }
    }
    return ink;
}

// The strip across the full body width at the top of the page, 26 mm high, in points.
const QRectF kHeader(ReportContext::paddingSide, ReportContext::paddingTop,
                     ReportContext::bodyWidth, mm(26));

TEST(ClinicProfilePdf, FooterCarriesTheProfilesContactBlockInBothLanguages) {
    const ReportState report = ReportState::blank();
    const ClinicProfile profile = harbourClinic();
    const QString english = pdfProbe::text(compose(profile, report, ReportLang::en));
    for (const QString& line :
         {QStringLiteral("Harbour Brain Clinic Ltd · 2 Quay Street, Galway"),
          QStringLiteral("P: +353 91 000 111 · E: desk@harbour.example · W: harbour.example")}) {
        EXPECT_TRUE(english.contains(line)) << line.toStdString();
    }
    // Extraction orders the punctuation between right-to-left and left-to-right stretches of a
    // line in its own way, so the Arabic address is looked for word by word.
    const QString arabic = pdfProbe::text(compose(profile, report, ReportLang::ar))
                               .normalized(QString::NormalizationForm_KC);
    // Compatibility normalisation turns Arabic presentation forms into the plain letters, and it
    // is applied to both sides so that they can match. Splitting at everything except letters,
    // marks and digits drops the punctuation; empty parts have to go too, because every string
    // contains the empty one and such a check would prove nothing.
    QStringList parts = profile.addressAr.normalized(QString::NormalizationForm_KC)
                            .split(QRegularExpression(QStringLiteral("[^\\p{L}\\p{M}\\p{N}]+")),
                                   Qt::SkipEmptyParts);
    parts << profile.legalName << profile.phone << profile.email << profile.web;
    for (const QString& part : parts) {
        EXPECT_TRUE(arabic.contains(part)) << part.toStdString();
    }
    // The clinic given to compose() has to replace the built-in one completely, so the default
    // name may not appear in either language.
    const QString buildClinic = ClinicProfile::buildDefaults().legalName;
    EXPECT_FALSE(english.contains(buildClinic));
    EXPECT_FALSE(arabic.contains(buildClinic));
}

TEST(ClinicProfilePdf, HeaderShowsTheProfilesLogoOrStaysBlank) {
    QImage red(600, 300, QImage::Format_RGB32);
    red.fill(Qt::red);
    ClinicProfile withLogo = harbourClinic();
    withLogo.logo = pngOf(red, QStringLiteral("logo.png"));
    ClinicProfile withoutLogo = harbourClinic();
    withoutLogo.logo.reset();

    const ReportState report = ReportState::blank();
    const QImage logoPage = rasterisePdfPage(compose(withLogo, report, ReportLang::en), 0, kZoom);
    const QImage blankPage =
        rasterisePdfPage(compose(withoutLogo, report, ReportLang::en), 0, kZoom);
    ASSERT_FALSE(logoPage.isNull());
    ASSERT_FALSE(blankPage.isNull());
    // The centre of the header lies inside the drawn logo, away from its edges, where smoothing
    // could mix red with white.
    const QPoint centre = (kHeader.center() * kZoom).toPoint();
    EXPECT_EQ(QColor(logoPage.pixel(centre)), QColor(Qt::red));
    EXPECT_EQ(inkIn(blankPage, kHeader), 0);
}

TEST(ClinicProfilePdf, WithoutADefaultSignatureTheSignerBoxHasNoPicture) {
    ClinicProfile unsigned_ = harbourClinic();
    unsigned_.signature.reset();
    ReportState report = fixtureReport(QStringLiteral("complete.qeeg.json"));
    // With no signature of its own, the report leaves the choice to the profile, which is the only
    // difference between the two PDFs.
    report.signature.reset();

    const QByteArray withDefault = compose(harbourClinic(), report, ReportLang::en);
    const QByteArray withNone = compose(unsigned_, report, ReportLang::en);
    // The signer box is looked for on the last page, counted from 0. A missing page count converts
    // to 0 and gives -1, which the assertion stops before anything is rasterised.
    const int last = pdfProbe::info(withNone).value(QStringLiteral("Pages")).toInt() - 1;
    ASSERT_GE(last, 0);
    const QImage signedPage = rasterisePdfPage(withDefault, last, kZoom);
    const QImage page = rasterisePdfPage(withNone, last, kZoom);
    // The loops run over one image and read both at the same coordinates, so the sizes have to
    // agree.
    ASSERT_EQ(signedPage.size(), page.size());

    // Everything but the picture is the same, so the pixels that differ are the picture's; with
    // no default signature they are blank paper.
    int pictureInk = 0;
    int inkLeft = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (signedPage.pixel(x, y) != page.pixel(x, y)) {
                // Only clearly dark pixels count as signature strokes here, while the next line
                // uses the stricter paper limit of 245, so that even a faint remainder is noticed.
                pictureInk += qGray(signedPage.pixel(x, y)) < 200;
                inkLeft += qGray(page.pixel(x, y)) < 245;
            }
        }
    }
    EXPECT_GT(pictureInk, 200) << "the clinic's default signature was drawn";
    EXPECT_EQ(inkLeft, 0);
    EXPECT_TRUE(pdfProbe::text(withNone).contains(report.signer.trimmed()));
}

TEST(ClinicProfilePdf, AReportsOwnSignatureIsPrintedWhateverTheProfile) {
    QImage blue(700, 174, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    ReportState report = fixtureReport(QStringLiteral("complete.qeeg.json"));
    const ClinicImage own = pngOf(blue, QStringLiteral("own.png"));
    // The report's own picture is set while the profile has none, so blue on the page can only
    // come from the report.
    report.signature = SigImage{own.url, own.name};
    ClinicProfile unsigned_ = harbourClinic();
    unsigned_.signature.reset();

    const QByteArray pdf = compose(unsigned_, report, ReportLang::en);
    const QImage page = rasterisePdfPage(
        pdf, pdfProbe::info(pdf).value(QStringLiteral("Pages")).toInt() - 1, kZoom);
    int blueInk = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            // Only unmixed blue counts. Smoothed edge pixels are left out, and the limit of 1000
            // demands a real area rather than a few stray dots.
            blueInk += QColor(page.pixel(x, y)) == QColor(Qt::blue);
        }
    }
    EXPECT_GT(blueInk, 1000);
}

}  // namespace
