/*
 * Checks the layout arithmetic of the workspace: the width of the form column, the zoom of the
 * preview, the page in the middle of the viewport and the page count text. In the zoom tests a
 * canvas width goes through PreviewCanvas::fitFor, whose two results are published to ZoomState as
 * its bounds, and pageWidthFor turns the zoom back into pixels. The bounds have to be published
 * before a step or a slider move, because the zoom is limited by them.
 */
#include <gtest/gtest.h>

#include "ui/form_column_width.h"
#include "ui/preview_canvas.h"
#include "ui/shell_status_bar.h"
#include "ui/zoom_state.h"

using namespace Qt::StringLiterals;

namespace {

TEST(FormColumnWidth, LimitFollowsTheLibraryColumn) {
    EXPECT_NEAR(FormColumnWidth::limit(1400, false), 810.72, 1e-9);
    // The flag adds 164.16 px to the limit at the same window width.
    EXPECT_NEAR(FormColumnWidth::limit(1400, true), 974.88, 1e-9);
    // Never below the minimum, however narrow the window.
    EXPECT_EQ(FormColumnWidth::limit(500, false), 320);
}

TEST(FormColumnWidth, DragStopsAtTheLimitsAndDoubleClickResets) {
    FormColumnWidth width;
    EXPECT_EQ(width.clamped(1400, false), 430);
    width.dragBy(2000, 1400, false);
    EXPECT_NEAR(width.clamped(1400, false), 810.72, 1e-9);
    width.dragBy(-5000, 1400, false);
    EXPECT_EQ(width.clamped(1400, false), 320);
    // A drag starts from the limited width and not from the overshoot: 320 + 40 gives 360. Had the
    // raw sum been kept, 430 + 2000 - 5000 + 40 would still be far below the minimum.
    width.dragBy(40, 1400, false);
    EXPECT_EQ(width.clamped(1400, false), 360);
    width.reset();
    EXPECT_EQ(width.clamped(1400, false), 430);
}

TEST(ZoomState, FitOnASixHundredPixelCanvas) {
    ZoomState zoom;
    const PreviewCanvas::Fit fit = PreviewCanvas::fitFor(600);
    // 48 px of the canvas are padding, so 552 px are left for the page. Divided by a page width of
    // about 793.7 px that is 0.6955, shown as 70%.
    EXPECT_NEAR(fit.ratio, 552 / ZoomState::kPageWidth, 1e-12);
    zoom.publish(fit.fit, fit.ratio);
    EXPECT_NEAR(PreviewCanvas::pageWidthFor(true, fit.fit, zoom.zoom(), fit.ratio), 552, 1e-9);
    EXPECT_EQ(zoom.percentText(), u"70%"_s);

    // "+" leaves fit mode but cannot pass the canvas-filling zoom.
    zoom.stepBy(ZoomState::kStep);
    EXPECT_FALSE(zoom.fitMode());
    // A full step would give 0.7955, but the zoom stops at 0.6955.
    EXPECT_NEAR(zoom.zoom(), fit.ratio, 1e-12);
    EXPECT_NEAR(PreviewCanvas::pageWidthFor(false, fit.fit, zoom.zoom(), fit.ratio), 552, 1e-9);
    zoom.stepBy(-ZoomState::kStep);
    EXPECT_NEAR(zoom.zoom(), fit.ratio - 0.1, 1e-12);
    EXPECT_EQ(zoom.percentText(), u"60%"_s);
    // Ten more steps from about 0.5955 would end below zero, so this runs into the lower limit.
    for (int i = 0; i < 10; ++i) {
        zoom.stepBy(-ZoomState::kStep);
    }
    EXPECT_DOUBLE_EQ(zoom.zoom(), 0.3);
    EXPECT_EQ(zoom.percentText(), u"30%"_s);
    zoom.setFit();
    EXPECT_EQ(zoom.percentText(), u"70%"_s);
}

TEST(ZoomState, WideCanvasFitsAtOneAndZoomsToFill) {
    ZoomState zoom;
    const PreviewCanvas::Fit fit = PreviewCanvas::fitFor(1200);
    // The page could fill the canvas at 1152 / 793.7, about 1.45, but fit mode stops at 1. The
    // ratio stays the upper limit for zooming by hand.
    EXPECT_DOUBLE_EQ(fit.fit, 1);
    zoom.publish(fit.fit, fit.ratio);
    EXPECT_EQ(zoom.percentText(), u"100%"_s);
    zoom.stepBy(ZoomState::kStep);
    EXPECT_NEAR(zoom.zoom(), 1.1, 1e-12);
    zoom.setFromSlider(5);
    EXPECT_NEAR(zoom.zoom(), fit.ratio, 1e-12);
    EXPECT_NEAR(PreviewCanvas::pageWidthFor(false, fit.fit, zoom.zoom(), fit.ratio), 1152, 1e-9);
    // The boundary: 841.7 px is exactly an A4 page plus the padding.
    EXPECT_NEAR(PreviewCanvas::fitFor(841.7007866666667).fit, 1, 1e-12);
    // At 841 px the page gets 793 px, just less than its 793.7.
    EXPECT_LT(PreviewCanvas::fitFor(841).fit, 1);
}

TEST(ZoomState, NarrowingTheCanvasPullsTheZoomDown) {
    ZoomState zoom;
    zoom.publish(1, 1.4);
    zoom.setFromSlider(1.4);
    const PreviewCanvas::Fit narrow = PreviewCanvas::fitFor(600);
    EXPECT_TRUE(zoom.boundsDiffer(narrow.fit, narrow.ratio));
    zoom.publish(narrow.fit, narrow.ratio);
    EXPECT_NEAR(zoom.zoom(), narrow.ratio, 1e-12);
    EXPECT_FALSE(zoom.boundsDiffer(narrow.fit, narrow.ratio));
    // The upper bound never falls below 0.35, even on a tiny canvas.
    zoom.publish(0.3, 0.2);
    // The published ratio of 0.2 is replaced by 0.35, which keeps the upper bound above the lowest
    // zoom.
    EXPECT_DOUBLE_EQ(zoom.upperBound(), 0.35);
}

TEST(PreviewCanvas, TooNarrowForTheSmallestZoomShowsTheWholePage) {
    const PreviewCanvas::Fit fit = PreviewCanvas::fitFor(200);
    EXPECT_LT(fit.ratio, ZoomState::kMinZoom);
    // In fit mode the zoom argument does not count: 1 is passed, yet the page takes the 152 px
    // that are left of 200.
    EXPECT_NEAR(PreviewCanvas::pageWidthFor(true, fit.fit, 1, fit.ratio), 152, 1e-9);
}

struct MiddleCase {
    double scroll;
    int pages;
    int expected;
};

class PageAtMiddle : public testing::TestWithParam<MiddleCase> {};

TEST_P(PageAtMiddle, FollowsTheViewportCentre) {
    // Viewport 600 high, pages 1000 apart: the centre is at scroll + 278.
    EXPECT_EQ(PreviewCanvas::pageAtMiddle(GetParam().scroll, 600, 1000, GetParam().pages),
              GetParam().expected);
}

// 721 + 278 = 999 is still on page 0, and one pixel more reaches page 1. A scroll past the end
// gives the last page, and no pages give 0. The last case would be page 5000 of 2000 but yields
// 999, so the index has a limit of its own.
INSTANTIATE_TEST_SUITE_P(PreviewCanvas, PageAtMiddle,
                         testing::Values(MiddleCase{0, 5, 0}, MiddleCase{721, 5, 0},
                                         MiddleCase{722, 5, 1}, MiddleCase{1800, 5, 2},
                                         MiddleCase{9000, 5, 4}, MiddleCase{9000, 0, 0},
                                         MiddleCase{5e6, 2000, 999}));

TEST(ShellStatusBar, PageCountText) {
    EXPECT_EQ(ShellStatusBar::pageCountText(0), u"—"_s);
    EXPECT_EQ(ShellStatusBar::pageCountText(1), u"1 page"_s);
    EXPECT_EQ(ShellStatusBar::pageCountText(3), u"3 pages"_s);
}

}  // namespace
