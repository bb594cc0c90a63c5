// Shrinking the one scalable block (the dashboard) to the space left on its page.
#include <cmath>

#include "layout/scaled_block.h"
#include "report/report_composer.h"

namespace {

constexpr qreal kMinScale = 0.35;
constexpr int kApproachSteps = 8;
constexpr int kBisectSteps = 5;

}  // namespace

// The key is the block's address and the exact width, so a block must stay where it is in memory
// once it has been fitted.
FramePtr ReportComposer::fitLayout(ReportBlock& block, qreal width) {
    const auto key = std::make_pair(static_cast<const ReportBlock*>(&block), width);
    auto it = fitFrames_.find(key);
    if (it != fitFrames_.end()) {
        return it->second;
    }
    FramePtr frame = block.child->layout(*layoutContext_, BoxConstraints::tightWidth(width));
    fitFrames_.emplace(key, frame);
    return frame;
}

// Finds a scale near the largest at which the block, laid out wider and then shrunk, is no taller
// than `avail`. The result is left in `scale`, `layoutW` and `fitHeight`.
void ReportComposer::fitBlock(ReportBlock& block, qreal avail) {
    // At scale 0.5 the layout is 1.9992 body widths wide, which shrinks to 0.9996 of the body
    // width, just inside it.
    const auto widthAt = [](qreal s) { return bodyWidth * (1 / s - 0.0008); };
    const auto scaledHeight = [&](qreal s) {
        const qreal w = widthAt(s);
        const qreal m = fitLayout(block, w)->height() * s;
        block.layoutW = w;
        block.fitHeight = m;
        return m;
    };
    const qreal natural = fitLayout(block, bodyWidth)->height();
    block.layoutW = bodyWidth;
    block.scale = 1;
    block.fitHeight = natural;
    if (avail <= 0 || natural <= avail) {
        return;
    }
    qreal s = 1;
    qreal m = natural;
    for (int i = 0; i < kApproachSteps && m > avail; ++i) {
        // The scale drops in proportion to the excess, a little further each time: 400 high with
        // 300 available gives about 0.748.
        s = qMax(s * (avail / m) * 0.997, kMinScale);
        m = scaledHeight(s);
    }
    qreal lo = s;
    qreal hi = 1;
    // The approach may have shrunk too far, so the scale is searched upwards again between `lo`
    // and `hi`.
    for (int i = 0; i < kBisectSteps && hi - lo > 0.004; ++i) {
        const qreal mid = (lo + hi) / 2;
        if (scaledHeight(mid) > avail) {
            hi = mid;
        } else {
            lo = mid;
        }
    }
    s = lo;
    if (s > 0.999) {
        block.scale = 1;
        block.layoutW = bodyWidth;
        block.fitHeight = natural;
        return;
    }
    block.fitHeight = qMin(avail, scaledHeight(s) + 0.75);
    block.layoutW = widthAt(s);
    block.scale = s;
}
