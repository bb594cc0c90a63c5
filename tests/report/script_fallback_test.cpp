// Names and terms in the scripts a clinic sees every week print as typed, in both languages:
// every glyph laid out is a real glyph of the face that draws it (never a missing-glyph box),
// Persian and Urdu letters join, and the PDF's text layer reads the text back.
#include <gtest/gtest.h>

#include <QGlyphRun>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextLayout>

#include "layout/layout_context.h"
#include "report/build_report_pdf.h"
#include "report/engine_fixture.h"
#include "report/text_builders.h"
#include "report/unprintable_text.h"
#include "support/pdf_probe.h"

namespace {

struct ScriptCase {
    const char* name;
    QString text;
    ReportLang lang;
};

const QString kGreek = QStringLiteral("Frontal θ/β ratio ≥ 3.2 (µV²), α/θ ↓");
const QString kCyrillic = QStringLiteral("Анна Смирнова");
const QString kDevanagari = QStringLiteral("प्रिया शर्मा");
const QString kPersian = QStringLiteral("پریا گلچین");
const QString kUrdu = QStringLiteral("فرحانہ ڈوگر ٹھیک ہے");
const QString kVietnamese = QStringLiteral("Nguyễn Thị Hương");
const QString kTurkish = QStringLiteral("Çağrı Işık Şahin");
const QString kSymbols = QStringLiteral("± 2 °C ≤ ≈ ≥ → ← ↑ ↓ µV² H₂O x³");
const QString kCjk = QStringLiteral("王小明 さくら 김민준");

const ScriptCase kCases[] = {
    {"GreekBandRatioEn", kGreek, ReportLang::en},
    {"GreekBandRatioAr", kGreek, ReportLang::ar},
    {"CyrillicNameEn", kCyrillic, ReportLang::en},
    {"CyrillicNameAr", kCyrillic, ReportLang::ar},
    {"DevanagariNameEn", kDevanagari, ReportLang::en},
    {"DevanagariNameAr", kDevanagari, ReportLang::ar},
    {"PersianNameEn", kPersian, ReportLang::en},
    {"PersianNameAr", kPersian, ReportLang::ar},
    {"UrduNameEn", kUrdu, ReportLang::en},
    {"UrduNameAr", kUrdu, ReportLang::ar},
    {"VietnameseNameEn", kVietnamese, ReportLang::en},
    {"VietnameseNameAr", kVietnamese, ReportLang::ar},
    {"TurkishNameEn", kTurkish, ReportLang::en},
    {"TurkishNameAr", kTurkish, ReportLang::ar},
    {"SymbolsEn", kSymbols, ReportLang::en},
    {"SymbolsAr", kSymbols, ReportLang::ar},
    {"CjkNamesEn", kCjk, ReportLang::en},
    {"CjkNamesAr", kCjk, ReportLang::ar},
};

// Words as letters, marks and digits: extraction orders the signs between stretches of either
// direction by guesswork, and a reader searches for words.
QStringList letterWords(const QString& text) {
    static const QRegularExpression separators(QStringLiteral("[^\\p{L}\\p{M}\\p{N}]+"));
    return text.normalized(QString::NormalizationForm_KC).split(separators, Qt::SkipEmptyParts);
}

// The words of `typed` that `extracted` lacks.
QStringList lostWords(const QString& typed, const QString& extracted) {
    const QStringList found = letterWords(extracted);
    QStringList lost;
    for (const QString& word : letterWords(typed)) {
        if (!found.contains(word)) {
            lost.append(word);
        }
    }
    return lost;
}

const QTextLayout& layoutOf(const Frame& frame) {
    return *std::get<TextItem>(frame.items().at(0)).layout;
}

// The glyph runs of `text` laid out as the report lays out a free text in `style`.
QList<QGlyphRun> laidOut(const ReportContext& context, const QString& text,
                         const TypeStyle& style) {
    const FramePtr frame =
        textParagraph(text, style, context.startAlign(), context.directionFor(text))
            ->layout(context.layoutContext(), BoxConstraints::loose(ReportComposer::bodyWidth));
    return layoutOf(*frame).glyphRuns();
}

class ScriptPrints : public testing::TestWithParam<ScriptCase> {};

TEST_P(ScriptPrints, EveryGlyphComesFromAFaceThatHasIt) {
    EngineFixture f(GetParam().lang);
    const ReportContext& context = *f.composer;
    // Running text, the semi-bold titles, the headings' display face (serif in English).
    const TypeStyle styles[] = {context.paragraphStyle,
                                context.typeStyle(context.bodySemiBold(), Qt::black, 10.2),
                                context.headingStyle};
    for (const TypeStyle& style : styles) {
        int glyphs = 0;
        for (const QGlyphRun& run : laidOut(context, GetParam().text, style)) {
            for (quint32 glyph : run.glyphIndexes()) {
                EXPECT_NE(glyph, 0u)
                    << "a missing-glyph box in " << run.rawFont().familyName().toStdString();
                ++glyphs;
            }
        }
        EXPECT_GT(glyphs, 0);
    }
    EXPECT_TRUE(UnprintableText(context.assets()).charactersIn(GetParam().text).isEmpty());
}

TEST_P(ScriptPrints, TheTextLayerReadsTheTextBack) {
    ReportState state = ReportState::blank();
    state.name = GetParam().text;
    state.customKeyFindings.append(CustomItem{});
    state.customKeyFindings.last().text = GetParam().text;
    state.dims[0].evidence = GetParam().text;
    const QByteArray pdf = buildReportPdf(testAssets(), state, GetParam().lang);
    const QString extracted = pdfProbe::text(pdf);
    const QStringList lost = lostWords(GetParam().text, extracted);
    EXPECT_TRUE(lost.isEmpty()) << lost.join(QStringLiteral(" | ")).toStdString();
    // Name, finding and evidence each read back.
    for (const QString& word : letterWords(GetParam().text)) {
        EXPECT_GE(letterWords(extracted).count(word), 3) << word.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptPrints, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ScriptCase>& testInfo) {
                             return std::string(testInfo.param.name);
                         });

// Persian letters the report's Arabic face lacks used to be taken one by one from the next face
// that has them, so گ, ل and چ stood alone. The word is now set whole in a face that has all its
// letters, and its glyphs are that face's joined forms.
TEST(ScriptFallback, PersianLettersJoin) {
    const QString word = QStringLiteral("گلچین");
    for (ReportLang lang : {ReportLang::en, ReportLang::ar}) {
        EngineFixture f(lang);
        const ReportContext& context = *f.composer;
        const QList<QGlyphRun> runs = laidOut(context, word, context.paragraphStyle);
        ASSERT_EQ(runs.size(), 1) << "one face for the whole word";
        const QRawFont face = runs.first().rawFont();
        const QList<quint32> laid = runs.first().glyphIndexes();

        // The same word shaped in the face that covers it, on its own.
        QTextLayout alone(word, context.layoutContext().font(context.assets().amiriRegular, 10.2),
                          context.layoutContext().device());
        QTextOption option;
        option.setTextDirection(Qt::RightToLeft);
        alone.setTextOption(option);
        alone.beginLayout();
        alone.createLine();
        alone.endLayout();
        const QList<QGlyphRun> reference = alone.glyphRuns();
        ASSERT_EQ(reference.size(), 1);
        EXPECT_EQ(face.familyName(), reference.first().rawFont().familyName());
        EXPECT_EQ(laid, reference.first().glyphIndexes());
        // Joined forms, not the letters' isolated forms.
        QList<quint32> isolated = face.glyphIndexesForString(word);
        std::reverse(isolated.begin(), isolated.end());
        EXPECT_NE(laid, isolated);
        EXPECT_NE(laid, face.glyphIndexesForString(word));
    }
}

}  // namespace
