#include <gtest/gtest.h>

#include <QPainterPath>
#include <cmath>

#include "report/band_icon.h"
#include "report/hex_color.h"
#include "report/score_ring.h"
#include "report/sections_fixture.h"
#include "support/frame_probe.h"

using namespace Qt::StringLiterals;

namespace {

const QColor kTier = hexColor(0x2E7D5B);
constexpr qreal kRing = 40;  // one point per grid unit

struct RingCase {
    int score;
    int segments;  // Bezier segments of the arc; 0 for none
    const char* figure;
};

class ScoreRingArc : public testing::TestWithParam<RingCase> {};

TEST_P(ScoreRingArc, SweepsClockwiseFromTwelve) {
    const RingCase c = GetParam();
    const SectionsFixture f(ReportState::blank(), ReportLang::en);
    const PdfAssets& a = f.composer->assets();
    const auto items = probeFrame(
        *f.layout(ScoreRing::box(c.score, kTier, a.outfitSemiBold, a.outfitRegular, kRing)));
    EXPECT_EQ(probeTexts(items, QString::fromUtf8(c.figure)).size(), 1U);
    EXPECT_EQ(probeTexts(items, u"/10"_s).size(), 1U);
    const auto arcs = probePaths(items, kTier);
    if (c.segments == 0) {
        EXPECT_TRUE(arcs.empty());
        return;
    }
    ASSERT_EQ(arcs.size(), 1U);
    const QPainterPath& arc = arcs[0].path;
    ASSERT_EQ(arc.elementCount(), 1 + 3 * c.segments);
    // Frame coordinates: y down. Twelve o'clock is (20, 3).
    const QPointF start = arc.elementAt(0);
    EXPECT_NEAR(start.x(), 20, 1e-9);
    EXPECT_NEAR(start.y(), 3, 1e-9);
    const qreal angle = 2 * M_PI * std::min(c.score, 10) / 10;
    const QPointF end = arc.elementAt(arc.elementCount() - 1);
    EXPECT_NEAR(end.x(), 20 + 17 * std::sin(angle), 1e-9);
    EXPECT_NEAR(end.y(), 20 - 17 * std::cos(angle), 1e-9);
    // Clockwise on the page: the first control point lies to the right of twelve o'clock.
    EXPECT_GT(arc.elementAt(1).x, 20);
}

INSTANTIATE_TEST_SUITE_P(Scores, ScoreRingArc,
                         testing::Values(RingCase{0, 0, "0"}, RingCase{2, 1, "2"},
                                         RingCase{5, 2, "5"}, RingCase{8, 4, "8"},
                                         RingCase{10, 4, "10"},
                                         // Above ten: a full circle, the figure as given.
                                         RingCase{12, 4, "12"}));

TEST(ArcPath, BezierStaysOnTheCircle) {
    QPainterPath path;
    ScoreRing::addArc(path, 0, 0, 10, M_PI / 2, -M_PI);
    ASSERT_EQ(path.elementCount(), 7);
    // The midpoint of each cubic segment lies on the circle within a hair.
    for (int s = 0; s < 2; ++s) {
        const QPointF p0 = path.elementAt(3 * s), c1 = path.elementAt(3 * s + 1),
                      c2 = path.elementAt(3 * s + 2), p1 = path.elementAt(3 * s + 3);
        const QPointF mid = (p0 + 3 * c1 + 3 * c2 + p1) / 8;
        EXPECT_NEAR(std::hypot(mid.x(), mid.y()), 10, 0.01);
    }
}

TEST(BandIcon, WaveStartsOnTheCentreLineAndRisesFirst) {
    const auto wave = BandIcon::wavePoints(2, 6);
    ASSERT_EQ(wave.size(), 73);
    EXPECT_DOUBLE_EQ(wave.first().x(), 11);
    EXPECT_DOUBLE_EQ(wave.last().x(), 37);
    EXPECT_NEAR(wave.first().y(), 24, 1e-12);
    EXPECT_GT(wave[1].y(), 24);
    // A quarter of a cycle in: the crest.
    EXPECT_NEAR(wave[9].y(), 30, 1e-9);

    for (const QPointF& p : BandIcon::wavePoints(3, 0)) {
        EXPECT_DOUBLE_EQ(p.y(), 24);
    }
}

TEST(BandIcon, DiscRingAndWaveInTheBandColour) {
    const SectionsFixture f(ReportState::blank(), ReportLang::en);
    const quint32 color = 0x3B7DD8;
    const auto items = probeFrame(*f.layout(BandIcon::box(color, 2, 0, 48)));
    const auto disc = probePaths(items, tint8(color));
    ASSERT_EQ(disc.size(), 1U);
    EXPECT_NEAR(disc[0].rect.width(), 44, 1e-9);
    const auto strokes = probePaths(items, hexColor(color));
    ASSERT_EQ(strokes.size(), 2U);  // ring and wave
    // With no amplitude the wave is a flat line through the centre.
    EXPECT_NEAR(strokes[1].rect.height(), 0, 1e-9);
    EXPECT_NEAR(strokes[1].rect.top(), 24, 1e-9);
}

}  // namespace
