#pragma once

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <memory>
#include <optional>
#include <vector>

#include "layout/image_drawer.h"
#include "pdf/pdf_edits.h"
#include "pdf/pdf_image.h"

// The images of one PDF being written. QPdfWriter would decode every image and encode it again
// as JPEG on every composition: slow for the preview, and lossy for the maps. Instead the
// painter draws a tiny stand-in per image, and once the writer is done each stand-in's object
// receives the image's own streams.
class PdfImageSlots : public ImageDrawer {
public:
    // Draws the stand-in of `image` (one made by PdfImage).
    void draw(QPainter& painter, const FrameImagePtr& image, const QRectF& rect) override;
    // The stand-in to draw for `image` (not null); the same one for every draw of that image.
    const QImage& standIn(const PdfImage& image);

    // Adds the edits that put each image's streams in place of its stand-in's.
    void splice(const QByteArray& pdf, PdfEdits& edits) const;

private:
    struct Slot {
        std::shared_ptr<const EncodedPdfImage> image;
        QImage standIn;
    };

    void spliceObject(const QByteArray& pdf, qsizetype object, const PdfImageStream& stream,
                      const QByteArray& extraEntries, PdfEdits& edits) const;

    std::vector<Slot> slots_;
};
