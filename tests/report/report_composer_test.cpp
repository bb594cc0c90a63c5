/*
 * Composes small reports from test paragraphs, writes them as PDF and inspects the bytes from
 * outside. Most tests go through compose(), which builds a blank state and a fresh composer for
 * each call, and then read back the document information, the embedded fonts or the text. Text is
 * compared word by word after normalisation, because a PDF stores shaped glyphs rather than the
 * string that was typed. Other tests compare bytes across threads, render a page with Qt PDF and
 * check that a composer works only once.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QPdfDocument>
#include <QRegularExpression>
#include <future>

#include "layout/column.h"
#include "models/content_ar.h"
#include "report/engine_fixture.h"
#include "report/text_builders.h"
#include "report/write_report_pdf.h"
#include "support/pdf_probe.h"

using namespace Qt::StringLiterals;

namespace {

// Words that Outfit would otherwise print as ligatures (fi, ff, tt, ...).
const QString kEnglish =
    u"Affluent officers fitted the staff with effective traffic filters, settled little "
    "matters and shuffled waffles; attention to fine details benefits everyone."_s;
// Several words carry a shadda, so every test that prints this text also sets combining marks.
const QString kArabic = QString::fromUtf8(
    "حدّد تقييم تخطيط الدماغ الكمّي الأنماط الأساسية لنشاط الدماغ التي لوحظت أثناء "
    "التسجيل وتقدّم النتائج الملخّصة أدناه نظرة عامة على نتائج التقييم");

// Test content: `pages` pages of paragraphs in the report's body style.
ReportComposer::BlockBuilder paragraphs(const QString& body, int pages) {
    // Captures by value: the builder runs after this function has returned, when its parameters
    // are gone.
    return [=](const ReportContext& context) {
        std::vector<ReportBlock> blocks;
        for (int i = 0; i < pages; ++i) {
            ReportBlock b;
            b.child = emphasisParagraph(body, context.paragraphStyle, TextAlign::justify,
                                        context.direction());
            // Puts each paragraph on a page of its own, so the page count equals `pages` as long
            // as the body fits on one page. The first block does not leave an empty page before
            // it.
            b.newPage = true;
            blocks.push_back(b);
        }
        return blocks;
    };
}

QByteArray compose(ReportLang lang, const QString& body, int pages, const QString& name = u""_s) {
    ReportState state = ReportState::blank();
    state.name = name;
    ReportComposer composer(testAssets(), state, lang);
    return writeReportPdf(composer.compose(paragraphs(body, pages)));
}

// NFKC undoes what shaping leaves in extracted text: the single character U+FB01 becomes the two
// letters fi, and Arabic presentation forms become the base letters. The split then drops
// punctuation and invisible direction marks, which would otherwise stick to words.
QStringList words(const QString& text) {
    return text.normalized(QString::NormalizationForm_KC)
        .split(QRegularExpression(u"[\\s.,;:()\\x{060C}\\x{202A}-\\x{202E}]+"_s),
               Qt::SkipEmptyParts);
}

TEST(ComposedDocument, IsA4WithItsTitleAuthorAndCreator) {
    const QByteArray pdf = compose(ReportLang::en, kEnglish, 2, u"  Sarah Malik "_s);
    const auto info = pdfProbe::info(pdf);
    // The blanks around the name given above must not reach the title.
    EXPECT_EQ(info.value(u"Title"_s), QString::fromUtf8("QEEG Report — Sarah Malik"));
    EXPECT_EQ(info.value(u"Author"_s), ReportState::blank().signer.trimmed());
    EXPECT_EQ(info.value(u"Creator"_s), u"Varnelo"_s);
    EXPECT_EQ(info.value(u"Pages"_s), u"2"_s);
    EXPECT_TRUE(info.value(u"Page size"_s).endsWith(u"(A4)"_s))
        << info.value(u"Page size"_s).toStdString();
}

TEST(ComposedDocument, EmbedsOnlyTheAssetFacesAsSubsets) {
    // Bold markup and Arabic inside an English report, and Latin inside the Arabic one, make each
    // document reach for more than its main face.
    const QByteArray en = compose(ReportLang::en, kEnglish + u" **bold** "_s + kArabic, 1);
    const QByteArray ar = compose(ReportLang::ar, kArabic + u" Latin words"_s, 1);
    const QStringList allowed{
        u"Outfit-Regular"_s,        u"Outfit-SemiBold"_s,    u"Outfit-Bold"_s,
        u"OutfitOblique-Regular"_s, u"OutfitOblique-Bold"_s, u"Fraunces-SemiBold"_s,
        u"Tajawal-Regular"_s,       u"Tajawal-Bold"_s,       u"Amiri-Regular"_s};
    for (const QByteArray& pdf : {en, ar}) {
        const QStringList fonts = pdfProbe::embeddedFonts(pdf);
        // With an empty list the loop below would check nothing and pass.
        ASSERT_FALSE(fonts.isEmpty());
        for (const QString& font : fonts) {
            EXPECT_TRUE(allowed.contains(font)) << font.toStdString();
        }
        EXPECT_TRUE(pdfProbe::unembeddedFonts(pdf).isEmpty());
    }
}

TEST(ComposedDocument, EnglishTextReadsBackIntact) {
    const QString text = pdfProbe::text(compose(ReportLang::en, kEnglish, 1));
    const QStringList extracted = words(text);
    for (const QString& word : words(kEnglish)) {
        EXPECT_TRUE(extracted.contains(word)) << word.toStdString();
    }
}

// A paragraph as the Arabic report prints it, from the catalogue: about one word in eight carries
// a vowel mark, a shadda or tanween.
QString catalogueParagraph() {
    // The Arabic commas added between the entries are among the separators of words(), so they do
    // not become part of a word.
    return kArabic + QString::fromUtf8("، ") + kApproachTextsAr.value(u"Calming & Stabilising"_s) +
           u" "_s + kDimTiersAr.value(u"Mental Energy"_s).value(u"lo"_s).recommendation + u" "_s +
           kDimTiersAr.value(u"Attention & Focus"_s).value(u"lo"_s).recommendation + u" "_s +
           kBenefitsAr.value(u"Improved attention & focus"_s) + QString::fromUtf8("، ") +
           kBenefitsAr.value(u"Increased cognitive endurance"_s) + u"."_s;
}

// What pdftotext reads back, after NFKC, holds the words as they were typed, marked ones too.
TEST(ComposedDocument, ArabicTextReadsBack) {
    const QString paragraph = catalogueParagraph();
    const QStringList extracted = words(pdfProbe::text(compose(ReportLang::ar, paragraph, 1)));
    const QStringList typed = words(paragraph);
    QStringList marked;
    QStringList missing;
    for (const QString& word : typed) {
        // The range covers tanween, the short vowels, shadda and sukun.
        if (word.contains(QRegularExpression(u"[\\x{064B}-\\x{0652}]"_s))) {
            marked.push_back(word);
        }
        if (!extracted.contains(word)) {
            missing.push_back(word);
        }
    }
    // Guards the test itself: if the catalogue lost its marks, the check below would no longer say
    // anything about marked words.
    ASSERT_GE(marked.size(), 10);
    // One word in twenty may be lost: of 100 typed words at least 95 must come back. A word typed
    // twice counts twice.
    EXPECT_GE(typed.size() - missing.size(), 0.95 * typed.size())
        << "missing: " << missing.join(u' ').toStdString();
}

TEST(ComposedDocument, FooterCountsPagesInBothLanguages) {
    const QString en = pdfProbe::text(compose(ReportLang::en, u"x"_s, 3));
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(en.contains(u"Page %1 of 3"_s.arg(i))) << i;
    }
    EXPECT_TRUE(pdfProbe::text(compose(ReportLang::en, u"x"_s, 1)).contains(u"Page 1 of 1"_s));
    const QString ar = pdfProbe::text(compose(ReportLang::ar, u"x"_s, 2));
    const QString label = pageLabelAr(2, 2).normalized(QString::NormalizationForm_KC);
    // Extraction may reorder the parts of a line that mixes Arabic and digits, so the first word
    // of the label is enough when the whole label is not found in one piece.
    EXPECT_TRUE(ar.normalized(QString::NormalizationForm_KC).contains(label) ||
                words(ar).contains(words(label).value(0)));
    EXPECT_TRUE(ar.contains(u"+971 4 555 0192"_s)) << "the phone number reads left to right";
}

TEST(ComposedDocument, SameBytesWhenComposedConcurrently) {
    const QByteArray alone = compose(ReportLang::ar, kArabic + u" "_s + kEnglish, 2, u"Sarah"_s);
    const auto run = [] {
        return compose(ReportLang::ar, kArabic + u" "_s + kEnglish, 2, u"Sarah"_s);
    };
    // The launch policy matters: without it the library may defer both calls and run them one
    // after the other inside get(). Comparing with bytes made beforehand also shows that nothing
    // in the file depends on the moment of writing.
    auto first = std::async(std::launch::async, run);
    auto second = std::async(std::launch::async, run);
    EXPECT_EQ(first.get(), alone);
    EXPECT_EQ(second.get(), alone);
}

TEST(ComposedDocument, RasterisesWithQtPdf) {
    const QByteArray bytes = compose(ReportLang::en, kEnglish, 1);
    // Declared before the document, which reads from it, so that it is destroyed after the
    // document.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument doc;
    doc.load(&buffer);
    ASSERT_EQ(doc.status(), QPdfDocument::Status::Ready);
    // A4 at one pixel per point, so the row numbers below are points from the top of the page.
    const QImage page = doc.render(0, QSize(595, 842));
    ASSERT_FALSE(page.isNull());
    // Ink in the header (the logo) and in the body text.
    const auto inkInRows = [&](int top, int bottom) {
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < page.width(); ++x) {
                if (qGray(page.pixel(x, y)) < 128) {
                    return true;
                }
            }
        }
        return false;
    };
    EXPECT_TRUE(inkInRows(31, 105));
    EXPECT_TRUE(inkInRows(120, 200));
}

TEST(ComposedDocument, ComposesOnce) {
    ReportState state = ReportState::blank();
    ReportComposer composer(testAssets(), state, ReportLang::en);
    composer.compose(paragraphs(u"x"_s, 1));
    // A second call must throw rather than append to the first result, so code that needs another
    // document has to create another composer, as compose() above does.
    EXPECT_THROW(composer.compose(paragraphs(u"x"_s, 1)), std::logic_error);
}

}  // namespace
