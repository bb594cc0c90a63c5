/*
 * Checks how report text is split and styled: cutting a string at bold markers, finding its
 * reading direction, and choosing direction, alignment, wording, faces and line metrics. The first
 * two need no composer and run through tables of inputs. The rest build an EngineFixture for a
 * language and question its composer, mostly setting an English one beside an Arabic one so that
 * the differences between them show. Expected faces are taken from testAssets().
 */
#include <gtest/gtest.h>

#include "models/content_ar.h"
#include "report/emphasis_run.h"
#include "report/engine_fixture.h"

using namespace Qt::StringLiterals;

namespace {

TEST(SplitEmphasis, SplitsAtBoldMarkers) {
    struct Case {
        QString text;
        QVector<EmphasisRun> runs;
    };
    // Each marker toggles bold and empty runs are dropped, so "****" gives no runs at all. A
    // marker left open keeps bold on to the end of the text, as with "d" in the last case.
    const Case cases[] = {
        {u"**Label:** sentence"_s, {{u"Label:"_s, true}, {u" sentence"_s, false}}},
        {u"before**after"_s, {{u"before"_s, false}, {u"after"_s, true}}},
        {u"****"_s, {}},
        {u""_s, {}},
        {u"plain text"_s, {{u"plain text"_s, false}}},
        {u"a **b** c **d"_s, {{u"a "_s, false}, {u"b"_s, true}, {u" c "_s, false}, {u"d"_s, true}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(splitEmphasis(c.text), c.runs) << c.text.toStdString();
    }
}

TEST(StartsRtl, FirstStrongLetterDecides) {
    struct Case {
        QString text;
        bool rtl;
    };
    // Digits, spaces and punctuation have no strong direction and are passed over, so "12 - "
    // leaves the decision to the Arabic word. Text without a strong letter counts as left to
    // right.
    const Case cases[] = {
        {QString::fromUtf8("12 - مرحبا"), true},
        {QString::fromUtf8("Hello مرحبا"), false},
        {u""_s, false},
        {u"123 !?"_s, false},
        {QString::fromUtf8("😀 ݐ"), true},  // a surrogate pair is skipped as one code point
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReportComposer::startsRightToLeft(c.text), c.rtl) << c.text.toStdString();
    }
}

TEST(TextRules, DirectionAlignmentAndWordingFollowTheLanguage) {
    EngineFixture en(ReportLang::en);
    EngineFixture ar(ReportLang::ar);
    const QString latin = u"Sarah Malik"_s;
    const QString arabic = QString::fromUtf8("سارة مالك");
    // An English report lays out even Arabic text left to right. In the Arabic report the text
    // itself decides: Latin text runs left to right but is set against the right edge instead of
    // being justified.
    EXPECT_EQ(en.composer->directionFor(arabic), Qt::LeftToRight);
    EXPECT_EQ(en.composer->freeJustify(latin), TextAlign::justify);
    EXPECT_EQ(ar.composer->directionFor(latin), Qt::LeftToRight);
    EXPECT_EQ(ar.composer->freeJustify(latin), TextAlign::right);
    EXPECT_EQ(ar.composer->directionFor(arabic), Qt::RightToLeft);
    EXPECT_EQ(ar.composer->freeJustify(arabic), TextAlign::justify);

    EXPECT_EQ(en.composer->localized(u"Male"_s, kGenderAr), u"Male"_s);
    EXPECT_EQ(ar.composer->localized(u"Male"_s, kGenderAr), kGenderAr.value(u"Male"_s));
    // Without this check, a table that mapped "Male" to itself would satisfy the line above.
    EXPECT_NE(ar.composer->localized(u"Male"_s, kGenderAr), u"Male"_s);
    EXPECT_EQ(ar.composer->localized(u"Not in the table"_s, kGenderAr), u"Not in the table"_s);
}

TEST(TextRules, SharedStylesAndFaces) {
    EngineFixture en(ReportLang::en);
    EngineFixture ar(ReportLang::ar);
    const PdfAssets& a = *testAssets();
    EXPECT_EQ(en.composer->headingStyle.letterSpacing, 0.14);
    EXPECT_EQ(ar.composer->headingStyle.letterSpacing, 0)
        << "letter spacing would break Arabic joining";
    EXPECT_EQ(en.composer->headingStyle.face, a.frauncesSemiBold);
    // The heading face is its own bold face, so a bold run inside a heading looks no different.
    EXPECT_EQ(en.composer->headingStyle.bold, a.frauncesSemiBold);
    EXPECT_EQ(ar.composer->subheadingStyle.face, a.tajawalBold);
    EXPECT_EQ(en.composer->paragraphStyle.bold, a.outfitBold);
    EXPECT_EQ(en.composer->emptyValueStyle.face, a.outfitOblique);
    EXPECT_EQ(ar.composer->emptyValueStyle.face, a.tajawalRegular);
    // The report's own four first, then the faces of other scripts in the style's weight and
    // design: the serif headings fall back to a serif, bold faces to bold ones.
    const QVector<Face> own{a.outfitRegular, a.outfitBold, a.tajawalRegular, a.amiriRegular};
    EXPECT_EQ(en.composer->paragraphStyle.fallbacks,
              own + (QVector<Face>{a.notoSansRegular, a.notoSansMath, a.notoSansCjk}));
    EXPECT_EQ(ar.composer->paragraphStyle.fallbacks, en.composer->paragraphStyle.fallbacks);
    EXPECT_EQ(
        en.composer->headingStyle.fallbacks,
        own + (QVector<Face>{a.notoSerifSemiBold, a.notoSansBold, a.notoSansMath, a.notoSansCjk}));
    // The same list as the English heading without the serif face.
    EXPECT_EQ(ar.composer->headingStyle.fallbacks,
              own + (QVector<Face>{a.notoSansBold, a.notoSansMath, a.notoSansCjk}));
}

TEST(TextRules, RichSpanFacesDependOnTheSpanAlone) {
    EngineFixture ar(ReportLang::ar);
    const PdfAssets& a = *testAssets();
    // The arguments are bold, italic and Arabic script, in that order. A Latin span gets a Latin
    // face although the composer is Arabic, and the other script's face of the same weight leads
    // its fallbacks.
    const auto latin = ar.composer->spanFace(true, true, false);
    EXPECT_EQ(latin.first, a.outfitBoldOblique);
    const QVector<Face> boldScripts{a.notoSansBold, a.notoSansMath, a.notoSansCjk};
    EXPECT_EQ(latin.second, (QVector<Face>{a.tajawalBold, a.amiriRegular} + boldScripts));
    const auto arabic = ar.composer->spanFace(true, true, true);
    // The Arabic faces have no oblique here, so the italic flag changes nothing for them.
    EXPECT_EQ(arabic.first, a.tajawalBold);
    EXPECT_EQ(arabic.second, (QVector<Face>{a.outfitBoldOblique, a.amiriRegular} + boldScripts));
    EXPECT_EQ(ar.composer->spanFace(false, true, false).first, a.outfitOblique);
    EXPECT_EQ(ar.composer->spanFace(false, false, true).first, a.tajawalRegular);
}

TEST(TextRules, StyDerivedMetrics) {
    EngineFixture en;
    const TypeStyle s =
        en.composer->typeStyle(testAssets()->outfitRegular, Qt::black, 10, std::nullopt, 1.5);
    // Outfit: unitsPerEm 1000, ascent 1000, descent -260.
    EXPECT_NEAR(s.halfLeading(), (15 - 12.6) / 2, 1e-12);
    EXPECT_NEAR(s.firstBaseline(), 1.2 + 10, 1e-12);
}

}  // namespace
