#pragma once

#include <QPainter>
#include <QPointF>
#include <optional>

#include "pdf/frame.h"
#include "pdf/pdf_image_slots.h"
#include "pdf/text_item_painter.h"

// Walks a frame's items onto a painter. It never lays anything out.
class FramePainter {
public:
    // Images are drawn as stand-ins registered in `images` (see PdfImageSlots), text goes into
    // `textLayer` with what each glyph stands for. With `imageDpi`, an image gets no more
    // pixels than a raster of the page at that resolution shows; the painter's device units
    // must be points.
    FramePainter(QPainter& painter, PdfImageSlots& images, PdfTextLayer& textLayer,
                 std::optional<double> imageDpi = std::nullopt)
        : painter_(painter), imageSlots_(images), imageDpi_(imageDpi), text_(painter, textLayer) {}

    void paint(const Frame& frame, QPointF at);

private:
    void paintItems(const Frame& frame);
    void paintImage(const ImageItem& item);

    QPainter& painter_;
    PdfImageSlots& imageSlots_;
    std::optional<double> imageDpi_;
    TextItemPainter text_;
};
