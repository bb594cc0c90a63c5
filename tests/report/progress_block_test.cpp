/*
 * Checks the progress block of a follow-up report at two levels: as text read back from the
 * finished PDF, and as single text items in the laid-out frame. The tests share one state, the
 * complete sample with an earlier copy of itself as baseline, and one table of the scores and
 * changes expected from it. The PDF tests compare sets of words, since extraction may reorder
 * them; the tile tests use positions to tell which number belongs to which dimension. The last
 * tests cover the title's date and notes with characters the report cannot print.
 */
#include "report/progress_block.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <map>

#include "models/content_ar.h"
#include "report/build_report_pdf.h"
#include "report/sections_fixture.h"
#include "report/unprintable_text.h"
#include "support/frame_probe.h"
#include "support/pdf_probe.h"

namespace {

// The true minus sign U+2212, not the hyphen of the keyboard. NFKC leaves it as it is, so a fall
// printed with a hyphen would not match the table below.
const QString kMinus = QString(QChar(0x2212));

// The complete sample as a follow-up of itself recorded on 7 March 2024, with three scores and
// one band level changed since, and progress notes in both languages.
ReportState progressReport() {
    const ReportState earlier =
        fixtureReport(QStringLiteral("complete.qeeg.json"));  // scores 3 4 6 4 5 8
    // The baseline is built from the untouched sample and the edits below go to this copy. Editing
    // first and taking the baseline from the edited state would make every change zero.
    ReportState state = earlier;
    ReportBaseline baseline = ReportBaseline::of(QStringLiteral("early1"), earlier);
    baseline.date = QStringLiteral("2024-03-07");
    baseline.notes = QStringLiteral("Falls asleep faster and reports fewer headaches.");
    baseline.notesAr = QStringLiteral("ينام بسرعة أكبر ويذكر صداعًا أقل.");
    state.baseline = baseline;
    state.dims[0].score = 5;  // +2
    state.dims[3].score = 7;  // +3
    state.dims[5].score = 6;  // -2
    state.bands[1].level = kBandLevels[2];
    return state;
}

struct DimensionShown {
    int then;
    int now;
    QString change;
};

// One row for each entry of kDimensions, in the same order, because the loops below use one index
// for both. The rows follow from progressReport(): the last score was 8 and is set to 6, hence a
// change of minus 2. Edit the two together.
const DimensionShown kShown[] = {
    {3, 5, QStringLiteral("+2")}, {4, 4, QStringLiteral("0")},
    {6, 6, QStringLiteral("0")},  {4, 7, QStringLiteral("+3")},
    {5, 5, QStringLiteral("0")},  {8, 6, kMinus + QStringLiteral("2")}};

// Cuts text into comparable words. NFKC turns Arabic presentation forms and Latin ligatures from
// the PDF back into plain letters; the separators include the Arabic comma and the invisible
// direction marks U+202A to U+202E. Slashes and signs are not separators, so 07/03/2024 and +2
// each stay one word.
QStringList words(const QString& text) {
    return text.normalized(QString::NormalizationForm_KC)
        .split(QRegularExpression(QStringLiteral("[\\s.,;:()\\x{060C}\\x{202A}-\\x{202E}]+")),
               Qt::SkipEmptyParts);
}

// Whether every word of `phrase` is among `pageWords` (Arabic runs may come back reordered).
bool hasWords(const QStringList& pageWords, const QString& phrase) {
    // Order and repetition are ignored, and a phrase without words counts as found.
    const QStringList wanted = words(phrase);
    return std::all_of(wanted.begin(), wanted.end(),
                       [&](const QString& word) { return pageWords.contains(word); });
}

class ProgressPdf : public testing::TestWithParam<ReportLang> {};

// The block follows the dashboard on a page of its own with its heading, all of it: the
// dashboard fills its page, so the block moved on whole. Its numbers and labels read back.
TEST_P(ProgressPdf, TheBlockReadsBackWholeOnThePageAfterTheDashboard) {
    const ReportLang lang = GetParam();
    const bool ar = lang == ReportLang::ar;
    const ReportWording& wording = ReportWording::of(ar);
    const QStringList pages = pdfProbe::text(buildReportPdf(testAssets(), progressReport(), lang))
                                  .split(QLatin1Char('\f'));
    // Gives the index of the first page that holds all the words of the phrase, or -1 if there is
    // none.
    const auto pageWith = [&](const QString& phrase) {
        for (int i = 0; i < pages.size(); ++i) {
            if (hasWords(words(pages[i]), phrase)) {
                return i;
            }
        }
        return -1;
    };
    const int page = pageWith(wording.progressTitle + QStringLiteral("07/03/2024"));
    // Has to stop the test on failure: -1 would be used as an index into the pages below.
    ASSERT_GE(page, 0);
    EXPECT_EQ(pageWith(wording.dashTitle), page - 1);
    EXPECT_GT(pageWith(wording.recsTitle), page);

    const QStringList shown = words(pages[page]);
    // The English report prints these labels in capitals; Arabic script has no case, so its labels
    // are compared as they are.
    const auto caps = [ar](const QString& label) { return ar ? label : label.toUpper(); };
    for (const QString& label : {caps(wording.thenLabel), caps(wording.nowLabel),
                                 caps(wording.levelsLabel), caps(wording.progressNotesLabel)}) {
        EXPECT_TRUE(hasWords(shown, label)) << label.toStdString();
    }
    for (std::size_t i = 0; i < kDimensions.size(); ++i) {
        const QString name = ar ? kDimNamesAr.value(kDimensions[i].name) : kDimensions[i].name;
        EXPECT_TRUE(hasWords(shown, name)) << name.toStdString();
        EXPECT_TRUE(shown.contains(kShown[i].change)) << i;
    }
    // Three of the six dimensions are unchanged. Whole words are counted, so the zeros inside the
    // date do not add to the three, but a lone 0 anywhere else on the page would.
    EXPECT_EQ(shown.count(QStringLiteral("0")), 3);
    EXPECT_TRUE(
        hasWords(shown, ar ? QStringLiteral("ينام بسرعة أكبر ويذكر صداعًا أقل")
                           : QStringLiteral("Falls asleep faster and reports fewer headaches")));
    // The level that progressReport() gave to the second band, in the language of the report.
    const QString normal = ar ? kBandLevelWordsAr.value(kBandLevels[2]) : kBandLevels[2];
    EXPECT_TRUE(hasWords(shown, normal));
}

TEST_P(ProgressPdf, AReportWithoutBaselinePrintsNoProgress) {
    const ReportLang lang = GetParam();
    const QString text = pdfProbe::text(
        buildReportPdf(testAssets(), fixtureReport(QStringLiteral("complete.qeeg.json")), lang));
    const QString title = ReportWording::of(lang == ReportLang::ar).progressTitle.trimmed();
    // The words of the whole document are searched, not page by page, so at least one word of the
    // title must be missing from the entire report.
    EXPECT_FALSE(hasWords(words(text), title));
}

INSTANTIATE_TEST_SUITE_P(Languages, ProgressPdf, testing::Values(ReportLang::en, ReportLang::ar),
                         [](const testing::TestParamInfo<ReportLang>& language) {
                             return language.param == ReportLang::ar ? "Arabic" : "English";
                         });

// The text items of the tile that holds `name`: tiles sit in two columns and three rows.
std::vector<QString> tileTexts(const std::vector<ProbeItem>& items, const ProbeItem& name) {
    // An item belongs to the tile if its centre falls in the same half of the body width as the
    // name's, and its top lies between 2 units above the top of the name and 18 mm below it. A
    // centre at a quarter of the width gives column 0, one at three quarters gives column 1.
    // Taller tiles or another number of columns need new bounds here.
    const auto sameTile = [&](const ProbeItem& item) {
        const qreal tileW = ReportComposer::bodyWidth / 2;
        const bool sameColumn =
            int(item.rect.center().x() / tileW) == int(name.rect.center().x() / tileW);
        return sameColumn && item.rect.top() >= name.rect.top() - 2 &&
               item.rect.top() < name.rect.top() + mm(18);
    };
    std::vector<QString> texts;
    for (const ProbeItem& item : items) {
        if (item.kind == ProbeItem::Kind::text && sameTile(item)) {
            texts.push_back(item.text);
        }
    }
    return texts;
}

class ProgressTiles : public testing::TestWithParam<ReportLang> {};

// Each tile shows its dimension's earlier score, its score now and the change; the first
// dimension's tile starts the reading order: left, or right in the Arabic report.
TEST_P(ProgressTiles, EachTileShowsThenNowAndTheChange) {
    const bool ar = GetParam() == ReportLang::ar;
    const SectionsFixture f(progressReport(), GetParam());
    const SectionKit kit(*f.composer);
    const ProgressBlock block(kit);
    const std::vector<ProbeItem> items = probeFrame(*f.layout(block.box()));
    const QString then = ar ? kit.wording().thenLabel : kit.wording().thenLabel.toUpper();

    qreal firstX = 0;
    for (std::size_t i = 0; i < kDimensions.size(); ++i) {
        SCOPED_TRACE(i);
        const QString name = ar ? kDimNamesAr.value(kDimensions[i].name) : kDimensions[i].name;
        const auto found = probeTexts(items, name);
        // The tile is located by its name, so a second item with the same text would leave it open
        // which tile is meant.
        ASSERT_EQ(found.size(), 1U);
        const std::vector<QString> texts = tileTexts(items, found[0]);
        for (const QString& wanted : {QString::number(kShown[i].then),
                                      QString::number(kShown[i].now), kShown[i].change, then}) {
            EXPECT_NE(std::find(texts.begin(), texts.end(), wanted), texts.end())
                << wanted.toStdString();
        }
        if (i == 0) {
            firstX = found[0].rect.center().x();
        } else if (i == 1) {
            // In English the second tile's centre is further right, so both sides are true; in
            // Arabic it is further left and both are false.
            EXPECT_EQ(found[0].rect.center().x() > firstX, !ar);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ProgressTiles, testing::Values(ReportLang::en, ReportLang::ar),
                         [](const testing::TestParamInfo<ReportLang>& language) {
                             return language.param == ReportLang::ar ? "Arabic" : "English";
                         });

TEST(ProgressBlock, TheTitleUsesTheReportsDateFormat) {
    ReportState state = progressReport();
    const SectionsFixture english(state, ReportLang::en);
    // The kit is a temporary that lives until the end of this statement, so title() is called
    // within it.
    EXPECT_EQ(ProgressBlock(SectionKit(*english.composer)).title(),
              QStringLiteral("Progress since 07/03/2024"));
    // Changed only after the English check, which needs the dated baseline; the Arabic block must
    // now use the wording without a date.
    state.baseline->date = QStringLiteral("");
    const SectionsFixture undated(state, ReportLang::ar);
    EXPECT_EQ(ProgressBlock(SectionKit(*undated.composer)).title(),
              ReportWording::ar().progressTitleUndated);
}

// Notes the report cannot print are named before export, where the dashboard's inputs begin.
TEST(ProgressBlock, UnprintableNotesAreNamedBeforeTheEvidence) {
    const QString emoji = QStringLiteral("\U0001F9E0");
    ReportState state = progressReport();
    state.baseline->notes = QStringLiteral("Calmer ") + emoji;
    state.dims[0].evidence = emoji;
    const UnprintableText check(*testAssets());
    // Only the characters that cannot be printed are reported, so the word before the emoji in the
    // notes is not part of the result. The order of the fields is compared too.
    EXPECT_EQ(
        check.fieldsOf(state, ReportLang::en),
        (QVector<UnprintableField>{{QStringLiteral("Progress notes"), emoji},
                                   {kDimensions[0].name + QStringLiteral(" evidence"), emoji}}));
    // The Arabic report prints the Arabic notes and evidence instead, which it can.
    EXPECT_TRUE(check.fieldsOf(state, ReportLang::ar).isEmpty());
}

}  // namespace
