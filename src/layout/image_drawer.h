#pragma once

#include <QPainter>
#include <QRectF>

#include "layout/frame_image.h"

// Draws the images of the frames a FramePainter walks, in the way of the device it paints on
// (for a PDF: each image's own streams, embedded once).
class ImageDrawer {
public:
    virtual ~ImageDrawer() = default;

    // Draws `image` stretched into `rect`.
    virtual void draw(QPainter& painter, const FrameImagePtr& image, const QRectF& rect) = 0;
};
