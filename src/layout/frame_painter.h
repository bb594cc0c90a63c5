#pragma once

#include <QPainter>
#include <QPointF>

#include "layout/frame.h"
#include "layout/image_drawer.h"
#include "layout/laid_out_page.h"
#include "layout/text_item_painter.h"

// Walks a frame's items onto a painter. It never lays anything out.
class FramePainter {
public:
    // Images are drawn by `images`, text goes into `textLayer` with what each glyph stands for.
    FramePainter(QPainter& painter, ImageDrawer& images, TextLayer& textLayer)
        : painter_(painter), images_(images), text_(painter, textLayer) {}

    void paint(const Frame& frame, QPointF at);
    // Paints every frame of `page` at its place.
    void paint(const LaidOutPage& page);

private:
    void paintItems(const Frame& frame);

    QPainter& painter_;
    ImageDrawer& images_;
    TextItemPainter text_;
};
