#include "ui/eeg_trace.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "ui/eeg_trace_geometry.h"
#include "ui/eeg_trace_painter.h"
#include "ui/tokens.h"

namespace {

struct CometCase {
    double t;
    QVector<TraceSpan> expected;  // in fractions of the trace's length
};

class CometSpans : public testing::TestWithParam<CometCase> {};

TEST_P(CometSpans, CoverTheTraceBehindTheHead) {
    const double length = 1000;
    const QVector<TraceSpan> spans = EegTraceGeometry::cometSpans(GetParam().t, length);
    const QVector<TraceSpan>& expected = GetParam().expected;
    ASSERT_EQ(spans.size(), expected.size());
    for (int i = 0; i < spans.size(); ++i) {
        EXPECT_NEAR(spans[i].start, expected[i].start * length, 1e-9) << "span " << i;
        EXPECT_NEAR(spans[i].end, expected[i].end * length, 1e-9) << "span " << i;
        EXPECT_DOUBLE_EQ(spans[i].opacity, expected[i].opacity) << "span " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EegTrace, CometSpans,
    testing::Values(
        // Head at 0.8: no wrap.
        CometCase{0.8, {{0.25, 0.525, 0.3}, {0.525, 0.7175, 0.6}, {0.7175, 0.8, 1}}},
        // Head at 0.3: the dimmest piece wraps past the end of the trace.
        CometCase{0.3, {{0.75, 1, 0.3}, {0, 0.025, 0.3}, {0.025, 0.2175, 0.6}, {0.2175, 0.3, 1}}}));

TEST(EegTraceGeometry, ScalesTheDesignToTheStrip) {
    const EegTraceGeometry trace(QSizeF(600, 34));
    // The first complex spans design x 120..152, which is 60..76 at half scale.
    const QPainterPath full = trace.fullPath();
    EXPECT_DOUBLE_EQ(full.elementAt(1).x, 60);
    EXPECT_DOUBLE_EQ(full.elementAt(5).x, 76);
    EXPECT_DOUBLE_EQ(full.elementAt(2).y, 11);
    EXPECT_DOUBLE_EQ(full.boundingRect().width(), 600);
}

TEST(EegTraceGeometry, SubPathFollowsTheTraceByLength) {
    const EegTraceGeometry trace(QSizeF(1200, 34));
    // The baseline runs flat from x 0 to 120 before the first spike.
    const QPainterPath flat = trace.subPath(10, 100);
    EXPECT_EQ(flat.boundingRect(), QRectF(10, 17, 90, 0));
    const QPainterPath whole = trace.subPath(0, trace.length());
    EXPECT_NEAR(whole.length(), trace.length(), 1e-6);
    EXPECT_NEAR(trace.subPath(trace.length() * 0.2, trace.length() * 0.7).length(),
                trace.length() * 0.5, 1e-6);
}

struct StripCase {
    QSize size;
    qreal devicePixelRatio;
};

void PrintTo(const StripCase& strip, std::ostream* out) {
    *out << strip.size.width() << " px at " << strip.devicePixelRatio << "x";
}

class EegTraceChangedArea : public testing::TestWithParam<StripCase> {};

// Two loops of frames, each painted only inside the area said to have changed, must leave the
// strip exactly as a fresh paint of the same frame by a painter that has kept nothing; so must
// the strip painted whole, the second time round from what the first loop kept. And that area
// must be a small part of the comet, or a frame would cost what a full repaint costs.
TEST_P(EegTraceChangedArea, FramesPaintedThereLeaveTheStripAsAFreshPaint) {
    const auto [size, ratio] = GetParam();
    const QRegion wholeStrip(QRect(QPoint(0, 0), size));
    const auto painted = [&](EegTracePainter& painter, double phase) {
        QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::black);
        QPainter onImage(&image);
        painter.paint(onImage, size, ratio, phase, wholeStrip);
        return image;
    };
    EegTracePainter painter(QColor::fromRgba(tokens::kWindow));
    QImage shown = painted(painter, 0);
    const int frames = EegTrace::kLoopMs * EegTrace::kMaxFramesPerSecond / 1000;
    double largestShare = 0;
    for (int frame = 1; frame <= 2 * frames; ++frame) {
        const double from = double((frame - 1) % frames) / frames;
        const double to = double(frame % frames) / frames;
        const QRegion changed = painter.changedArea(size, from, to);
        {
            QPainter partial(&shown);
            partial.setClipRegion(changed);
            painter.paint(partial, size, ratio, to, changed);
        }
        EegTracePainter keepsNothing(QColor::fromRgba(tokens::kWindow));
        const QImage fresh = painted(keepsNothing, to);
        ASSERT_EQ(shown, fresh) << "frame " << frame << " at " << size.width() << " px";
        ASSERT_EQ(painted(painter, to), fresh) << "whole, frame " << frame;
        int area = 0;
        for (const QRect& part : changed) {
            area += part.width() * part.height();
        }
        largestShare = std::max(largestShare, double(area) / (size.width() * size.height()));
    }
    // The comet covers 55 % of the trace's length.
    EXPECT_LT(largestShare, 0.2);
}

INSTANTIATE_TEST_SUITE_P(EegTrace, EegTraceChangedArea,
                         testing::Values(StripCase{QSize(1400, EegTrace::kHeight), 1},
                                         StripCase{QSize(1400, EegTrace::kHeight), 2},
                                         StripCase{QSize(633, EegTrace::kHeight), 1.5}));

// How far the strongest pixel of column `x` lies from the window colour.
int strongestInColumn(const QImage& image, int x) {
    const QColor window = QColor::fromRgba(tokens::kWindow);
    int strongest = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QColor pixel = image.pixelColor(x, y);
        strongest = std::max(strongest, std::abs(pixel.red() - window.red()) +
                                            std::abs(pixel.green() - window.green()) +
                                            std::abs(pixel.blue() - window.blue()));
    }
    return strongest;
}

// With the head at 0.8, the comet's pieces cover 0.25-0.525 (0.3), 0.525-0.7175 (0.6) and
// 0.7175-0.8 (1) of the trace, over the faint trace at 0.18: each column shows its piece's
// brightness against the trace at full strength, in the middle of a piece and two pixels either
// side of where it ends.
TEST(EegTracePainter, EachPieceOfTheCometShowsItsBrightness) {
    const QSize size(1400, EegTrace::kHeight);
    EegTracePainter painter(QColor::fromRgba(tokens::kWindow));
    const auto paintAt = [&](double phase) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        QPainter onImage(&image);
        painter.paint(onImage, size, 1, phase, QRect(QPoint(0, 0), size));
        return image;
    };
    const QImage frame = paintAt(0.8);
    const QImage full = paintAt(-1);
    const EegTraceGeometry trace{QSizeF(size)};
    const struct {
        double position;
        int offset;
        double opacity;
    } columns[] = {
        {0.1, 0, 0},       {0.4, 0, 0.3},  {0.62, 0, 0.6},   {0.76, 0, 1},
        {0.25, -2, 0},     {0.25, 2, 0.3}, {0.525, -2, 0.3}, {0.525, 2, 0.6},
        {0.7175, -2, 0.6}, {0.7175, 2, 1}, {0.8, -2, 1},     {0.8, 2, 0},
    };
    for (const auto& column : columns) {
        const int x = int(trace.xAt(column.position * trace.length())) + column.offset;
        const double shown = double(strongestInColumn(frame, x)) / strongestInColumn(full, x);
        // The piece drawn over the faint trace: 0.18 + o - 0.18 o of full strength.
        EXPECT_NEAR(shown, 0.18 + column.opacity * 0.82, 0.05)
            << "at " << column.position << " " << column.offset << " px";
    }
}

TEST(EegTrace, ReducedMotionDrawsTheWholeTraceStill) {
    EegTrace strip;
    strip.resize(600, EegTrace::kHeight);
    strip.show();
    strip.setReducedMotion(true);
    EXPECT_FALSE(strip.isAnimating());
    EXPECT_EQ(strip.phase(), -1);

    const QImage still = strip.grab().toImage();
    // The middle of the tallest spike (design x 614) is drawn at full strength: far from the
    // window colour behind it, where the faint trace would hardly show.
    const QColor window = QColor::fromRgba(tokens::kWindow);
    int strongest = 0;
    for (int y = 0; y < still.height(); ++y) {
        const QColor pixel = still.pixelColor(307, y);
        strongest = std::max(strongest, std::abs(pixel.red() - window.red()) +
                                            std::abs(pixel.green() - window.green()) +
                                            std::abs(pixel.blue() - window.blue()));
    }
    EXPECT_GT(strongest, 200);

    strip.setReducedMotion(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return strip.isAnimating(); }, 5000));
}

TEST(EegTrace, LoopsEvery3800Milliseconds) {
    qputenv("VARNELO_REDUCE_MOTION", "1");
    EXPECT_TRUE(EegTrace::systemReducesMotion());
    EegTrace still;
    still.show();
    QApplication::processEvents();
    EXPECT_FALSE(still.isAnimating());
    EXPECT_EQ(still.phase(), -1);
    qunsetenv("VARNELO_REDUCE_MOTION");
    EegTrace moving;
    moving.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return moving.isAnimating(); }, 5000));
    EXPECT_EQ(EegTrace::kLoopMs, 3800);
}

}  // namespace
