#pragma once

#include <QPainter>
#include <QPointF>

#include "pdf/frame.h"
#include "pdf/pdf_image_slots.h"
#include "pdf/text_item_painter.h"

// Walks a frame's items onto a painter. It never lays anything out.
class FramePainter {
public:
    // Images are drawn as stand-ins registered in `images` (see PdfImageSlots).
    FramePainter(QPainter& painter, PdfImageSlots& images)
        : painter_(painter), imageSlots_(images), text_(painter) {}

    void paint(const Frame& frame, QPointF at);

private:
    void paintItems(const Frame& frame);

    QPainter& painter_;
    PdfImageSlots& imageSlots_;
    TextItemPainter text_;
};
