/*
 * Checks what single sections of the report print. A test fills a ReportState, has SectionsFixture
 * compose it in one language and builds one block through a SectionKit. Some blocks are laid out
 * and flattened by probeFrame so that their texts and images can be searched; others are asked
 * directly for a label, a list or a size. Most cases turn on what is printed when a value is
 * missing, blank, unknown or out of range.
 */
#include <gtest/gtest.h>

#include "layout/millimetres.h"
#include "layout/paragraph.h"
#include "models/content_ar.h"
#include "report/patient_block.h"
#include "report/sections_fixture.h"
#include "report/signature_block.h"
#include "report/summary_block.h"
#include "report/treatment_blocks.h"
#include "support/frame_probe.h"

using namespace Qt::StringLiterals;

namespace {

// A full year-month-day date is turned round to day/month/year. Free text, a year with a month
// alone and the empty string come back as they were.
TEST(PatientBlock, DateText) {
    EXPECT_EQ(PatientBlock::dateText(u"2024-03-07"_s), u"07/03/2024"_s);
    EXPECT_EQ(PatientBlock::dateText(u""_s), u""_s);
    EXPECT_EQ(PatientBlock::dateText(u"7 March 2024"_s), u"7 March 2024"_s);
    EXPECT_EQ(PatientBlock::dateText(u"2024-03"_s), u"2024-03"_s);
}

TEST(PatientBlock, ArabicNameAndLabelsWithEnglishFallback) {
    ReportState state = fixtureReport(u"complete.qeeg.json"_s);
    state.gender = u"Unlisted"_s;
    const SectionsFixture f(state, ReportLang::ar);
    const auto items = probeFrame(*f.layout(PatientBlock(SectionKit(*f.composer)).patientInfo()));
    // Label and value are one text item joined by a colon, so both are searched for as one string.
    // Expecting exactly one match also catches a line printed twice.
    EXPECT_EQ(probeTexts(items, kPatientLabelsAr.value(u"Name"_s) + u": "_s + state.nameAr).size(),
              1U);
    // A value the table lacks prints as stored.
    EXPECT_EQ(probeTexts(items, kPatientLabelsAr.value(u"Gender"_s) + u": Unlisted"_s).size(), 1U);
    EXPECT_EQ(probeTexts(items, kPatientLabelsAr.value(u"Date"_s) + u": 14/03/2026"_s).size(), 1U);
}

TEST(SelectionList, CustomItemsFollowTheCatalogueAndBlankArabicFallsBack) {
    ReportState state = ReportState::blank();
    // Ticked in reverse, yet entry 0 is expected before entry 1: the list follows the catalogue's
    // order.
    state.keyFindings[1] = true;
    state.keyFindings[0] = true;
    // The first item has only blanks as its Arabic text and so prints its English one in both
    // languages. The second is unticked and drops out, and the third has a text for each language.
    // With the two catalogue entries that makes four lines.
    state.customKeyFindings = {
        CustomItem{u"Own finding"_s, u""_s, true, u"   "_s, u""_s},
        CustomItem{u"Unticked"_s, u""_s, false, u""_s, u""_s},
        CustomItem{u"Second own"_s, u""_s, true, QString::fromUtf8("نتيجة خاصة"), u""_s}};
    for (const ReportLang lang : {ReportLang::en, ReportLang::ar}) {
        const SectionsFixture f(state, lang);
        const SectionKit kit(*f.composer);
        const QVector<QString> list = kit.selectedItems(state.keyFindings, kKeyFindings,
                                                        kKeyFindingsAr, state.customKeyFindings);
        const bool ar = lang == ReportLang::ar;
        EXPECT_EQ(list, (QVector<QString>{f.composer->localized(kKeyFindings[0], kKeyFindingsAr),
                                          f.composer->localized(kKeyFindings[1], kKeyFindingsAr),
                                          u"Own finding"_s,
                                          ar ? QString::fromUtf8("نتيجة خاصة") : u"Second own"_s}));
    }
}

TEST(Treatment, SessionsLabelAndApproach) {
    struct Case {
        QString sessions;
        ReportLang lang;
        QString label;
    };
    // In Arabic the count is worded anew, so "15 weekly sessions" becomes sessionLabelAr(15). A
    // text without a number stays as typed, and an empty one becomes a dash in both languages.
    for (const Case& c : {Case{u"15 weekly sessions"_s, ReportLang::en, u"15 weekly sessions"_s},
                          Case{u"15 weekly sessions"_s, ReportLang::ar, sessionLabelAr(15)},
                          Case{u"as needed"_s, ReportLang::ar, u"as needed"_s},
                          Case{u""_s, ReportLang::en, QString::fromUtf8("—")},
                          Case{u""_s, ReportLang::ar, QString::fromUtf8("—")}}) {
        ReportState state = ReportState::blank();
        state.sessions = c.sessions;
        const SectionsFixture f(state, c.lang);
        EXPECT_EQ(TreatmentBlocks(SectionKit(*f.composer)).sessionsLabel(), c.label)
            << c.sessions.toStdString();
    }

    struct ApproachCase {
        std::optional<int> approach;
        QString printed;
    };
    // An index outside the table is pulled back into it: 7 prints the same entry as 2, and -3
    // prints entry 0. No choice at all prints the dash.
    const QString name2 = kApproaches[2].name + u": "_s + kApproaches[2].text;
    for (const ApproachCase& c :
         {ApproachCase{7, name2}, ApproachCase{2, name2},
          ApproachCase{-3, kApproaches[0].name + u": "_s + kApproaches[0].text},
          ApproachCase{std::nullopt, QString::fromUtf8("—")}}) {
        ReportState state = ReportState::blank();
        state.approach = c.approach;
        const SectionsFixture f(state, ReportLang::en);
        // The box owns the paragraph and para merely points into it, so the box has to stay in a
        // variable until the last check.
        const BoxPtr box = TreatmentBlocks(SectionKit(*f.composer)).approachParagraph();
        const auto* para = dynamic_cast<const Paragraph*>(box.get());
        ASSERT_NE(para, nullptr);
        // -99 appears in the failure message for the case without a value; it is never an input.
        EXPECT_EQ(para->plainText(), c.printed) << c.approach.value_or(-99);
        // The name (or the dash) is the bold run.
        EXPECT_EQ(para->spans().first().style.face, f.composer->paragraphStyle.bold)
            << c.approach.value_or(-99);
    }
}

TEST(Summary, SourcesAndParagraphs) {
    // The raw literal keeps \n as two characters, which the JSON parser turns into the line break
    // that ends the paragraph. That break is not part of the printed text.
    const QString richEn = uR"([{"insert":"English rich\n"}])"_s;
    const QString richAr = QString::fromUtf8(R"([{"insert":"ملخص عربي\n"}])");
    struct Case {
        std::optional<QString> rich, richAr;
        QString plain;
        ReportLang lang;
        QStringList printed;
    };
    const QStringList none;
    // In Arabic the Arabic rich text comes first, then the English rich text, then the plain one.
    // In plain text a line holding only blanks separates paragraphs, while a single break stays
    // inside its paragraph as a line separator. The outer blanks go but the one before "still one"
    // stays, so the fourth case prints two paragraphs. Blanks alone print the dash.
    const std::vector<Case> cases{
        {richEn, richAr, u"plain"_s, ReportLang::ar, {QString::fromUtf8("ملخص عربي")}},
        {richEn, richAr, u"plain"_s, ReportLang::en, {u"English rich"_s}},
        {richEn, std::nullopt, u"plain"_s, ReportLang::ar, {u"English rich"_s}},
        {std::nullopt,
         std::nullopt,
         u"  One\n still one\n \t \nTwo  "_s,
         ReportLang::ar,
         {u"One"_s + QChar(QChar::LineSeparator) + u" still one"_s, u"Two"_s}},
        {std::nullopt, std::nullopt, u"   "_s, ReportLang::en, {QString::fromUtf8("—")}},
    };
    for (const Case& c : cases) {
        ReportState state = ReportState::blank();
        state.summaryRich = c.rich;
        state.summaryRichAr = c.richAr;
        state.summary = c.plain;
        const SectionsFixture f(state, c.lang);
        QStringList printed;
        // Texts are gathered in the order of the frame's items, so the comparison covers the order
        // of the paragraphs as well as their number.
        for (const ProbeItem& item :
             probeFrame(*f.layout(SummaryBlock(SectionKit(*f.composer)).build()))) {
            if (item.kind == ProbeItem::Kind::text) {
                printed << item.text;
            }
        }
        EXPECT_EQ(printed, c.printed) << c.plain.toStdString();
    }
}

TEST(Signature, PrintedSize) {
    // The shape of the image is kept within 70 mm of width and 30 mm of height. 1400 x 350 is four
    // times as wide as high, so 70 mm of width gives 17.5 mm of height. A square at that width
    // would be 70 mm high, so the height limits it to 30 x 30.
    EXPECT_NEAR(SignatureBlock::printedSize({1400, 350}).width(), mm(70), 1e-9);
    EXPECT_NEAR(SignatureBlock::printedSize({1400, 350}).height(), mm(17.5), 1e-9);
    EXPECT_NEAR(SignatureBlock::printedSize({400, 400}).width(), mm(30), 1e-9);
    EXPECT_NEAR(SignatureBlock::printedSize({400, 400}).height(), mm(30), 1e-9);
    // Unknown size: as 700 x 174.
    EXPECT_NEAR(SignatureBlock::printedSize({}).height(), mm(70) * 174 / 700, 1e-9);
}

TEST(Signature, DefaultSignatureAndArabicSigner) {
    ReportState state = fixtureReport(u"complete.qeeg.json"_s);
    // With no signature in the state, the one image counted below has to be the built-in one.
    state.signature.reset();
    const SectionsFixture f(state, ReportLang::ar);
    const auto items = probeFrame(*f.layout(SignatureBlock(SectionKit(*f.composer)).signature()));
    int images = 0;
    for (const ProbeItem& item : items) {
        images += item.kind == ProbeItem::Kind::image;
    }
    EXPECT_EQ(images, 1);
    // Looks at the built-in image by itself: counting an image item does not show that its data
    // has a readable size.
    const QSize defaultSize = PdfImage::fromData(f.composer->assets().defaultSignature).pixelSize();
    ASSERT_FALSE(defaultSize.isEmpty());
    // Name and role are one paragraph broken by a line separator, so they are found as a single
    // text item.
    const QString signer = state.signerAr + QChar(QChar::LineSeparator) + state.roleAr;
    const auto text = probeTexts(items, signer);
    ASSERT_EQ(text.size(), 1U);
    EXPECT_TRUE(text[0].rightToLeft);
}

}  // namespace
