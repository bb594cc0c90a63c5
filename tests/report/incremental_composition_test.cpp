// The preview composes a document again after every edit with the texts of its earlier
// compositions at hand. What it composes must be what a fresh composition gives, and the pages
// an edit did not touch must paint as before, so their images can be kept.
#include <gtest/gtest.h>

#include "report/compose_report.h"
#include "report/write_report_pdf.h"
#include "support/fixtures.h"
#include "support/test_assets.h"

namespace {

class IncrementalComposition : public testing::TestWithParam<ReportLang> {
protected:
    ReportState report = fixtureReport(QStringLiteral("complete.qeeg.json"));
    std::shared_ptr<TextLayoutCache> cache = std::make_shared<TextLayoutCache>();

    ComposedReport composeWithCache() const {
        return composeReport(testAssets(), report, GetParam(), cache);
    }
};

TEST_P(IncrementalComposition, AnEditChangesOnlyThePagesThatShowIt) {
    const ComposedReport before = composeWithCache();
    report.name = QStringLiteral("Zed Quill");
    report.nameAr = QStringLiteral("زيد");
    const ComposedReport after = composeWithCache();

    ASSERT_EQ(after.pages.size(), before.pages.size());
    EXPECT_FALSE(after.pages[0].paintsLike(before.pages[0]));
    for (size_t i = 1; i < after.pages.size(); ++i) {
        EXPECT_TRUE(after.pages[i].paintsLike(before.pages[i])) << "page " << i + 1;
    }
    // Kept texts print exactly what freshly shaped ones do.
    EXPECT_EQ(writeReportPdf(after),
              writeReportPdf(composeReport(testAssets(), report, GetParam())));
}

TEST_P(IncrementalComposition, AScoreChangeReachesTheDashboardAndTheCoverStaysAsItWas) {
    const ComposedReport before = composeWithCache();
    report.dims[0].score = report.dims[0].score == 9 ? 2 : 9;
    const ComposedReport after = composeWithCache();

    EXPECT_TRUE(after.pages[0].paintsLike(before.pages[0]));
    bool changed = false;
    for (size_t i = 1; i < after.pages.size() && i < before.pages.size(); ++i) {
        changed = changed || !after.pages[i].paintsLike(before.pages[i]);
    }
    EXPECT_TRUE(changed);
    EXPECT_EQ(writeReportPdf(after),
              writeReportPdf(composeReport(testAssets(), report, GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Languages, IncrementalComposition,
                         testing::Values(ReportLang::en, ReportLang::ar), [](const auto& testInfo) {
                             return testInfo.param == ReportLang::ar ? "Arabic" : "English";
                         });

}  // namespace
