#pragma once

#include <QPointF>
#include <QSizeF>
#include <vector>

#include "layout/frame.h"

// A frame at its place on a page: `at` is its top-left corner, in points from the page's.
struct PlacedFrame {
    FramePtr frame;
    QPointF at;
};

// One page as it was laid out: its size and its frames in painting order. Plain data, shared
// read-only between the PDF writer and the preview painter, so both show the same page.
struct LaidOutPage {
    QSizeF size;
    std::vector<PlacedFrame> frames;

    // Whether painting this page and `other` gives the same picture (see Frame::paintsLike).
    bool paintsLike(const LaidOutPage& other) const;
};
