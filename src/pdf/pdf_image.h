#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>

#include "layout/frame_image.h"
#include "pdf/pdf_image_stream.h"

// An image as the report prints it: encoded for the PDF once, shared cheaply between frames,
// compositions and threads.
class PdfImage {
public:
    PdfImage() = default;

    // A null image when the data is not an image that can be decoded.
    static PdfImage fromData(const QByteArray& data);
    // The image of a "data:...;base64," URL (the Base64 text after its first ",").
    static PdfImage fromDataUrl(const QString& url);
    // Starts decoding the images of `urls` on worker threads, so that fromDataUrl finds them
    // decoded (or waits for the decoding under way) instead of decoding them one after another.
    static void decodeAhead(const QStringList& urls);

    bool isNull() const { return !shared_; }
    // Pixel size after the stored orientation is applied.
    QSize pixelSize() const;
    // The same pointer for every PdfImage made from the same bytes while they are remembered.
    std::shared_ptr<const EncodedPdfImage> encoded() const;

    // The pixels decoded and scaled smoothly to `size`, for painting on screen; a null image for
    // a null image. The last few sizes asked for are remembered, so a preview repainting its
    // pages decodes each picture once.
    QImage pixelsAt(QSize size) const;

    // This image as frames carry it; null for a null image.
    FrameImagePtr frameImage() const;
    // The image that frameImage() gave `image`; a null image for a frame image made elsewhere.
    static PdfImage fromFrameImage(const FrameImagePtr& image);

    // What copies of one image share; opaque outside its source file.
    struct Shared;

private:
    explicit PdfImage(std::shared_ptr<const Shared> shared) : shared_(std::move(shared)) {}

    std::shared_ptr<const Shared> shared_;
};
