#pragma once

#include <QImage>

// How two renderings of the same thing differ, pixel by pixel.
struct PixelDifference {
    int strong = 0;  // pixels whose colour differs by more than half the scale
    int faint = 0;   // pixels that differ at all noticeably (anti-aliased edges)
    int ink = 0;     // pixels with ink in the reference

    static PixelDifference between(const QImage& reference, const QImage& image);
};
