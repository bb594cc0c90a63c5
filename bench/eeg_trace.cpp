#include "ui/eeg_trace.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "ui/eeg_trace_painter.h"
#include "ui/tokens.h"

namespace {

constexpr QSize kStrip(1400, EegTrace::kHeight);

// One animation frame of the header's EEG strip at 1400 logical pixels wide, painted the way
// the strip paints it, frame after frame on the loop's grid of 30 a second: once the first loop
// has been drawn, a frame copies what it kept. Argument: the device pixel ratio in percent. With
// "changed area only", the frame is clipped to what moved since the previous frame, as the widget
// asks Qt to repaint.
void paintFrames(benchmark::State& state, bool changedAreaOnly) {
    const qreal ratio = state.range(0) / 100.0;
    QImage strip((QSizeF(kStrip) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    strip.setDevicePixelRatio(ratio);
    EegTracePainter painter(QColor::fromRgba(tokens::kWindow));
    const int framesPerLoop = EegTrace::kLoopMs * EegTrace::kMaxFramesPerSecond / 1000;
    int frameIndex = 0;
    double phase = 0;
    for (auto _ : state) {
        frameIndex = (frameIndex + 1) % framesPerLoop;
        const double next = double(frameIndex) / framesPerLoop;
        QPainter frame(&strip);
        const QRegion area = changedAreaOnly ? painter.changedArea(kStrip, phase, next)
                                             : QRegion(QRect(QPoint(0, 0), kStrip));
        // Qt clips a widget's painting to the area it asked to repaint.
        frame.setClipRegion(area);
        painter.paint(frame, kStrip, ratio, next, area);
        phase = next;
    }
}

void BM_EegTraceFrameWholeStrip(benchmark::State& state) {
    paintFrames(state, false);
}
BENCHMARK(BM_EegTraceFrameWholeStrip)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_EegTraceFrameChangedArea(benchmark::State& state) {
    paintFrames(state, true);
}
BENCHMARK(BM_EegTraceFrameChangedArea)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
