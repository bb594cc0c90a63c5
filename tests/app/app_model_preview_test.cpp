/*
 * Tests the preview: when it renders, in which order pages are published, at what resolution, and
 * which pages keep their image. A probe counts render starts and ends and records each published
 * list of pages. Expected images come from composing the same report directly and painting it at
 * the model's resolution. Where a test asks whether a page was painted again, it compares image
 * cache keys instead of pixels.
 */
#include <QSet>

#include "model_fixture.h"
#include "models/app_error.h"
#include "pdf/pdf_rasterizer.h"
#include "report/compose_report.h"
#include "report/page_image.h"

namespace {

class AppModelPreviewTest : public ModelTest {
protected:
    // A model whose first render has ended.
    std::unique_ptr<AppModel> settledModel() {
        auto model = makeModel();
        // Created before the debounce passes, so that the first render is counted.
        ModelProbe probe(*model);
        passDebounce();
        EXPECT_TRUE(probe.waitRenderEnds(1));
        return model;
    }

    // The active report's pages composed independently and painted at the model's resolution.
    static QVector<QImage> expectedPages(AppModel& model, ReportLang lang) {
        // Composed without the model's own cache of pages, so a stale page in the model would
        // differ from it.
        const ComposedReport report = composeReport(testAssets(), model.activeDoc().state, lang);
        QVector<QImage> pages;
        for (const LaidOutPage& page : report.pages) {
            pages.append(pageImage(page, model.previewDpi()));
        }
        return pages;
    }

    static QSet<qint64> imageKeys(const QVector<std::optional<PreviewPage>>& pages) {
        QSet<qint64> keys;
        for (const auto& page : pages) {
            if (page) {
                // Copies that share one image have the same cache key, while a newly painted image
                // gets another key even if its pixels are equal. A page without an image yet is
                // skipped.
                keys.insert(page->image.cacheKey());
            }
        }
        return keys;
    }

    // Indexes whose image differs from the previous publication.
    static QVector<int> changedIndexes(const QVector<std::optional<PreviewPage>>& before,
                                       const QVector<std::optional<PreviewPage>>& after) {
        QVector<int> changed;
        for (int i = 0; i < after.size(); ++i) {
            // A page counts as unchanged if both lists have it and share the image. With A, B
            // before and A, C, D after, the result is 1 and 2; a page that is empty afterwards is
            // left out.
            const bool same = i < before.size() && before[i] && after[i] &&
                              before[i]->image.cacheKey() == after[i]->image.cacheKey();
            if (!same && after[i]) {
                changed.append(i);
            }
        }
        return changed;
    }
};

TEST_F(AppModelPreviewTest, TheFirstRenderPublishesOpaqueA4Pages) {
    auto model = settledModel();
    ASSERT_FALSE(model->pages().isEmpty());
    for (const auto& page : model->pages()) {
        ASSERT_TRUE(page.has_value());
        // 210 mm / 25.4 * 144 is 1190.6 and 297 mm gives 1683.8; the tolerance of 1 allows for
        // either way of rounding.
        EXPECT_NEAR(page->image.width(), 1191, 1);  // A4 at 144 dpi
        EXPECT_NEAR(page->image.height(), 1684, 1);
        EXPECT_EQ(page->image.format(), QImage::Format_RGB32);
        EXPECT_EQ(page->image.pixelColor(0, 0), QColor(Qt::white));
    }
    const QVector<QImage> expected = expectedPages(*model, ReportLang::en);
    ASSERT_EQ(model->pages().size(), expected.size());
    EXPECT_EQ(model->pages()[0]->image, expected[0]);
}

TEST_F(AppModelPreviewTest, EditsCloserThanTheDebounceGiveOneRenderAfterTheLast) {
    auto model = settledModel();
    ModelProbe probe(*model);
    const int debounce = ModelTiming().renderDebounceMs;
    model->editActive([](ReportState& state) { state.age = QStringLiteral("4"); });
    // With a debounce of 100 ms, say, the second edit comes at 50 and the next advance reaches
    // 149: past the first deadline of 100, one short of the second at 150.
    timers.advance(debounce / 2);
    model->editActive([](ReportState& state) { state.age = QStringLiteral("42"); });
    timers.advance(debounce - 1);  // past the first edit's deadline, just before the second's
    runUntilIdle();
    EXPECT_EQ(probe.renderStarts, 0);
    timers.advance(1);
    EXPECT_EQ(probe.renderStarts, 1);
    ASSERT_TRUE(probe.waitRenderEnds(1));
    // Ample time for a second render to start if the first edit had left one pending.
    timers.advance(10 * debounce);
    runUntilIdle();
    EXPECT_EQ(probe.renderStarts, 1);
}

TEST_F(AppModelPreviewTest, ALanguageChangeDuringARenderSupersedesIt) {
    auto model = settledModel();
    ModelProbe probe(*model);
    model->newReport(fixtureReport(QStringLiteral("complete.qeeg.json")));
    ASSERT_TRUE(model->rendering());
    model->setPreviewLang(ReportLang::ar);
    // Taken after the language change but before the event loop runs. Pages with these keys are
    // held over from earlier and may still be published, so the loop below skips them.
    const QSet<qint64> before = imageKeys(model->pages());

    ASSERT_TRUE(probe.waitRenderEnds(1));
    EXPECT_EQ(probe.renderStarts, 1);  // rendering stayed set until the newest render ended
    const QVector<QImage> arabic = expectedPages(*model, ReportLang::ar);
    ASSERT_EQ(model->pages().size(), arabic.size());
    // Whatever was published after the change came from the Arabic render.
    for (const auto& pages : probe.published) {
        for (int i = 0; i < pages.size(); ++i) {
            if (pages[i] && !before.contains(pages[i]->image.cacheKey())) {
                ASSERT_LT(i, arabic.size());
                EXPECT_EQ(pages[i]->image, arabic[i]) << "page " << i;
            }
        }
    }
}

TEST_F(AppModelPreviewTest, ThePageInViewIsPublishedFirst) {
    auto model = makeModel();
    model->newReport(fixtureReport(QStringLiteral("complete.qeeg.json")));
    // The render of the imported report ends here, so the probe made afterwards sees the language
    // change alone.
    ModelProbe settle(*model);
    ASSERT_TRUE(settle.waitRenderEnds(1));
    ASSERT_GE(model->pages().size(), 3);

    ModelProbe probe(*model);
    // Indexes start at 0, so this is the third page, which is why at least three are required
    // above.
    model->setVisiblePage(2);
    model->setPreviewLang(ReportLang::ar);
    ASSERT_TRUE(probe.waitRenderEnds(1));
    ASSERT_GE(probe.published.size(), 2);
    const auto& start = probe.published[0];  // published when the render started
    // The page in view gets its new image first; the pass over the pages then begins at page 0.
    EXPECT_EQ(changedIndexes(start, probe.published[1]), QVector<int>{2});
    EXPECT_EQ(changedIndexes(probe.published[1], probe.published[2]), QVector<int>{0});
}

TEST_F(AppModelPreviewTest, SwitchingToAShorterReportDropsTheExtraPagesOnlyAtTheEnd) {
    auto model = makeModel();
    model->newReport(fixtureReport(QStringLiteral("complete.qeeg.json")));
    ModelProbe settle(*model);
    ASSERT_TRUE(settle.waitRenderEnds(1));
    const int longCount = model->pages().size();

    ModelProbe probe(*model);
    model->newReport();  // a blank report, appended after the imported one
    ASSERT_TRUE(probe.waitRenderEnds(1));
    const int shortCount = expectedPages(*model, ReportLang::en).size();
    // A precondition: with equal lengths the checks below would prove nothing.
    ASSERT_LT(shortCount, longCount);
    // Stops before the last publication. Until then the list keeps its old length, with the longer
    // report's remaining pages still at the end.
    for (int i = 0; i + 1 < probe.published.size(); ++i) {
        EXPECT_EQ(probe.published[i].size(), longCount) << "publication " << i;
    }
    EXPECT_EQ(probe.published.last().size(), shortCount);
    EXPECT_EQ(model->pages().size(), shortCount);
}

TEST_F(AppModelPreviewTest, APageInViewBeyondTheReportSkipsTheFirstPass) {
    auto model = settledModel();
    const int count = model->pages().size();
    ModelProbe probe(*model);
    // An index past the last page, so there is no page to paint ahead of the others.
    model->setVisiblePage(40);
    model->setPreviewLang(ReportLang::ar);
    ASSERT_TRUE(probe.waitRenderEnds(1));
    for (const auto& pages : probe.published) {
        EXPECT_EQ(pages.size(), count);
    }
    ASSERT_GE(probe.published.size(), 2);
    // The first new image is that of page 0, as in a pass without a page in view.
    EXPECT_EQ(changedIndexes(probe.published[0], probe.published[1]), QVector<int>{0});
}

TEST_F(AppModelPreviewTest, TheResolutionFollowsTheScreenWithinItsLimits) {
    struct Case {
        double ratio;
        double dpi;
        bool renders;
    };
    // The resolution is the ratio times 96, held between 96 and 288: 0.5 gives 48 and is raised to
    // 96, 10 gives 960 and is cut to 288, and 2.005 counts as 192. The order matters, since a case
    // renders if its result differs from the one before; the model starts at 144, so 1.5 changes
    // nothing.
    const Case cases[] = {{1.5, 144, false},   {0.5, 96, true}, {2, 192, true},
                          {2.005, 192, false}, {3, 288, true},  {10, 288, false}};
    auto model = settledModel();
    for (const Case& c : cases) {
        ModelProbe probe(*model);
        model->setPreviewDpr(c.ratio);
        EXPECT_EQ(model->previewDpi(), c.dpi) << c.ratio;
        EXPECT_EQ(model->rendering(), c.renders) << c.ratio;
        ASSERT_TRUE(probe.waitRenderEnds(c.renders ? 1 : 0));
    }
    EXPECT_NEAR(model->pages()[0]->image.width(), 2381, 1);  // A4 width at 288 dpi
}

// The composition is kept; its pages are painted again at the new resolution.
TEST_F(AppModelPreviewTest, AResolutionChangePaintsThePagesAgainForIt) {
    auto model = makeModel();
    model->newReport(reportWithLargeMap());
    ModelProbe settle(*model);
    ASSERT_TRUE(settle.waitRenderEnds(1));
    ModelProbe probe(*model);
    model->setPreviewDpr(2);
    ASSERT_TRUE(probe.waitRenderEnds(1));
    const QVector<QImage> expected = expectedPages(*model, ReportLang::en);
    ASSERT_EQ(model->pages().size(), expected.size());
    EXPECT_EQ(model->pages()[1]->image, expected[1]);
}

// The patient's name prints on the first page only: every other page keeps its image.
TEST_F(AppModelPreviewTest, AnEditRepaintsOnlyThePagesItChanged) {
    auto model = makeModel();
    model->newReport(fixtureReport(QStringLiteral("complete.qeeg.json")));
    ModelProbe settle(*model);
    ASSERT_TRUE(settle.waitRenderEnds(1));
    // A copy, which keeps the old images for comparison once the model has new ones.
    const auto before = model->pages();

    ModelProbe probe(*model);
    model->editActive([](ReportState& state) { state.name = QStringLiteral("Zed Quill"); });
    passDebounce();
    ASSERT_TRUE(probe.waitRenderEnds(1));
    ASSERT_EQ(model->pages().size(), before.size());
    EXPECT_EQ(changedIndexes(before, model->pages()), QVector<int>{0});
    // The changed index alone would not show that the new image is right, so its pixels are
    // compared too.
    EXPECT_EQ(model->pages()[0]->image, expectedPages(*model, ReportLang::en)[0]);
}

TEST_F(AppModelPreviewTest, BuildForComposesTheActiveReportWithoutTouchingThePreview) {
    auto model = settledModel();
    model->newReport(namedReport(QStringLiteral("Ada")));
    ModelProbe probe(*model);
    ASSERT_TRUE(probe.waitRenderEnds(1));
    const auto pages = model->pages();
    // Built in Arabic while the preview is in English, so a build that replaced the preview's
    // pages would show up in the keys below.
    const QByteArray pdf = awaitFuture(model->buildFor(ReportLang::ar));
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_FALSE(model->rendering());
    EXPECT_EQ(imageKeys(model->pages()), imageKeys(pages));
}

TEST_F(AppModelPreviewTest, ComingBackToADocumentEditedMeanwhileShowsTheEdit) {
    auto model = settledModel();
    ModelProbe probe(*model);
    model->newReport(namedReport(QStringLiteral("Ada")));
    const QString ada = model->activeDoc().id;
    ASSERT_TRUE(probe.waitRenderEnds(1));  // Ada's composition is kept now
    // Ada's report replaced the untouched blank tab and is index 0; this one is appended as index
    // 1.
    model->newReport(namedReport(QStringLiteral("Bob")));
    ASSERT_TRUE(probe.waitRenderEnds(2));

    // An edit that arrives while the tab is in the background.
    model->edit(ada, [](ReportState& state) { state.name = QStringLiteral("Zed"); });
    // The composition kept for Ada is older than the edit, so it has to be composed again for the
    // name to appear.
    model->switchTo(0);
    ASSERT_TRUE(probe.waitRenderEnds(3));
    const QVector<QImage> expected = expectedPages(*model, ReportLang::en);
    ASSERT_EQ(model->pages().size(), expected.size());
    EXPECT_EQ(model->pages()[0]->image, expected[0]);

    model->switchTo(1);
    // The second switch comes before the render of tab 1 can end, so the two switches add one
    // render end, from 3 to 4.
    model->switchTo(0);  // unchanged since its last render: the same pages again
    ASSERT_TRUE(probe.waitRenderEnds(4));
    EXPECT_EQ(model->pages()[0]->image, expected[0]);
}

TEST(PdfRasterizerTest, BytesThatAreNotAPdfAreRefused) {
    // The constructor itself throws, so no rasterizer exists for bytes that cannot be read.
    EXPECT_THROW(PdfRasterizer(QByteArray("not a pdf")), AppError);
}

}  // namespace
