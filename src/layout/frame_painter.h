#pragma once

#include <QPainter>
#include <QPointF>
#include <optional>

#include "layout/frame.h"
#include "layout/image_drawer.h"
#include "layout/text_item_painter.h"

// Walks a frame's items onto a painter. It never lays anything out.
class FramePainter {
public:
    // Images are drawn by `images`, text goes into `textLayer` with what each glyph stands
    // for. With `imageDpi`, an image gets no more
    // pixels than a raster of the page at that resolution shows; the painter's device units
    // must be points.
    FramePainter(QPainter& painter, ImageDrawer& images, TextLayer& textLayer,
                 std::optional<double> imageDpi = std::nullopt)
        : painter_(painter), images_(images), imageDpi_(imageDpi), text_(painter, textLayer) {}

    void paint(const Frame& frame, QPointF at);

private:
    void paintItems(const Frame& frame);
    void paintImage(const ImageItem& item);

    QPainter& painter_;
    ImageDrawer& images_;
    std::optional<double> imageDpi_;
    TextItemPainter text_;
};
