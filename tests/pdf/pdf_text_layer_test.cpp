// The PDF's text layer: read back by poppler's text extraction, the way viewers, search and
// screen readers read it, every glyph gives the characters it was shaped from, in every face of
// the report and in both directions, while the pages look exactly as before.
#include "pdf/pdf_text_layer.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QPdfWriter>
#include <QRegularExpression>

#include "layout/frame_painter.h"
#include "layout/layout_context.h"
#include "layout/shaped_text.h"
#include "models/content.h"
#include "models/content_ar.h"
#include "pdf/pdf_image_slots.h"
#include "pdf/point_pages.h"
#include "report/build_report_pdf.h"
#include "report/report_wording.h"
#include "report/sections_fixture.h"
#include "report/text_builders.h"
#include "support/frame_probe.h"
#include "support/pdf_page_raster.h"
#include "support/pdf_probe.h"

namespace {

constexpr qreal kMargin = 36;
constexpr qreal kWidth = 523;  // A4 less the margins
constexpr qreal kPageHeight = 842;
constexpr int kWordsPerLine = 8;

// Paragraph boxes painted one below the other onto as many A4 pages as they need, as the
// composer paints its frames, each part from a new page; the glyphs go into `textLayer`.
QByteArray written(const std::vector<std::vector<BoxPtr>>& parts, PdfTextLayer& textLayer) {
    LayoutContext ctx;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    PdfImageSlots images;
    {
        QPdfWriter writer(&buffer);
        pointPages::setUp(writer, QPageSize::A4);
        QPainter painter(&writer);
        painter.setRenderHint(QPainter::Antialiasing);
        FramePainter paint(painter, images, textLayer);
        qreal y = kMargin;
        for (const std::vector<BoxPtr>& part : parts) {
            for (const BoxPtr& box : part) {
                const FramePtr frame = box->layout(ctx, BoxConstraints::loose(kWidth));
                if (y > kMargin && y + frame->height() > kPageHeight - kMargin) {
                    writer.newPage();
                    y = kMargin;
                }
                paint.paint(*frame, QPointF(kMargin, y));
                y += frame->height() + 6;
            }
            y = kPageHeight;  // the next part starts a page
        }
    }
    return buffer.data();
}

QByteArray completed(const QByteArray& pdf, const PdfTextLayer& textLayer) {
    PdfEdits edits;
    textLayer.complete(pdf, edits);
    return edits.applyTo(pdf);
}

// The extracted text as a reader gets it: compatibility forms folded (NFKC), without the
// direction marks pdftotext puts around right-to-left lines.
QString readBack(const QByteArray& pdf) {
    static const QRegularExpression directionMarks(
        QStringLiteral("[\\x{200E}\\x{200F}\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]"));
    return pdfProbe::text(pdf)
        .normalized(QString::NormalizationForm_KC)
        .replace(directionMarks, QStringLiteral(" "));
}

QStringList spaceSeparated(const QString& text) {
    return text.normalized(QString::NormalizationForm_KC)
        .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// Words as letters, marks and digits only: extraction puts the punctuation between a
// right-to-left and a left-to-right stretch of one line in an order of its own.
QStringList letterWords(const QString& text) {
    return text.normalized(QString::NormalizationForm_KC)
        .split(QRegularExpression(QStringLiteral("[^\\p{L}\\p{M}\\p{N}]+")), Qt::SkipEmptyParts);
}

// The words of `typed` that `extracted` lacks, each as often as it is missing.
QStringList missing(const QStringList& typed, const QStringList& extracted) {
    QHash<QString, int> found;
    for (const QString& word : extracted) {
        ++found[word];
    }
    QStringList lost;
    for (const QString& word : typed) {
        if (found.value(word) > 0) {
            --found[word];
        } else {
            lost.push_back(word);
        }
    }
    return lost;
}

std::string firstOf(const QStringList& words) {
    return words.mid(0, 30).join(QStringLiteral(" | ")).toStdString();
}

bool isArabicScript(char32_t c) {
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) ||
           (c >= 0x08A0 && c <= 0x08FF) || (c >= 0xFB50 && c <= 0xFDFF) ||
           (c >= 0xFE70 && c <= 0xFEFF);
}

// The Latin and Arabic blocks the report can print: Latin letters with their accents,
// punctuation, currency and letter-like signs, and Arabic with its supplements and
// presentation forms.
const std::pair<char32_t, char32_t> kPrintableRanges[] = {
    {0x0021, 0x036F}, {0x1E00, 0x1EFF}, {0x2010, 0x205E}, {0x20A0, 0x20CF},
    {0x2100, 0x214F}, {0xFB00, 0xFB06}, {0x0600, 0x06FF}, {0x0750, 0x077F},
    {0x08A0, 0x08FF}, {0xFB50, 0xFDFF}, {0xFE70, 0xFEFC},
};

// Characters this check leaves out, and why:
// - poppler's direction table predates the Arabic marks U+0659-U+065F and takes them for
//   left-to-right signs, so it reorders them out of their words whatever the text layer says;
// - Amiri kerns its letters with small noon above (U+08B8-U+08BC) apart from the letter before
//   across their marks, which are drawn in between: extraction sees a space there.
bool leftOut(char32_t c) {
    return (c >= 0x0659 && c <= 0x065F) || (c >= 0x08B8 && c <= 0x08BC);
}

bool prints(char32_t c) {
    switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Other_PrivateUse:
        case QChar::Other_NotAssigned:
        case QChar::Separator_Space:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return false;
        default:
            return c != 0x034F;  // the grapheme joiner, invisible by definition
    }
}

bool isMark(char32_t c) {
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

// Words that hold every character of `face` in the printable blocks, five to a word, a mark on
// a letter of its script: Latin (and the common signs) left to right, Arabic right to left,
// Arabic digits in words of their own.
struct CoverageWords {
    QStringList leftToRight;
    QStringList rightToLeft;
};

CoverageWords coverageOf(const Face& face) {
    QStringList latin;
    QStringList arabic;
    QStringList digits;
    for (const auto& [first, last] : kPrintableRanges) {
        for (char32_t c = first; c <= last; ++c) {
            if (!face.has(c) || !prints(c) || leftOut(c)) {
                continue;
            }
            const bool rightToLeft = isArabicScript(c) && face.has(0x0628);
            QString unit = QString::fromUcs4(&c, 1);
            if (isMark(c)) {
                unit.prepend(rightToLeft ? QChar(0x0628) : QChar(QLatin1Char('o')));
            }
            (QChar::isDigit(c) && rightToLeft ? digits
             : rightToLeft                    ? arabic
                                              : latin)
                .push_back(unit);
        }
    }
    const auto words = [](const QStringList& units) {
        QStringList grouped;
        for (int i = 0; i < units.size(); i += 5) {
            grouped.push_back(units.mid(i, 5).join(QString()));
        }
        return grouped;
    };
    return {words(latin), words(arabic) + words(digits)};
}

template <std::size_t N>
void append(QStringList& to, const std::array<QString, N>& texts) {
    for (const QString& t : texts) {
        to.push_back(t);
    }
}

void append(QStringList& to, const DimTier& tier) {
    to << tier.statement << tier.recommendation;
    append(to, tier.meanings);
}

void appendTxt(QStringList& to, const ReportWording& t) {
    for (QString ReportWording::*field :
         {&ReportWording::overviewTitle,      &ReportWording::overviewText,
          &ReportWording::keyFindingsTitle,   &ReportWording::keyFindingsLede,
          &ReportWording::focusTitle,         &ReportWording::focusLede,
          &ReportWording::brainTitle,         &ReportWording::dashTitle,
          &ReportWording::dashLede,           &ReportWording::recsTitle,
          &ReportWording::recsLede,           &ReportWording::summaryTitle,
          &ReportWording::benefitsTitle,      &ReportWording::treatmentTitle,
          &ReportWording::treatmentText,      &ReportWording::programmeText,
          &ReportWording::approachTitle,      &ReportWording::approachLede,
          &ReportWording::monitoringText,     &ReportWording::learningText,
          &ReportWording::finalNote,          &ReportWording::disclaimer,
          &ReportWording::noneSelected,       &ReportWording::patientHeading,
          &ReportWording::recordingHeading,   &ReportWording::associatedLabel,
          &ReportWording::influenceLabel,     &ReportWording::findingsLabel,
          &ReportWording::evidenceLabel,      &ReportWording::meaningLabel,
          &ReportWording::recommendationLabel}) {
        to.push_back(QString(t.*field).remove(QStringLiteral("**")));
    }
}

// Every fixed text of the report in both languages: the catalogue, the headings, labels and
// standard paragraphs, and the programme pill's labels.
QStringList catalogueTexts() {
    QStringList texts;
    for (const Band& band : kBands) {
        texts << band.name << band.range << band.associated << band.influences
              << bandHzAr(band.range);
    }
    append(texts, kBandLevels);
    for (const Connectivity& kind : kLinkKinds) {
        texts << kind.title << kind.description;
        append(texts, kind.options);
    }
    for (const Region& region : kRegions) {
        texts << region.title << region.phrase;
    }
    append(texts, kKeyFindings);
    append(texts, kFocusAreas);
    append(texts, kBenefits);
    for (const Recommendation& rec : kRecommendations) {
        texts << rec.title << rec.text;
    }
    for (const Approach& approach : kApproaches) {
        texts << approach.name << approach.text;
    }
    for (const Dimension& dimension : kDimensions) {
        texts << dimension.name;
        for (Tier tier : {Tier::lo, Tier::mid, Tier::hi}) {
            append(texts, dimension.tier(tier));
        }
    }
    for (const BandMeta& meta : kTierMeta) {
        texts << meta.label;
    }
    append(texts, kGenderOptions);
    append(texts, kHandOptions);
    append(texts, kEyesOptions);
    append(texts, kAssessOptions);
    append(texts, kDefaultMapLabels);
    for (const auto* table :
         {&kBandNamesAr, &kBandRolesAr,     &kBandEffectsAr,   &kLinkTitlesAr, &kLinkDescsAr,
          &kRegionsAr,   &kKeyFindingsAr,   &kFocusAreasAr,    &kBenefitsAr,   &kRecTitlesAr,
          &kRecTextsAr,  &kApproachNamesAr, &kApproachTextsAr, &kDimNamesAr,   &kTierLabelsAr,
          &kGenderAr,    &kHandAr,          &kEyesAr,          &kAssessAr,     &kPatientLabelsAr,
          &kMapLabelsAr}) {
        texts += table->values();
    }
    for (const auto& options : kLinkOptionsAr) {
        texts += options.values();
    }
    for (const auto& tiers : kDimTiersAr) {
        for (const DimTier& tier : tiers) {
            append(texts, tier);
        }
    }
    appendTxt(texts, ReportWording::en());
    appendTxt(texts, ReportWording::ar());
    for (int n : {1, 2, 3, 10, 11, 20, 24}) {
        texts << sessionLabelEn(n) << sessionLabelAr(n);
    }
    texts << pageLabelAr(3, 9);
    return texts;
}

bool hasArabic(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return isArabicScript(c.unicode()); });
}

struct FaceCase {
    const char* name;
    Face PdfAssets::*face;
};

const FaceCase kFaces[] = {
    {"OutfitRegular", &PdfAssets::outfitRegular},
    {"OutfitSemiBold", &PdfAssets::outfitSemiBold},
    {"OutfitBold", &PdfAssets::outfitBold},
    {"OutfitOblique", &PdfAssets::outfitOblique},
    {"OutfitBoldOblique", &PdfAssets::outfitBoldOblique},
    {"FrauncesSemiBold", &PdfAssets::frauncesSemiBold},
    {"TajawalRegular", &PdfAssets::tajawalRegular},
    {"TajawalBold", &PdfAssets::tajawalBold},
    {"AmiriRegular", &PdfAssets::amiriRegular},
};

// One face's paragraphs: every character it has in the printable blocks, and every catalogue
// text of both languages; left-to-right texts first, then, from a new page, right-to-left ones
// (extraction takes a page's prevailing direction for lines that start with neutral signs).
// Characters the face lacks fall back to the report's other faces, as in the report.
class FaceText {
public:
    explicit FaceText(const Face& face) {
        SpanStyle style;
        style.face = face;
        style.fallback = fixture_.composer->fallbackFaces(face);
        style.size = 10.2;
        const CoverageWords coverage = coverageOf(face);
        // A line's worth of words each, so that no word is broken over two lines.
        for (int i = 0; i < coverage.leftToRight.size(); i += kWordsPerLine) {
            add(coverage.leftToRight.mid(i, kWordsPerLine).join(QLatin1Char(' ')), style,
                leftToRight_);
        }
        for (int i = 0; i < coverage.rightToLeft.size(); i += kWordsPerLine) {
            add(coverage.rightToLeft.mid(i, kWordsPerLine).join(QLatin1Char(' ')), style,
                rightToLeft_);
        }
        for (const QString& text : catalogueTexts()) {
            add(text, style, hasArabic(text) ? rightToLeft_ : leftToRight_);
        }
    }

    std::vector<std::vector<BoxPtr>> parts() const {
        return {leftToRight_.boxes, rightToLeft_.boxes};
    }
    // The typed words that `extracted` lacks. Left-to-right words are compared whole; in
    // right-to-left lines extraction orders the signs between stretches of either direction by
    // guesswork, so those words are compared by their letters and digits.
    QStringList lostIn(const QString& extracted) const {
        QStringList leftToRight;
        for (const QString& text : leftToRight_.typed) {
            leftToRight += spaceSeparated(text);
        }
        QStringList rightToLeft;
        for (const QString& text : rightToLeft_.typed) {
            rightToLeft += letterWords(text);
        }
        return missing(leftToRight, spaceSeparated(extracted)) +
               missing(rightToLeft, letterWords(extracted));
    }
    QString typed() const {
        return (leftToRight_.typed + rightToLeft_.typed).join(QLatin1Char(' '));
    }

private:
    struct Part {
        Qt::LayoutDirection dir;
        std::vector<BoxPtr> boxes;
        QStringList typed;
    };

    void add(const QString& text, const SpanStyle& style, Part& part) {
        part.boxes.push_back(spansParagraph(
            {{text, style}}, fixture_.composer->paragraphStyle,
            part.dir == Qt::RightToLeft ? TextAlign::right : TextAlign::left, part.dir));
        part.typed.push_back(text);
    }

    SectionsFixture fixture_{ReportState::blank(), ReportLang::en};
    Part leftToRight_{Qt::LeftToRight, {}, {}};
    Part rightToLeft_{Qt::RightToLeft, {}, {}};
};

// The characters of `text` other than white space, with how often each.
QHash<char32_t, int> characterCounts(const QString& text) {
    QHash<char32_t, int> counts;
    for (char32_t c : text.normalized(QString::NormalizationForm_KC).toUcs4()) {
        if (!QChar::isSpace(c)) {
            ++counts[c];
        }
    }
    return counts;
}

class FaceTextLayer : public testing::TestWithParam<FaceCase> {};

// Each word reads back exactly: no letter lost, none swapped for another, no space inside a
// word, whatever glyphs the shaper chose (required alternates, ligatures, contextual forms,
// marks merged into one glyph, mirrored brackets).
TEST_P(FaceTextLayer, EveryWordReadsBack) {
    const FaceText faceText(*testAssets().*GetParam().face);
    PdfTextLayer textLayer;
    const QByteArray pdf = completed(written(faceText.parts(), textLayer), textLayer);
    const QString extracted = readBack(pdf);
    const QStringList lost = faceText.lostIn(extracted);
    EXPECT_TRUE(lost.isEmpty()) << lost.size() << " words lost, such as: " << firstOf(lost);

    const QHash<char32_t, int> read = characterCounts(extracted);
    QString unread;
    for (auto [c, count] : characterCounts(faceText.typed()).asKeyValueRange()) {
        if (read.value(c) < count) {
            unread += QString::fromUcs4(&c, 1) + QLatin1Char(' ');
        }
    }
    EXPECT_TRUE(unread.isEmpty()) << "characters read back fewer times than typed: "
                                  << unread.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Faces, FaceTextLayer, testing::ValuesIn(kFaces),
                         [](const testing::TestParamInfo<FaceCase>& testInfo) {
                             return std::string(testInfo.param.name);
                         });

// The text layer is made of maps and marked spans only: every page looks as the writer drew it.
TEST(PdfTextLayer, PagesLookAsWritten) {
    const FaceText faceText(testAssets()->tajawalRegular);
    PdfTextLayer textLayer;
    const QByteArray pdf = written(faceText.parts(), textLayer);
    const QByteArray withText = completed(pdf, textLayer);
    ASSERT_NE(withText, pdf);
    for (int page = 0;; ++page) {
        const QImage drawn = rasterisePdfPage(pdf, page, 1.5);
        if (drawn.isNull()) {
            ASSERT_GT(page, 1);
            break;
        }
        EXPECT_EQ(drawn, rasterisePdfPage(withText, page, 1.5)) << "page " << page + 1;
    }
}

// Bytes that do not hold the runs as drawn keep the writer's own text layer.
TEST(PdfTextLayer, LeavesOtherPdfsAlone) {
    const FaceText faceText(testAssets()->frauncesSemiBold);
    PdfTextLayer textLayer;
    written({{faceText.parts().front().front()}}, textLayer);
    PdfTextLayer otherLayer;
    const QByteArray other = written({{faceText.parts().back().back()}}, otherLayer);
    EXPECT_EQ(completed(other, textLayer), other);
    EXPECT_NE(completed(other, otherLayer), other);
}

// The complete sample report reads back heading for heading and word for word.
class SampleReportText : public testing::TestWithParam<ReportLang> {
protected:
    // The texts the report prints, in the order of its blocks.
    static QStringList printedTexts(ReportLang lang, int pages) {
        const SectionsFixture fixture(fixtureReport(QStringLiteral("complete.qeeg.json")), lang);
        QStringList texts;
        const auto collect = [&](const BoxPtr& box) {
            for (const ProbeItem& item : probeFrame(*fixture.layout(box))) {
                if (item.kind == ProbeItem::Kind::text) {
                    texts.push_back(item.text);
                }
            }
        };
        collect(fixture.composer->pageHeader());
        for (const ReportBlock& block : fixture.blocks()) {
            collect(block.child);
        }
        collect(fixture.composer->pageFooter(1, pages));
        return texts;
    }
};

TEST_P(SampleReportText, ReadsBackWordForWord) {
    const QByteArray pdf = buildReportPdf(
        testAssets(), fixtureReport(QStringLiteral("complete.qeeg.json")), GetParam());
    const QString extracted = readBack(pdf);
    QStringList typed;
    const int pages = pdfProbe::info(pdf).value(QStringLiteral("Pages")).toInt();
    for (const QString& text : printedTexts(GetParam(), pages)) {
        typed += letterWords(text);
    }
    ASSERT_GT(typed.size(), 1000);
    const QStringList lost = missing(typed, letterWords(extracted));
    EXPECT_TRUE(lost.isEmpty()) << lost.size() << " of " << typed.size()
                                << " words lost, such as: " << firstOf(lost);

    const ReportWording& wording = ReportWording::of(GetParam() == ReportLang::ar);
    QStringList lines;
    for (const QString& line : extracted.split(QLatin1Char('\n'))) {
        lines.push_back(letterWords(line).join(QLatin1Char(' ')));
    }
    for (const QString& heading :
         {wording.overviewTitle, wording.keyFindingsTitle, wording.focusTitle, wording.brainTitle,
          wording.dashTitle, wording.recsTitle, wording.summaryTitle, wording.benefitsTitle,
          wording.treatmentTitle, wording.approachTitle}) {
        EXPECT_TRUE(lines.contains(letterWords(heading).join(QLatin1Char(' '))))
            << heading.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, SampleReportText,
                         testing::Values(ReportLang::en, ReportLang::ar),
                         [](const testing::TestParamInfo<ReportLang>& testInfo) {
                             return std::string(testInfo.param == ReportLang::ar ? "Arabic"
                                                                                 : "English");
                         });

}  // namespace
