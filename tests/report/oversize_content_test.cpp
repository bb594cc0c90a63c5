// Texts and lists longer than a page continue on the next pages: everything the user typed is
// printed, in both languages.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <functional>

#include "models/custom_item.h"
#include "report/build_report_pdf.h"
#include "report/engine_fixture.h"
#include "support/fixtures.h"
#include "support/pdf_probe.h"

namespace {

// "stem0001", "stem0002", ...: each token once, so a lost one shows.
QStringList tokens(const QString& stem, int count) {
    QStringList list;
    for (int i = 1; i <= count; ++i) {
        // Padding to four digits keeps a token from being the beginning of another, as "word1"
        // would be of "word10", and gives the search pattern a fixed length. It holds for counts
        // up to 9999.
        list << stem + QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'));
    }
    return list;
}

CustomItem checked(const QString& text, const QString& note = {}) {
    CustomItem item;
    item.text = text;
    item.note = note;
    item.checked = true;
    return item;
}

// One kind of long input: `fill` writes the `count` tokens made from `stem` into the state, and
// `name` becomes part of the test's name.
struct LongContent {
    const char* name;
    QString stem;
    int count;
    std::function<void(ReportState&, const QStringList&)> fill;
};

const LongContent kContents[] = {
    {"SummaryOf800Words", QStringLiteral("word"), 800,
     [](ReportState& s, const QStringList& words) {
         s.summary = words.join(QLatin1Char(' '));
         // The fixture's formatted summaries are removed for both languages, so that the 800 words
         // are the only summary left to print.
         s.summaryRich.reset();
         s.summaryRichAr.reset();
     }},
    {"Of120CustomKeyFindings", QStringLiteral("Finding"), 120,
     [](ReportState& s, const QStringList& items) {
         for (const QString& item : items) {
             s.customKeyFindings.append(checked(item));
         }
     }},
    {"RecommendationNoteOf1500Words", QStringLiteral("note"), 1500,
     [](ReportState& s, const QStringList& words) {
         s.customRecommendations.append(
             checked(QStringLiteral("Long note"), words.join(QLatin1Char(' '))));
     }},
    {"PatientNameOf2000Words", QStringLiteral("name"), 2000,
     [](ReportState& s, const QStringList& words) {
         s.name = words.join(QLatin1Char(' '));
         // Without an Arabic name the Arabic report has only the typed one to show, so both
         // languages are held to the same 2000 tokens.
         s.nameAr.clear();
     }},
};

class LongContentPrints : public testing::TestWithParam<std::tuple<LongContent, ReportLang>> {};

// Replaces or extends one part of a complete report, prints it and searches the text of the whole
// PDF, so it does not matter on which page a token ends up.
TEST_P(LongContentPrints, EveryWord) {
    const auto& [content, lang] = GetParam();
    const QStringList typed = tokens(content.stem, content.count);
    ReportState state = fixtureReport(QStringLiteral("complete.qeeg.json"));
    content.fill(state, typed);
    const QByteArray pdf = buildReportPdf(testAssets(), state, lang);
    // Searched rather than split at spaces: the text of two list columns side by side may be
    // read back without a space between them.
    QSet<QString> found;
    // Four digits are taken after the stem whatever follows, so "Finding0001Finding0061" still
    // yields two tokens.
    const QRegularExpression token(QRegularExpression::escape(content.stem) +
                                   QStringLiteral("\\d{4}"));
    for (const QRegularExpressionMatch& match : token.globalMatch(pdfProbe::text(pdf))) {
        // Repeats collapse in the set: the test demands each token at least once, not exactly
        // once.
        found.insert(match.captured());
    }
    QStringList missing;
    for (const QString& word : typed) {
        if (!found.contains(word)) {
            missing << word;
        }
    }
    // The first missing token hints at where printing stopped, for instance at a page break.
    EXPECT_TRUE(missing.isEmpty()) << missing.size() << " of " << typed.size() << " missing, from "
                                   << missing.value(0).toStdString();
}

// Four contents in two languages make eight tests.
INSTANTIATE_TEST_SUITE_P(
    Reports, LongContentPrints,
    testing::Combine(testing::ValuesIn(kContents), testing::Values(ReportLang::en, ReportLang::ar)),
    [](const testing::TestParamInfo<std::tuple<LongContent, ReportLang>>& testInfo) {
        // Test names may hold only letters, digits and underscores, as in
        // "SummaryOf800WordsArabic".
        return std::string(std::get<0>(testInfo.param).name) +
               (std::get<1>(testInfo.param) == ReportLang::ar ? "Arabic" : "English");
    });

}  // namespace
