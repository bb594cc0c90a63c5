#pragma once

#include <QPainter>
#include <QRectF>
#include <QSize>
#include <optional>

#include "layout/frame_image.h"

// Draws the images of the frames a FramePainter walks, in the way of the device it paints on
// (for a PDF: each image's own streams, embedded once).
class ImageDrawer {
public:
    virtual ~ImageDrawer() = default;

    // Draws `image` stretched into `rect`. With `pixels`, the image needs no more pixels than
    // that: a raster of the page shows no more.
    virtual void draw(QPainter& painter, const FrameImagePtr& image, const QRectF& rect,
                      std::optional<QSize> pixels) = 0;
};
