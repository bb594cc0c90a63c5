#pragma once

#include "layout/image_drawer.h"

// Draws the images of frames onto a raster (the preview's pages): each picture decoded once and
// scaled to the device pixels it covers, so the raster engine only copies it.
class ScreenImageDrawer : public ImageDrawer {
public:
    void draw(QPainter& painter, const FrameImagePtr& image, const QRectF& rect) override;
};
