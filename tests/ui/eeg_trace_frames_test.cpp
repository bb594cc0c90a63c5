#include <gtest/gtest.h>

#include <QApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "theme_scope.h"
#include "ui/eeg_trace.h"
#include "ui/shell_fixture.h"
#include "ui/shell_header.h"

namespace {

// Every paint event of the application while it lives: which widget, which area.
class PaintLog : public QObject {
public:
    struct Paint {
        QWidget* widget;
        QRegion region;
    };

    PaintLog() { qApp->installEventFilter(this); }
    ~PaintLog() override { qApp->removeEventFilter(this); }

    QVector<Paint> paints;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            paints.append(
                {static_cast<QWidget*>(watched), static_cast<QPaintEvent*>(event)->region()});
        }
        return false;
    }
};

TEST(EegTraceFrames, AFrameRepaintsOnlyWhatMovedInsideTheStrip) {
    ThemeScope theme;
    ShellFixture f;
    f.waitForPreview();
    EegTrace* trace = f.shell->header()->trace();
    ASSERT_TRUE(waitUntil([&] { return trace->isAnimating(); }));
    runUntilIdle();  // whatever the first render still repaints goes by

    PaintLog log;
    // The frame rate is counted against the wall clock: the frames come from a real timer at the
    // display's pace, and half a second of them is the sample.
    QTest::qWait(500);
    ASSERT_FALSE(log.paints.isEmpty()) << "the comet did not move";
    const QRegion strip(trace->rect());
    for (const PaintLog::Paint& paint : log.paints) {
        EXPECT_EQ(paint.widget, trace)
            << paint.widget->metaObject()->className() << " was repainted behind the strip";
        EXPECT_EQ(paint.region - strip, QRegion()) << "a frame painted outside the strip";
        int area = 0;
        for (const QRect& part : paint.region) {
            area += part.width() * part.height();
        }
        EXPECT_LT(area, trace->width() * trace->height()) << "a frame repainted the whole strip";
    }
    // At most 30 frames a second, and no more than the display shows.
    const double displayRate = trace->screen()->refreshRate();
    const double frameCap = std::min(30.0, displayRate > 0 ? displayRate : 30.0);
    EXPECT_LE(log.paints.size(), frameCap * 0.5 + 2);
}

TEST(EegTraceFrames, FramesPaintedOneAfterAnotherLookLikeAFreshlyDrawnStrip) {
    ThemeScope theme;
    ShellFixture f;
    EegTrace* trace = f.shell->header()->trace();
    ASSERT_TRUE(waitUntil([&] { return trace->isAnimating(); }));
    PaintLog log;
    ASSERT_TRUE(waitUntil([&] {
        return std::count_if(log.paints.begin(), log.paints.end(),
                             [&](const PaintLog::Paint& paint) { return paint.widget == trace; }) >=
               10;
    }));
    // Paints what is pending, without letting the next frame's timer run.
    QApplication::sendPostedEvents();
    // What the window shows after many partial repaints against the strip drawn anew.
    const QPoint origin = trace->mapTo(f.shell.get(), QPoint(0, 0));
    const QImage shown =
        f.shell->screen()
            ->grabWindow(f.shell->winId(), origin.x(), origin.y(), trace->width(), trace->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    const QImage fresh = trace->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), fresh.size());
    EXPECT_EQ(shown, fresh);
}

// A window holding only the strip, whose pause in the background runs on the test's timers.
struct StripWindow {
    StripWindow() : trace(new EegTrace(nullptr, timers.source())) {
        auto* column = new QVBoxLayout(&window);
        column->addWidget(trace);
        window.resize(600, 60);
        window.show();
    }
    FakeTimers timers;
    QWidget window;
    EegTrace* trace;
};

struct PauseCase {
    const char* name;
    std::function<void(StripWindow&)> leave;
    std::function<void(StripWindow&)> comeBack;
};

const PauseCase kPauses[] = {
    {"Minimised", [](StripWindow& s) { s.window.showMinimized(); },
     [](StripWindow& s) { s.window.showNormal(); }},
    {"Hidden", [](StripWindow& s) { s.window.hide(); }, [](StripWindow& s) { s.window.show(); }},
    {"LongInTheBackground",
     [](StripWindow& s) {
         emit qApp->applicationStateChanged(Qt::ApplicationInactive);
         const int pause = int(EegTrace::kBackgroundPause.count());
         s.timers.advance(pause - 1);
         EXPECT_TRUE(s.trace->isAnimating()) << "a while in the background changes nothing";
         s.timers.advance(1);
     },
     [](StripWindow&) { emit qApp->applicationStateChanged(Qt::ApplicationActive); }},
};

class EegTracePauses : public testing::TestWithParam<PauseCase> {};

TEST_P(EegTracePauses, TheAnimationStopsAndResumesWhereItWas) {
    StripWindow strip;
    ASSERT_TRUE(waitUntil([&] { return strip.trace->isAnimating(); }));
    ASSERT_TRUE(waitUntil([&] { return strip.trace->phase() > 0.02; }));

    GetParam().leave(strip);
    QApplication::processEvents();
    EXPECT_FALSE(strip.trace->isAnimating());
    const double paused = strip.trace->phase();
    // Frames come from a real timer at the display's pace: a strip that went on drawing would
    // draw several in this time.
    QTest::qWait(150);
    EXPECT_EQ(strip.trace->phase(), paused) << "the strip went on drawing";

    GetParam().comeBack(strip);
    ASSERT_TRUE(waitUntil([&] { return strip.trace->isAnimating(); }, 5000));
    EXPECT_EQ(strip.trace->phase(), paused);
    ASSERT_TRUE(waitUntil([&] { return strip.trace->phase() != paused; }, 5000));
    // The loop goes on from where it stopped, not from where the clock would have taken it.
    EXPECT_GT(strip.trace->phase(), paused);
    EXPECT_LT(strip.trace->phase() - paused, 0.1);
}

INSTANTIATE_TEST_SUITE_P(EegTrace, EegTracePauses, testing::ValuesIn(kPauses),
                         [](const testing::TestParamInfo<PauseCase>& testInfo) {
                             return std::string(testInfo.param.name);
                         });

}  // namespace
