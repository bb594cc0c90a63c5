#pragma once

#include <QSize>
#include <memory>

// An image as a box places it and a frame carries it. Layout reads only its pixel size; what the
// image holds is known to the layer that made it, which also draws it (see ImageDrawer).
// Immutable; shared between frames, compositions and threads.
class FrameImage {
public:
    virtual ~FrameImage() = default;

    // Pixel size after the stored orientation is applied.
    virtual QSize pixelSize() const = 0;
};

using FrameImagePtr = std::shared_ptr<const FrameImage>;
