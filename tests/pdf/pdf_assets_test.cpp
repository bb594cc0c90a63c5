/*
 * Checks the fonts and images that the PDF report draws with, as loaded by PdfAssets. The tests
 * read the shared set from testAssets() and compare its faces with known metrics, names and
 * character coverage. Others feed parseFace data that is no font, or load the assets a second time
 * and expect equal faces.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "models/app_error.h"
#include "report/engine_fixture.h"

namespace {

TEST(PdfAssets, FacesCarryTheirOwnTableMetrics) {
    const PdfAssets& a = *testAssets();
    // Both ratios are fractions of the em. For frauncesSemiBold the line is 2466 / 2000 = 1.233
    // and the ascent 1956 / 2000 = 0.978, which leaves 0.255 below the baseline.
    struct Case {
        const Face& face;
        qreal lineRatio;
        qreal ascentRatio;
    };
    // unitsPerEm, hhea ascent and descent as the font files state them.
    const Case cases[] = {
        {a.outfitRegular, 1.26, 1.0},
        {a.outfitBoldOblique, 1.26, 1.0},
        {a.frauncesSemiBold, 2466.0 / 2000, 1956.0 / 2000},
        {a.tajawalBold, 1.0, 0.643},
        {a.amiriRegular, 1.758, 1.124},
        {a.notoSansBold, 1.362, 1.069},
        {a.notoSansCjk, 1.448, 1.16},
    };
    for (const Case& c : cases) {
        // The tolerance allows only floating-point error, so metrics rounded to whole pixels would
        // fail.
        EXPECT_NEAR(c.face.lineRatio, c.lineRatio, 1e-12) << c.face.family.toStdString();
        EXPECT_NEAR(c.face.ascentRatio, c.ascentRatio, 1e-12) << c.face.family.toStdString();
    }
}

TEST(PdfAssets, FacesAreDistinctAndRegistered) {
    const PdfAssets& a = *testAssets();
    const QVector<Face> faces = a.allFaces();
    for (int i = 0; i < faces.size(); ++i) {
        EXPECT_FALSE(faces[i].family.isEmpty());
        // Starting at i + 1 compares each pair once and never a face with itself.
        for (int j = i + 1; j < faces.size(); ++j) {
            EXPECT_NE(faces[i], faces[j]) << i << " " << j;
        }
    }
    EXPECT_EQ(a.outfitOblique.style, QFont::StyleItalic);
    EXPECT_EQ(a.outfitBoldOblique.weight, QFont::Bold);
    EXPECT_TRUE(a.tajawalRegular.has(U'ب'));
    // The negative case shows that has() reports the face's own coverage, not that of a fallback
    // font.
    EXPECT_FALSE(a.outfitRegular.has(U'ب'));
    // The script faces are registered under names of their own, so a Noto font installed on the
    // computer can never stand in for them.
    EXPECT_EQ(a.notoSansRegular.family, QStringLiteral("Noto Sans Report"));
    EXPECT_EQ(a.notoSerifSemiBold.weight, QFont::DemiBold);
    EXPECT_TRUE(a.notoSansCjk.has(U'王') && a.notoSansCjk.has(U'김'));
}

TEST(PdfAssets, ImagesAreLoaded) {
    const PdfAssets& a = *testAssets();
    EXPECT_FALSE(a.logo.isNull());
    EXPECT_NEAR(qreal(a.logo.pixelSize().width()) / a.logo.pixelSize().height(), 2.0, 0.01);
    QImage signature;
    // The signature is kept as encoded PNG bytes, so it has to be decoded before its alpha channel
    // can be checked.
    EXPECT_TRUE(signature.loadFromData(a.defaultSignature, "PNG"));
    EXPECT_TRUE(signature.hasAlphaChannel());
}

TEST(PdfAssets, DataThatIsNotAFontFails) {
    EXPECT_THROW(PdfAssets::parseFace(QByteArray("not a font at all"), QStringLiteral("x")),
                 AppError);
    QFile png(QStringLiteral(":/images/signature.png"));
    // Without this check an unopened file would yield empty data, and parseFace could throw for
    // that instead of for the PNG content.
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    EXPECT_THROW(PdfAssets::parseFace(png.readAll(), QStringLiteral("x")), AppError);
}

TEST(PdfAssets, LoadingAgainReusesTheRegisteredFonts) {
    const PdfAssetsPtr again = PdfAssets::load();
    EXPECT_EQ(again->outfitRegular, testAssets()->outfitRegular);
    EXPECT_EQ(again->amiriRegular, testAssets()->amiriRegular);
}

}  // namespace
