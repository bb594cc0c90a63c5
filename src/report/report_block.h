#pragma once

#include <optional>

#include "layout/box.h"

// One unit of body content. Section builders fill the first nine fields; the engine owns the
// rest. A block is split across pages only when it is taller than a page on its own.
struct ReportBlock {
    BoxPtr child;
    qreal before = 0;           // space wanted above (may be negative)
    qreal after = 0;            // space wanted below (may be negative)
    bool newPage = false;       // starts a new page unless the current one is empty
    bool keepWithNext = false;  // moves to the next page with the block after it
    bool stretch = false;       // the space above may grow when the page is filled out
    bool sectionStart = false;  // the space above is at least 3 mm and may grow like stretch
    bool pinBottom = false;     // moved towards the foot of its page
    bool fit = false;           // shrunk uniformly to fit the space left on its page

    // Engine fields.
    qreal height = 0;  // natural height at bodyWidth (blocks without fit)
    std::optional<qreal> gapOverride;
    qreal y = 0;  // top, from the top of the body area
    qreal scale = 1;
    qreal layoutW = 0;
    qreal fitHeight = 0;
    FramePtr frame;  // the laid-out child, kept from measuring for printing

    qreal occupied() const { return fit ? fitHeight : height; }
};
